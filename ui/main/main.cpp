/*
 * Hands the command line to RunOrvalin and returns its exit code.
 */
#include "ui/main/program.h"

int main(int argc, char* argv[]) {
  return RunOrvalin(argc, argv);
}
