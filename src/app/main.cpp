// Program entry: everything is done by RunProgram (command line, start-up, scene loop).
#include "app/program.h"

int main(int argc, char** argv) { return RunProgram(argc, argv); }
