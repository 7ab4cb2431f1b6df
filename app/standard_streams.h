// The three standard descriptors, whatever state the program was started in.
#pragma once

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed. Called
// first of all: the next file the program opens (the X connection among
// them) would otherwise take the lowest free number, and the messages meant
// for the standard output would be written into it.
void openClosedStandardDescriptors();
