// The content checker: loads config.txt, the catalogues and their pictures with the game's own
// loaders (pictures are measured from their PNG headers, so no window is needed), walks the
// catalogues for mistakes the game would pass over silently, reads any saves given, and prints
// a table or one JSON document.
#include "app/content_check.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <unordered_map>

#include "app/command_line.h"
#include "app/config_reader.h"
#include "app/load_images.h"
#include "app/picture_check.h"
#include "data/building_loader.h"
#include "data/catalogue_notes.h"
#include "data/catalogue_lint.h"
#include "data/resource_loader.h"
#include "data/xml_error_text.h"
#include "data/xml_file.h"
#include "i18n/format.h"
#include "i18n/translate.h"
#include "i18n/utf8.h"
#include "platform/platform.h"
#include "platform/png_decode.h"
#include "platform/png_header.h"
#include "save/save_reader.h"

namespace {

// ---- Pictures decoded as the game decodes them, kept only as sizes; handle n is entry n - 1 ----
std::vector<std::pair<int, int>> g_checkedImages;
// The content folder being checked.
std::string g_checkedDir;

// What each picture decoded to, by path, and the paths in the order first decoded (the order
// start-up loads them): thousands of types drawn with one picture cost one decoding, and why a
// picture did not decode is known without decoding it again.
struct DecodedPicture {
  bool ok = false;
  int width = 0;
  int height = 0;
  std::string why;    // why it did not decode ("" when it did)
  bool named = false;  // a fault the author must hear of beyond "does not load": a damaged
                       // file, one too large, over the budget, or no regular file
  std::string tooLarge;  // for one over the bound of a side: the sentence with its size
};
std::unordered_map<std::string, DecodedPicture> g_decoded;
std::vector<std::string> g_decodeOrder;

const DecodedPicture& Decoded(const std::string& path) {
  auto found = g_decoded.find(path);
  if (found != g_decoded.end()) return found->second;
  DecodedPicture picture;
  PngDecodeResult result = DecodePngFile(path, [](PngSize size) {
    return FitsPictureBounds(size) && DecodedPictureBytes(size) <= kPictureBudgetBytes;
  });
  picture.ok = result.fault == PngFault::kNone;
  picture.width = result.picture.width;
  picture.height = result.picture.height;
  if (!picture.ok) {
    picture.why = DecodeProblemText(result, kPictureBudgetBytes);
    if (result.fault == PngFault::kRefused && result.size && !FitsPictureBounds(*result.size)) {
      const std::string prefix = g_checkedDir + "/";
      const std::string name =
          path.compare(0, prefix.size(), prefix) == 0 ? path.substr(prefix.size()) : path;
      picture.tooLarge = TooLargePictureText(name, *result.size);
    } else {
      picture.named = result.fault == PngFault::kBroken || result.fault == PngFault::kRefused ||
                      (result.fault == PngFault::kFile && result.fileFault == FileFault::kNotRegular);
    }
  }
  g_decodeOrder.push_back(path);
  return g_decoded.emplace(path, std::move(picture)).first->second;
}

bool CheckDecode(const std::string& path, int* width, int* height) {
  const DecodedPicture& picture = Decoded(path);
  *width = picture.width;
  *height = picture.height;
  return picture.ok;
}

// Each picture that did not decode for a reason beyond a missing file, once, in load order,
// leaving out those `alreadySaid`.
void AddPictureFaults(const std::vector<std::string>& alreadySaid, std::vector<std::string>& problems) {
  const std::string prefix = g_checkedDir + "/";
  for (const std::string& path : g_decodeOrder) {
    const DecodedPicture& picture = g_decoded.at(path);
    const std::string name =
        path.compare(0, prefix.size(), prefix) == 0 ? path.substr(prefix.size()) : path;
    if (!picture.tooLarge.empty()) problems.push_back(picture.tooLarge);
    if (!picture.named ||
        std::find(alreadySaid.begin(), alreadySaid.end(), name) != alreadySaid.end())
      continue;
    problems.push_back(Format(_("%s を読み込めません: %s"), name.c_str(), picture.why.c_str()));
  }
}

int CheckLoadImage(const std::string& path) {
  int width = 0, height = 0;
  if (!CheckDecode(path, &width, &height)) return -1;
  g_checkedImages.push_back({width, height});
  return static_cast<int>(g_checkedImages.size());
}

void CheckImageSize(int handle, int* width, int* height) {
  bool known = handle >= 1 && handle <= static_cast<int>(g_checkedImages.size());
  *width = known ? g_checkedImages[handle - 1].first : 0;
  *height = known ? g_checkedImages[handle - 1].second : 0;
}

int CheckLoadTiles(const std::string& path, int total, int across, int down, int tileWidth,
                   int tileHeight, int* handles) {
  int width = 0, height = 0;
  bool ok = CheckDecode(path, &width, &height) && tileWidth > 0 && tileHeight > 0 &&
            static_cast<long long>(across) * tileWidth <= width &&
            static_cast<long long>(down) * tileHeight <= height;
  for (int i = 0; i < total; ++i) {
    if (ok) g_checkedImages.push_back({tileWidth, tileHeight});
    handles[i] = ok ? static_cast<int>(g_checkedImages.size()) : -1;
  }
  return ok ? 0 : -1;
}

// Measured from the header, as start-up measures; one that cannot be measured is decoded too,
// so that why it does not load is known.
bool CheckMeasure(const std::string& path, int* width, int* height) {
  if (ReadImageFileSize(path, width, height)) return true;
  Decoded(path);
  return false;
}

const ImageLoader kCheckImages{CheckLoadImage, CheckImageSize, CheckLoadTiles, CheckMeasure};

struct CheckedSave {
  std::string file;
  bool ok = false;
  std::string error;
  SaveData data;
};

struct CheckResult {
  std::vector<int> config;
  std::vector<std::shared_ptr<ResourceType>> resources;
  std::vector<std::shared_ptr<BuildingType>> buildings;
  std::vector<CheckedSave> saves;
  std::vector<std::string> problems;
  std::vector<std::string> warnings;  // worth a look, but the game runs as the author may mean
  // Text the game reads past or reads otherwise than it is written: it runs, but likely not as
  // the author means, so these count as findings (exit code 1) as problems do.
  std::vector<std::string> readWarnings;
  // Said so the author knows where it is, no fault: a comment among the definitions.
  std::vector<std::string> remarks;
  // libxml2's own English reason for each file it refused, beside the translated problem.
  std::vector<std::pair<std::string, std::string>> parserReasons;
};

void AddNotes(const CatalogueNotes& notes, CheckResult& r) {
  for (const CatalogueNote& note : notes.found) {
    std::string line = NoteLine(notes.file, note);
    switch (note.kind) {
      case NoteKind::kProblem: r.problems.push_back(std::move(line)); break;
      case NoteKind::kWarning: r.readWarnings.push_back(std::move(line)); break;
      case NoteKind::kRemark: r.remarks.push_back(std::move(line)); break;
    }
  }
}

void CheckInterfaceImages(const std::string& dataDir, const std::vector<int>& config,
                          std::vector<std::string>& problems) {
  for (const char* name : {"Chip.png", "side.png", "resourceback.png", "infochip.png", "money.png",
                           "rotate.png", "numchip.png", "permevolve.png", "erase.png"}) {
    const std::string file = std::string("img/") + name;
    const DecodedPicture& picture = Decoded(dataDir + "/" + file);
    if (picture.ok) continue;
    // The game starts without the others, but not without the chips or the tabs: say why.
    // Why the others do not load, when it is more than a missing file, follows with the rest.
    const bool needed = file == "img/Chip.png" || file == "img/infochip.png";
    problems.push_back(needed ? Format(_("%s を読み込めません: %s"), file.c_str(), picture.why.c_str())
                              : Format(_("%s を読み込めません"), file.c_str()));
  }
  // The sheets measured against the counts, as start-up does.
  for (auto& problem : SheetProblems(config, dataDir)) problems.push_back(std::move(problem));
}

// Loads a catalogue's tree for the separate walk; the loaders read the file themselves.
std::shared_ptr<XMLNodes> CatalogueTree(const std::string& dataDir, const char* file,
                                        CheckResult& r) {
  Result<std::shared_ptr<XMLNodes>> root = LoadXMLFile(dataDir + "/" + file);
  if (root) return *root;
  r.problems.push_back(Format(_("%s: 読めません: %s"), file, root.problem().c_str()));
  if (!LastXMLRawReason().empty()) r.parserReasons.push_back({file, LastXMLRawReason()});
  return nullptr;
}

CheckResult Check(const CheckOptions& options) {
  CheckResult r;
  const std::string& dir = options.dataDir;
  Result<ConfigReading> config = ReadConfigReport(dir + "/config.txt");
  if (!config) {
    r.problems.push_back(config.problem());
  } else {
    r.config = config->values;
    if (const Done usable = CheckConfigValues(r.config); !usable)
      r.problems.push_back(usable.problem());
    r.readWarnings = ConfigReadingNotes(*config);
  }
  g_checkedDir = dir;
  g_decoded.clear();
  g_decodeOrder.clear();
  CheckInterfaceImages(dir, r.config, r.problems);

  g_checkedImages.clear();
  // One reading: the loaders load the catalogues as start-up does and say, as they go, what they
  // pass over, read otherwise than written, or find the game cannot run.
  auto resourceTree = CatalogueTree(dir, "resource.xml", r);
  if (resourceTree) {
    CatalogueNotes notes{"resource.xml", {}};
    r.resources = ResourceTypesFromTree(*resourceTree, dir, kCheckImages, nullptr, &notes);
    AddNotes(notes, r);
  }
  auto buildingTree = CatalogueTree(dir, "building.xml", r);
  if (buildingTree) {
    CatalogueNotes notes{"building.xml", {}};
    notes.goodsKnown = resourceTree != nullptr;
    r.buildings = BuildingTypesFromTree(*buildingTree, dir, r.resources, kCheckImages, nullptr, &notes);
    AddNotes(notes, r);
    r.warnings = EvolutionFootprintWarnings(r.buildings);
  }
  // A picture larger than its place covers its neighbours: not what an author means.
  for (auto& w : PictureFitWarnings(dir, r.config, r.resources, r.buildings, CheckImageSize))
    r.readWarnings.push_back(std::move(w));
  for (auto& p : PictureBudgetProblems(dir, resourceTree.get(), buildingTree.get()))
    r.problems.push_back(std::move(p));
  AddPictureFaults({"img/Chip.png", "img/infochip.png"}, r.problems);
  g_decoded.clear();
  g_decodeOrder.clear();

  for (const auto& file : options.saves) {
    CheckedSave save;
    save.file = file;
    Result<SaveData> read = ReadSaveFile(file, r.buildings, r.resources);
    save.ok = read.ok();
    if (save.ok) save.data = std::move(*read);
    save.error = read.problem();
    if (!save.ok) {
      r.problems.push_back(Format(_("%s: 読み込めません: %s"), file.c_str(), save.error.c_str()));
      if (!LastXMLRawReason().empty()) r.parserReasons.push_back({file, LastXMLRawReason()});
    }
    r.saves.push_back(std::move(save));
  }
  return r;
}

// ---- Text output ----

// A finding as one list item: a line break inside it keeps the item's indent.
std::string Item(const std::string& text) {
  std::string item = "  - ";
  for (char c : text) {
    item += c;
    if (c == '\n') item += "    ";
  }
  return item;
}

std::string Pad(const std::string& utf8, int width) {
  return utf8 + std::string(std::max(0, width - TerminalColumns(utf8)), ' ');
}

std::string Number(double value) {
  if (!std::isfinite(value)) return "null";
  char buffer[64];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

std::string ResourceName(const CheckResult& r, int index) {
  if (index >= 0 && index < static_cast<int>(r.resources.size())) return r.resources[index]->name;
  return "#" + std::to_string(index);
}

void PrintTable(const std::vector<std::vector<std::string>>& rows, std::ostream& out) {
  std::vector<int> widths;
  for (const auto& row : rows)
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (widths.size() <= c) widths.push_back(0);
      widths[c] = std::max(widths[c], TerminalColumns(row[c]));
    }
  for (const auto& row : rows) {
    std::string line = " ";
    for (std::size_t c = 0; c < row.size(); ++c) line += " " + Pad(row[c], widths[c]);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out << line << '\n';
  }
}

// ○ and ×, as Japanese tables write yes and no; the words はい and いいえ are the file dialog's
// buttons, whose English is capitalised.
const char* YesNo(bool yes) { return yes ? _("○") : _("×"); }

void PrintText(const CheckOptions& options, const CheckResult& r, std::ostream& out) {
  out << Format(_("コンテンツのフォルダ: %s"), options.dataDir.c_str()) << '\n';
  if (r.config.size() == 6) {
    const char* keys[] = {"Chip_Height", "Chip_Width", "Chip_Length", "Chip_Variety",
                          "Height_Mountain", "Info_Variety"};
    out << "config.txt:";
    for (int i = 0; i < 6; ++i) out << ' ' << keys[i] << '=' << r.config[i];
    out << '\n';
  }
  out << '\n' << Format(_("資源 (%zu)"), r.resources.size()) << '\n';
  std::vector<std::vector<std::string>> rows = {{"#", _("名前"), _("価格"), _("画像")}};
  for (std::size_t i = 0; i < r.resources.size(); ++i)
    rows.push_back({std::to_string(i), r.resources[i]->name,
                    std::to_string(r.resources[i]->price),
                    r.resources[i]->img != -1 ? _("あり") : _("欠落")});
  PrintTable(rows, out);

  out << '\n' << Format(_("建物 (%zu)"), r.buildings.size()) << '\n';
  rows = {{"#", _("名前"), _("大きさ"), _("建設可"), _("住居"), _("段階"), _("建設費"), _("収入"),
           _("進化先"), _("資材"), _("毎期の増減"), _("必需品")}};
  for (std::size_t i = 0; i < r.buildings.size(); ++i) {
    const BuildingType& b = *r.buildings[i];
    std::string needs, perTick, required;
    for (const auto& need : b.resources)
      needs += (needs.empty() ? "" : " ") + ResourceName(r, need.resource) + "×" + std::to_string(need.amount);
    for (const auto& income : b.incomeResources)
      perTick += (perTick.empty() ? "" : " ") + ResourceName(r, income.resource) +
                 (income.amount >= 0 ? "+" : "") + Number(income.amount);
    for (int index : b.requiredResources) required += (required.empty() ? "" : " ") + ResourceName(r, index);
    std::string evolve = b.evolve >= 0 && b.evolve < static_cast<int>(r.buildings.size())
                             ? r.buildings[b.evolve]->name : "-";
    rows.push_back({std::to_string(i), b.name, std::to_string(b.x) + "x" + std::to_string(b.y),
                    YesNo(b.buildable), YesNo(b.residence), std::to_string(b.stage),
                    std::to_string(b.buildMoney), std::to_string(b.incomeMoney), evolve,
                    needs.empty() ? "-" : needs, perTick.empty() ? "-" : perTick,
                    required.empty() ? "-" : required});
  }
  PrintTable(rows, out);

  for (const auto& save : r.saves) {
    out << '\n';
    if (!save.ok) {
      out << Format(_("セーブ %s: 読み込めません: %s"), save.file.c_str(), save.error.c_str()) << '\n';
      continue;
    }
    out << Format(_("セーブ %s: お金 %d、段階 %d、建物 %zu 棟"), save.file.c_str(), save.data.money,
                  save.data.stage, save.data.buildings.size())
        << '\n';
    for (const auto& b : save.data.buildings)
      out << "    "
          << Format(_("%s (%d, %d) 向き %d"), r.buildings[b.type]->name.c_str(), b.x, b.y,
                    b.direction)
          << '\n';
    out << "   ";
    for (std::size_t i = 0; i < save.data.amounts.size(); ++i)
      out << ' ' << ResourceName(r, static_cast<int>(i)) << ' ' << Number(save.data.amounts[i]);
    out << '\n';
  }

  out << '\n';
  if (!r.remarks.empty()) {
    out << Format(_("メモ (%zu):"), r.remarks.size()) << '\n';
    for (const auto& m : r.remarks) out << Item(m) << '\n';
  }
  if (!r.warnings.empty() || !r.readWarnings.empty()) {
    out << Format(_("警告 (%zu):"), r.warnings.size() + r.readWarnings.size()) << '\n';
    for (const auto& w : r.readWarnings) out << Item(w) << '\n';
    for (const auto& w : r.warnings) out << Item(w) << '\n';
  }
  if (r.problems.empty()) {
    out << _("問題は見つかりませんでした。") << '\n';
  } else {
    out << Format(_("問題 (%zu):"), r.problems.size()) << '\n';
    for (const auto& p : r.problems) out << Item(p) << '\n';
  }
}

// ---- JSON output ----

// Bytes that are not valid UTF-8 (a native path can hold them) become U+FFFD.
std::string JsonString(const std::string& utf8) {
  std::string out = "\"";
  for (std::size_t i = 0; i < utf8.size();) {
    unsigned char c = utf8[i];
    const std::size_t length = DecodeUtf8(utf8, i).length;
    if (length == 0) {
      out += "\xEF\xBF\xBD";
      ++i;
      continue;
    }
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      const char* hex = "0123456789abcdef";
      out += c == '\n' ? "\\n" : c == '\t' ? "\\t" : c == '\r' ? "\\r"
           : std::string("\\u00") + hex[c >> 4] + hex[c & 15];
    } else {
      out.append(utf8, i, length);
    }
    i += length;
  }
  return out + "\"";
}

