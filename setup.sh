#!/usr/bin/env bash
# Installs the Debian packages that are missing, in one apt-get command,
# through sudo when not root; installs nothing when all are present.
#   bash setup.sh play   what building and playing the game need
#   bash setup.sh test   that and what the tests, the developer tools and
#                        the Debian package need (the default)
#   bash setup.sh web    what building the game for a browser and its
#                        browser tests need (after test's)
set -euo pipefail

# The SDL 1.2 compatibility layer and SDL_image 1.2 must come in the same
# apt-get command: asked for alone, the image package pulls in the old
# standalone SDL 1.2 instead, which conflicts with the compatibility layer.
play_packages=(
  g++
  cmake
  make
  pkg-config
  libsdl1.2-compat-dev libsdl-image1.2-dev
  # The picture checks read JPEG headers with libjpeg itself.
  libjpeg-dev
  # The renderer probe asks X11 and OpenGL what the display really has.
  libx11-dev libgl-dev
)

test_packages=(
  git
  libgtest-dev
  libbenchmark-dev
  # Debian's names for its release's own LLVM (14 on Debian 12, 19 on
  # Debian 13): the compiler and its sanitizer and fuzzer runtimes, the
  # formatter and clang-tidy, as the unversioned commands.
  clang libclang-rt-dev
  clang-format clang-tidy
  xvfb xauth xfonts-base
  xdotool
  imagemagick
  x11-utils
  openbox
  # The end-to-end scripts' own X probe (the grab, the screen saver) and the
  # keyboard layouts they play under.
  libxss-dev x11-xkb-utils
  # The art generator, whose output a test compares with the committed pictures.
  python3 python3-pil fonts-dejavu-core fonts-dejavu-extra
  desktop-file-utils
  man-db
  dpkg-dev
  file
  # dpkg-buildpackage asks for build-essential besides the Build-Depends.
  build-essential debhelper
  lintian
  appstream libxml2-utils
  devscripts
  # The installed package is tried in a clean root of the machine's release.
  debootstrap
)

# The game for a browser: Debian's Emscripten with its own SDL 1.2, and
# Debian's Chromium driven headless over the DevTools protocol by Python.
web_packages=(
  cmake
  make
  emscripten
  chromium
  python3 python3-websocket python3-pil
)

case ${1:-test} in
  play) packages=("${play_packages[@]}") ;;
  test) packages=("${play_packages[@]}" "${test_packages[@]}") ;;
  web) packages=("${web_packages[@]}") ;;
  *)
    echo "usage: $0 [play|test|web]" >&2
    exit 2
    ;;
esac

# A package whose triggers another apt run has still to process (man-db's,
# say) is installed and usable: only its triggers wait.
missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  case $status in
    "install ok installed" | "install ok triggers-pending" | "install ok triggers-awaited") ;;
    *) missing+=("$package") ;;
  esac
done

if [[ ${#missing[@]} -eq 0 ]]; then
  exit 0
fi

# What to run by hand when this script cannot become root.
by_hand="apt-get update && apt-get install --no-install-recommends ${missing[*]}"
cannot() {
  echo "setup.sh: $1" >&2
  echo "setup.sh: as root, run: $by_hand" >&2
  exit 1
}
# What being root cannot mend: said as it is, with no advice to become root.
stop() {
  echo "setup.sh: $*" >&2
  exit 1
}
release=$( (. /etc/os-release && echo "${PRETTY_NAME:-$ID $VERSION_ID}") 2>/dev/null || echo "this system")

echo "Installing missing packages: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  run=()
elif ! command -v sudo >/dev/null 2>&1; then
  cannot "not root, and sudo is not installed"
elif ! sudo true; then
  cannot "sudo refused to run commands as root"
else
  run=(sudo)
fi

# Another apt run (an unattended upgrade, the end of a CI image's own
# set-up) holds the package system's lock for a while: wait for it.
apt_get() {
  "${run[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@"
}
# apt-get fails with 100; sudo refusing a command with 1.
status=0
apt_get update -qq || status=$?
if [[ $status -ne 0 && ${#run[@]} -gt 0 && $status -ne 100 ]]; then
  cannot "sudo refused to run apt-get as root"
elif [[ $status -ne 0 ]]; then
  stop "apt-get update failed: the archives this system's apt sources name could not be read"
fi

# A name the archives do not have (a release that has renamed or dropped a
# package, sources without the main component) would only make apt-get say
# "Unable to locate package" about the first of them.
unknown=()
for package in "${missing[@]}"; do
  candidate=$(apt-cache policy "$package" 2>/dev/null | awk '$1 == "Candidate:" { print $2 }')
  [[ -n "$candidate" && "$candidate" != "(none)" ]] || unknown+=("$package")
done
if [[ ${#unknown[@]} -gt 0 ]]; then
  stop "$release has no package named ${unknown[*]} in the archives its apt sources name" \
    "(apt-cache policy shows no candidate): the release calls it otherwise or has none," \
    "or the sources lack the component that holds it"
fi

apt_get install -y -qq --no-install-recommends "${missing[@]}" || status=$?
if [[ $status -ne 0 && ${#run[@]} -gt 0 && $status -ne 100 ]]; then
  cannot "sudo refused to run apt-get as root"
elif [[ $status -ne 0 ]]; then
  stop "apt-get could not install ${missing[*]} on $release: see its messages above"
fi
