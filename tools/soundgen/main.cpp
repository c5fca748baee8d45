// soundgen: makes the game's sound effects and its background loop from simple synthesis.
//   soundgen [DIR]          write every WAV into DIR (default content/sound)
//   soundgen --verify DIR   check that DIR holds exactly the files soundgen makes, allowing one
//                           step per sample (another libm may round a sine the other way)
// The output depends on nothing but this code: noise comes from fixed seeds.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "effects.h"
#include "wav.h"

namespace {

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

int Write(const std::string& dir) {
  std::filesystem::create_directories(dir);
  for (const SoundFile& sound : MakeAllSounds()) {
    const std::filesystem::path path = std::filesystem::path(dir) / sound.name;
    std::ofstream out(path, std::ios::binary);
    out << EncodeWav(sound.samples);
    if (!out.flush()) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}

int Verify(const std::string& dir) {
  int problems = 0;
  std::set<std::string> made;
  for (const SoundFile& sound : MakeAllSounds()) {
    made.insert(sound.name);
    const auto expected = DecodeWav(EncodeWav(sound.samples));
    const auto found = DecodeWav(ReadAll(std::filesystem::path(dir) / sound.name));
    bool same = found && found->size() == expected->size();
    for (size_t i = 0; same && i < found->size(); ++i)
      same = std::abs((*found)[i] - (*expected)[i]) <= 1;
    if (!same) {
      std::fprintf(stderr, "soundgen: %s/%s differs from what soundgen makes\n", dir.c_str(),
                   sound.name.c_str());
      ++problems;
    }
  }
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() == ".wav" && !made.count(name)) {
      std::fprintf(stderr, "soundgen: %s/%s is not made by soundgen\n", dir.c_str(), name.c_str());
      ++problems;
    }
  }
  return problems == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string first = argc > 1 ? argv[1] : "";
  if (first == "--verify" && argc == 3) return Verify(argv[2]);
  if (argc <= 2 && first.rfind("--", 0) != 0) return Write(argc == 2 ? first : "content/sound");
  std::fprintf(stderr, "usage: soundgen [DIR] | soundgen --verify DIR\n");
  return 2;
}