template <typename T, typename Fn>
std::string JsonList(const std::vector<T>& items, Fn item) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + item(items[i], i);
  return out + "]";
}

std::vector<std::string> AllWarnings(const CheckResult& r) {
  std::vector<std::string> all = r.readWarnings;
  all.insert(all.end(), r.warnings.begin(), r.warnings.end());
  return all;
}

void PrintJson(const CheckResult& r, std::ostream& out) {
  out << "{\n  \"resources\": "
      << JsonList(r.resources, [](const auto& t, std::size_t i) {
           return "{\"index\": " + std::to_string(i) + ", \"name\": " + JsonString(t->name) +
                  ", \"price\": " + std::to_string(t->price) +
                  ", \"image\": " + (t->img != -1 ? "true" : "false") + "}";
         })
      << ",\n  \"buildings\": "
      << JsonList(r.buildings, [](const auto& t, std::size_t i) {
           auto num = [](int v) { return std::to_string(v); };
           return "{\"index\": " + num(static_cast<int>(i)) + ", \"name\": " + JsonString(t->name) +
                  ", \"x\": " + num(t->x) + ", \"y\": " + num(t->y) +
                  ", \"buildable\": " + (t->buildable ? "true" : "false") +
                  ", \"residence\": " + (t->residence ? "true" : "false") +
                  ", \"stage\": " + num(t->stage) + ", \"buildMoney\": " + num(t->buildMoney) +
                  ", \"incomeMoney\": " + num(t->incomeMoney) + ", \"resources\": " +
                  JsonList(t->resources, [&](const auto& e, std::size_t) {
                    return "[" + num(e.resource) + ", " + num(e.amount) + "]";
                  }) +
                  ", \"incomeResources\": " +
                  JsonList(t->incomeResources, [&](const auto& e, std::size_t) {
                    return "[" + num(e.resource) + ", " + Number(e.amount) + "]";
                  }) +
                  ", \"requiredResources\": " +
                  JsonList(t->requiredResources, [&](int e, std::size_t) { return num(e); }) +
                  ", \"evolve\": " + num(t->evolve) + "}";
         })
      << ",\n  \"saves\": "
      << JsonList(r.saves, [](const CheckedSave& s, std::size_t) {
           auto num = [](int v) { return std::to_string(v); };
           return "{\"file\": " + JsonString(s.file) + ", \"ok\": " + (s.ok ? "true" : "false") +
                  ", \"error\": " + JsonString(s.error) + ", \"money\": " + num(s.data.money) +
                  ", \"stage\": " + num(s.data.stage) + ", \"buildings\": " +
                  JsonList(s.data.buildings, [&](const SavedBuilding& b, std::size_t) {
                    return "{\"type\": " + num(b.type) + ", \"x\": " + num(b.x) + ", \"y\": " +
                           num(b.y) + ", \"direction\": " + num(b.direction) + "}";
                  }) +
                  ", \"amounts\": " +
                  JsonList(s.data.amounts, [](double a, std::size_t) { return Number(a); }) + "}";
         })
      << ",\n  \"problems\": "
      << JsonList(r.problems, [](const std::string& p, std::size_t) { return JsonString(p); })
      << ",\n  \"warnings\": "
      << JsonList(AllWarnings(r), [](const std::string& w, std::size_t) { return JsonString(w); })
      << ",\n  \"remarks\": "
      << JsonList(r.remarks, [](const std::string& m, std::size_t) { return JsonString(m); })
      << ",\n  \"parserMessages\": "
      << JsonList(r.parserReasons, [](const auto& reason, std::size_t) {
           return "{\"file\": " + JsonString(reason.first) +
                  ", \"libxml2\": " + JsonString(reason.second) + "}";
         })
      << "\n}\n";
}

}  // namespace

int RunContentCheck(const CheckOptions& options, std::ostream& out) {
  std::error_code ec;
  bool readable = std::filesystem::is_directory(options.dataDir, ec);
  if (readable) std::filesystem::directory_iterator(options.dataDir, ec);
  if (!readable || ec) {
    std::cerr << "mirutana --check: "
              << Format(_("コンテンツのフォルダ %s を読めません"), options.dataDir.c_str()) << '\n';
    return 2;
  }
  CheckResult result = Check(options);
  if (options.json)
    PrintJson(result, out);
  else
    PrintText(options, result, out);
  out.flush();
  return result.problems.empty() && result.readWarnings.empty() ? 0 : 1;
}

int RunContentCheck(const CheckOptions& options) { return RunContentCheck(options, std::cout); }
