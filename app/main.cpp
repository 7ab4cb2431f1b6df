/*
 * Opens closed standard descriptors before routing std::cout through one, then runs the program.
 */
#include <unistd.h>

#include <iostream>

#include "messages.h"
#include "program.h"
#include "standard_streams.h"

int main() {
  openClosedStandardDescriptors();
  MessagesWithoutWaiting messages(std::cout, STDOUT_FILENO);
  return runProgram();
}
