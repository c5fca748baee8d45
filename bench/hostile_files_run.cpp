// The hostile-file table, run against the real game: for each case a content folder or a save
// is made in a scratch folder, the game runs on it as a child process (`--check`, or a headless
// start of a few frames), and its exit code, a part of its message, its CPU time and its peak
// memory (from wait4) are set beside the bounds. Prints the table; exits 1 when a case misses
// any of them, 2 when it cannot run.
// Usage: hostile_files_run [GAME [CONTENT [SCRATCH]]]
//   (defaults: the game and the content folder of this build, a fresh folder under /tmp)
// Not a test: CPU and memory depend on the machine and on what else it is doing.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr double kMostCpuSeconds = 2.0;  // a refused input is refused within this
constexpr long kMB = 1024 * 1024;
// A run of the shipped content peaks at about 40 MB; a bound of "BASE + n × size" allows that.
constexpr long kBaseBytes = 64 * kMB;
// A child that neither ends nor uses CPU (a read that blocks) is stopped after this.
constexpr unsigned kHangSeconds = 20;

struct Case {
  std::string name;
  std::function<void(const fs::path& data, const fs::path& save)> make;  // fills the folder
  bool usesSave;          // passes `save` to the game
  bool headless;          // a headless start of a few frames instead of --check
  int exitCode;
  std::string message;    // a part of the output that must be there
  long mostBytes;         // peak memory bound
  std::string boundNote;  // how the bound is made
};

struct Measure {
  int exitCode = -1;
  int signal = 0;
  double cpuSeconds = 0;
  long peakBytes = 0;
  std::string output;
};

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void MakeFifo(const fs::path& path) {
  fs::remove(path);
  if (mkfifo(path.c_str(), 0600) != 0) std::perror(path.c_str());
}

// A file of `bytes` bytes: an XML comment filled with 'x' inside `root`.
std::string PaddedXml(const std::string& root, std::size_t bytes) {
  std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><" + root + "><!--";
  std::string tail = "--></" + root + ">";
  return head + std::string(bytes - head.size() - tail.size(), 'x') + tail;
}

std::string Goods(std::size_t count) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><resources>";
  for (std::size_t i = 0; i < count; ++i)
    xml += "<resource><name>g" + std::to_string(i) +
           "</name><img>res_wood.png</img><price>10</price></resource>";
  return xml + "</resources>";
}

// Type n evolves into type n - 1, listed before it; only the last is buildable.
std::string ChainCatalogue(std::size_t count) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><buildings>";
  for (std::size_t i = 0; i < count; ++i) {
    xml += "<building><name>b" + std::to_string(i) +
           "</name><img>koya.png</img><thumb>koya_s.png</thumb><x>1</x><y>1</y><buildable>" +
           (i + 1 == count ? "1" : "0") +
           "</buildable><residence>1</residence><stage>0</stage><buildmoney>300</buildmoney>"
           "<incomemoney>6</incomemoney>";
    if (i > 0) xml += "<evolve>b" + std::to_string(i - 1) + "</evolve>";
    xml += "</building>";
  }
  return xml + "</buildings>";
}

// `count` buildings of the shipped 小屋 on one cell.
std::string OverlappingSave(std::size_t count) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><root><money>1000</money><buildings>";
  for (std::size_t i = 0; i < count; ++i)
    xml += "<building><type>小屋</type><x>5</x><y>5</y><direction>0</direction></building>";
  return xml + "</buildings></root>";
}

std::string UnknownElements(std::size_t bytes) {
  std::string xml = "<root>";
  const std::string tail = "</root>";
  xml.reserve(bytes);
  while (xml.size() + 4 + tail.size() <= bytes) xml += "<z/>";
  return xml + tail;
}

void PutBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

void PutChunk(std::string& out, const char* type, const std::string& data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::string typed = type + data;
  out += typed;
  PutBigEndian(out, static_cast<std::uint32_t>(
                        crc32(0, reinterpret_cast<const Bytef*>(typed.data()), typed.size())));
}

