"""The desktop icon at every size the hicolor theme is looked up in: 48 is
the theme's least, 16 and 32 serve menus and task bars, 256 software
centres. The 64 pixel one keeps the plain name it always had."""
import os

import icon

ICON_SIZES = (16, 32, 48, 64, 128, 256)


def icon_file_name(size):
    return "zelmorix.png" if size == 64 else f"zelmorix-{size}.png"


def write_icons(folder):
    for size in ICON_SIZES:
        icon.icon(size).save(os.path.join(folder, icon_file_name(size)), "PNG")
