// Where the game reads its content and keeps its saves when the command line does not say.
// The content is looked for around the executable, so a build folder, an installed tree (even
// one moved elsewhere) and a build outside the source tree all find it from any current folder.
#pragma once
#include <string>

// The folder of the game's content when --data is not given: the current folder when it holds
// config.txt, resource.xml or building.xml (of any kind: a folder of that name too), else
// ContentFolderNear(the executable's folder), else ".".
std::string DefaultDataDir();

// The first folder holding config.txt among those an executable in `exeDir` looks in: content/
// beside it or one folder up (a build folder), the install's data folder relative to it, the
// data folder of the prefix it was built for, and the content/ of the source tree it was built
// from. "" when none holds it.
std::string ContentFolderNear(const std::string& exeDir);

// Where saves go when --save-dir is not given: $XDG_DATA_HOME/mirutana/saves, else
// ~/.local/share/mirutana/saves.
std::string DefaultSaveDir();