// A real, whole PNG of `side` × `side` black pixels, one bit each: a few hundred kilobytes on
// disk, a gigabyte once decoded into RGBA at 16384 a side.
std::string GiantPng(std::uint32_t side) {
  std::string ihdr;
  PutBigEndian(ihdr, side);
  PutBigEndian(ihdr, side);
  ihdr += std::string("\x01\x00\x00\x00\x00", 5);  // 1 bit grey, no interlace
  const std::size_t rowBytes = 1 + (side + 7) / 8;      // filter byte, then the pixels
  z_stream zip{};
  deflateInit(&zip, Z_BEST_SPEED);
  const std::string row(rowBytes, '\0');
  std::string idat;
  std::vector<unsigned char> out(1 << 16);
  for (std::uint32_t y = 0; y < side; ++y) {
    zip.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(row.data()));
    zip.avail_in = static_cast<uInt>(row.size());
    const int flush = y + 1 == side ? Z_FINISH : Z_NO_FLUSH;
    do {
      zip.next_out = out.data();
      zip.avail_out = static_cast<uInt>(out.size());
      deflate(&zip, flush);
      idat.append(reinterpret_cast<char*>(out.data()), out.size() - zip.avail_out);
    } while (zip.avail_out == 0);
  }
  deflateEnd(&zip);
  std::string png("\x89PNG\r\n\x1a\n", 8);
  PutChunk(png, "IHDR", ihdr);
  PutChunk(png, "IDAT", idat);
  PutChunk(png, "IEND", "");
  return png;
}

