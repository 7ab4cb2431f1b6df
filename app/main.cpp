#include "program.h"

int main(int, char**) { return runProgram(); }
