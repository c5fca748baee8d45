// What the game does when code breaks a rule other code relies on (a programming error, never
// something a player or a file can cause). A build with assertions (every build type but Release
// and MinSizeRel, so every test and development build) stops at once with the rule on stderr;
// a Release build leaves the repair to the caller, so a player's town is never lost.
#pragma once

// True when the rule holds. Otherwise stops the program in a build with assertions, and returns
// false in a Release build: the caller then repairs what it can and goes on.
bool Invariant(bool holds, const char* rule);

// True in a build with assertions.
bool AssertionsStop();