std::vector<Case> Cases() {
  const auto none = [](const fs::path&, const fs::path&) {};
  const long xmlCap = 16 * kMB;
  std::vector<Case> cases = {
      {"shipped content (for comparison)", none, false, false, 0, "", kBaseBytes, "64 MB"},
      {"config.txt is a FIFO", [](const fs::path& d, const fs::path&) { MakeFifo(d / "config.txt"); },
       false, false, 1, "config.txt is not a regular file", kBaseBytes, "64 MB"},
      {"resource.xml is a FIFO", [](const fs::path& d, const fs::path&) { MakeFifo(d / "resource.xml"); },
       false, false, 1, "resource.xml: cannot be read: it is not a regular file", kBaseBytes, "64 MB"},
      {"building.xml is a FIFO", [](const fs::path& d, const fs::path&) { MakeFifo(d / "building.xml"); },
       false, false, 1, "building.xml: cannot be read: it is not a regular file", kBaseBytes, "64 MB"},
      {"a picture is a FIFO", [](const fs::path& d, const fs::path&) { MakeFifo(d / "img" / "koya.png"); },
       false, false, 1, "koya.png does not load: it is not a regular file", kBaseBytes, "64 MB"},
      {"a picture is a FIFO, headless start",
       [](const fs::path& d, const fs::path&) { MakeFifo(d / "img" / "koya.png"); }, false, true, 0,
       "koya.png does not load: it is not a regular file", kBaseBytes, "64 MB"},
      {"the save is a FIFO", [](const fs::path&, const fs::path& s) { MakeFifo(s); }, true, false, 1,
       "not a regular file", kBaseBytes, "64 MB"},
      {"the save is a FIFO, headless start", [](const fs::path&, const fs::path& s) { MakeFifo(s); },
       true, true, 0, "not a regular file", kBaseBytes, "64 MB"},
      {"config.txt links to /dev/zero",
       [](const fs::path& d, const fs::path&) {
         fs::remove(d / "config.txt");
         fs::create_symlink("/dev/zero", d / "config.txt");
       },
       false, false, 1, "config.txt is not a regular file", kBaseBytes, "64 MB"},
      {"config.txt of 16 MB + 1",
       [](const fs::path& d, const fs::path&) {
         WriteText(d / "config.txt", ReadText(d / "config.txt") + "#" + std::string(16 * kMB, 'x'));
       },
       false, false, 1, "too large (the limit is 16 MB)", kBaseBytes + 2 * xmlCap, "64 MB + 2 × 16 MB"},
      {"resource.xml of 16 MB + 1",
       [](const fs::path& d, const fs::path&) { WriteText(d / "resource.xml", PaddedXml("resources", 16 * kMB + 1)); },
       false, false, 1, "too large (the limit is 16 MB)", kBaseBytes + 2 * xmlCap, "64 MB + 2 × 16 MB"},
      {"building.xml of 16 MB + 1",
       [](const fs::path& d, const fs::path&) { WriteText(d / "building.xml", PaddedXml("buildings", 16 * kMB + 1)); },
       false, false, 1, "too large (the limit is 16 MB)", kBaseBytes + 2 * xmlCap, "64 MB + 2 × 16 MB"},
      {"4 097 goods", [](const fs::path& d, const fs::path&) { WriteText(d / "resource.xml", Goods(4097)); },
       false, false, 1, "<resources> has 4097 entries, more than the 4096 allowed", kBaseBytes,
       "64 MB"},
      {"4 097 building types",
       [](const fs::path& d, const fs::path&) { WriteText(d / "building.xml", ChainCatalogue(4097)); },
       false, false, 1, "<buildings> has 4097 entries, more than the 4096 allowed", kBaseBytes,
       "64 MB"},
      {"one evolve chain of 4 096 types",
       [](const fs::path& d, const fs::path&) { WriteText(d / "building.xml", ChainCatalogue(4096)); },
       false, false, 0, "", kBaseBytes + 8 * 2 * kMB, "64 MB + 8 × 1.6 MB"},
      // Start-up decodes each type's pictures anew (8 192 decodings of two small pictures here),
      // which the budget for decoded pictures has to take into account.
      {"one evolve chain of 4 096 types, headless start",
       [](const fs::path& d, const fs::path&) { WriteText(d / "building.xml", ChainCatalogue(4096)); },
       false, true, 0, "", kBaseBytes + 8 * 2 * kMB, "64 MB + 8 × 1.6 MB"},
      // Accepted: the save's tree (about 140 bytes a node) is the most of it.
      {"100 000 buildings on one cell",
       [](const fs::path&, const fs::path& s) { WriteText(s, OverlappingSave(100000)); }, true, false,
       0, "100000 buildings", 256 * kMB, "256 MB: a tree near the node cap"},
      {"100 000 buildings on one cell, headless start",
       [](const fs::path&, const fs::path& s) { WriteText(s, OverlappingSave(100000)); }, true, true,
       0, "", 256 * kMB, "256 MB: a tree near the node cap"},
      {"a save of 50 MB", [](const fs::path&, const fs::path& s) { WriteText(s, PaddedXml("root", 50 * kMB)); },
       true, false, 1, "too large (the limit is 16 MB)", kBaseBytes + 2 * xmlCap, "64 MB + 2 × 16 MB (read)"},
      {"a save of 16 MB of unknown elements",
       [](const fs::path&, const fs::path& s) { WriteText(s, UnknownElements(16 * kMB)); }, true, false,
       1, "XML nodes (elements, texts, comments) allowed", kBaseBytes + 8 * xmlCap, "64 MB + 8 × 16 MB"},
      {"a save of 16 MB of unknown elements, headless start",
       [](const fs::path&, const fs::path& s) { WriteText(s, UnknownElements(16 * kMB)); }, true, true,
       0, "XML nodes (elements, texts, comments) allowed", kBaseBytes + 8 * xmlCap, "64 MB + 8 × 16 MB"},
      // Four pictures each within the bound of a side, a gigabyte each decoded: the budget for
      // decoded pictures refuses them from their headers, before any is decoded.
      {"four pictures of 16384 x 16384",
       [](const fs::path& d, const fs::path&) {
         const std::string giant = GiantPng(16384);
         for (const char* name : {"side.png", "money.png", "koya.png", "koya_s.png"})
           WriteText(d / "img" / name, giant);
       },
       false, false, 1, "decoded it would take more than 512 MB", kBaseBytes, "64 MB"},
      {"four pictures of 16384 x 16384, headless start",
       [](const fs::path& d, const fs::path&) {
         const std::string giant = GiantPng(16384);
         for (const char* name : {"side.png", "money.png", "koya.png", "koya_s.png"})
           WriteText(d / "img" / name, giant);
       },
       false, true, 1, "would take the decoded pictures over 512 MB in all", kBaseBytes, "64 MB"},
  };
  return cases;
}

