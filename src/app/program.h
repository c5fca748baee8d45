// The program's work between main and the scene loop: the command line, the folders, the seed,
// the platform options, then the game (or the content check). Returns the exit code.
#pragma once

int RunProgram(int argc, char** argv);