// Runs the game with `args`, its output into `log`; stopped after kHangSeconds of waiting.
Measure Run(const std::string& game, const std::vector<std::string>& args, const fs::path& home,
            const fs::path& log) {
  Measure measure;
  const pid_t child = fork();
  if (child < 0) return measure;
  if (child == 0) {
    const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
    setenv("LANGUAGE", "en", 1);
    setenv("LANG", "en_US.UTF-8", 1);
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    alarm(kHangSeconds);  // carried over the exec: a blocked read ends the run
    std::vector<char*> argv{const_cast<char*>(game.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(game.c_str(), argv.data());
    std::perror(game.c_str());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) return measure;
  if (WIFEXITED(status)) measure.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) measure.signal = WTERMSIG(status);
  measure.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  measure.peakBytes = usage.ru_maxrss * 1024L;  // kilobytes on Linux
  measure.output = ReadText(log);
  return measure;
}

std::string FirstLineWith(const std::string& output, const std::string& part) {
  std::size_t at = part.empty() ? std::string::npos : output.find(part);
  if (at == std::string::npos) return "";
  const std::size_t start = output.rfind('\n', at);
  const std::size_t end = output.find('\n', at);
  return output.substr(start == std::string::npos ? 0 : start + 1,
                       end == std::string::npos ? std::string::npos : end - (start + 1));
}

}  // namespace

int main(int argc, char** argv) {
  const std::string game = argc > 1 ? argv[1] : MIRUTANA_GAME_BINARY;
  const fs::path content = argc > 2 ? argv[2] : MIRUTANA_CONTENT_DIR;
  fs::path scratch = argc > 3 ? fs::path(argv[3]) : fs::temp_directory_path() / "mirutana-hostile";
  if (!fs::is_regular_file(game) || !fs::is_directory(content)) {
    std::fprintf(stderr, "usage: %s [GAME [CONTENT [SCRATCH]]]\n", argv[0]);
    return 2;
  }
  std::error_code ignored;
  fs::remove_all(scratch, ignored);
  fs::create_directories(scratch);

  std::printf("%-52s %-9s %-5s %-6s %-17s %-34s %s\n", "case", "run", "exit", "msg", "CPU s (bound)",
              "peak MB (bound)", "");
  int misses = 0;
  int index = 0;
  for (const Case& c : Cases()) {
    const fs::path dir = scratch / std::to_string(++index);
    const fs::path data = dir / "content";
    const fs::path save = dir / "town.sav";
    fs::create_directories(dir / "home");
    fs::copy(content, data, fs::copy_options::recursive);
    c.make(data, save);
    std::vector<std::string> args;
    if (c.headless) {
      args = {"--headless", "--frames", "1", "--no-autosave", "--seed", "1", "--data", data.string()};
    } else {
      args = {"--check", "--data", data.string()};
    }
    if (c.usesSave) args.push_back(save.string());
    const Measure m = Run(game, args, dir / "home", dir / "output.txt");

    const bool exitOk = m.signal == 0 && m.exitCode == c.exitCode;
    const bool messageOk = c.message.empty() || m.output.find(c.message) != std::string::npos;
    const bool cpuOk = m.cpuSeconds <= kMostCpuSeconds;
    const bool memoryOk = m.peakBytes <= c.mostBytes;
    const bool ok = exitOk && messageOk && cpuOk && memoryOk;
    if (!ok) ++misses;
    char exitText[16];
    if (m.signal)
      std::snprintf(exitText, sizeof exitText, "sig%d", m.signal);
    else
      std::snprintf(exitText, sizeof exitText, "%d", m.exitCode);
    char cpuText[32];
    std::snprintf(cpuText, sizeof cpuText, "%.2f (%.0f)", m.cpuSeconds, kMostCpuSeconds);
    char memoryText[64];
    std::snprintf(memoryText, sizeof memoryText, "%.0f (%.0f: %s)", m.peakBytes / double(kMB),
                  c.mostBytes / double(kMB), c.boundNote.c_str());
    std::printf("%-52s %-9s %-5s %-6s %-17s %-34s %s\n", c.name.c_str(),
                c.headless ? "headless" : "--check", exitText,
                c.message.empty() ? "-" : messageOk ? "yes" : "NO", cpuText, memoryText,
                ok ? "ok" : "MISSED");
    if (!c.message.empty() && messageOk)
      std::printf("    %s\n", FirstLineWith(m.output, c.message).c_str());
    if (!ok && !exitOk)
      std::printf("    exit: wanted %d; output begins: %.200s\n", c.exitCode, m.output.c_str());
    fs::remove_all(dir, ignored);
  }
  std::printf("%d of %d cases missed a bound\n", misses, index);
  return misses == 0 ? 0 : 1;
}
