/*
 * Checks the keys of a definition and turns what the game cannot run with into problem notes. The
 * Check functions only append to the findings, since they do not know the definition's name or
 * index. SayDefinition puts those in front, moves the findings into the notes and empties the
 * list, so it belongs after the checks of one definition and before those of the next.
 * SaySharedNames compares names across the whole list instead.
 */
#include "data/definition_checks.h"

#include <cmath>
#include <map>

#include "data/catalogue_images.h"
#include "data/xml_file.h"
#include "i18n/format.h"
#include "i18n/translate.h"

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

// Looks at direct children only; nested keys need a call of their own with their own `within`.
void CheckKeysHaveContent(const XMLNodes& parent, const std::string& within,
                          DefinitionFindings& findings) {
  for (const auto& key : parent.Children())
    if (IsDefinitionElement(*key) && !HasElementValue(*key))
      findings.problems.push_back(
          {within, Format(_("<%s> に中身がありません"), key->Name().c_str())});
}

void CheckLoadedPicture(const XMLNodes& key, bool loaded, bool strip, const std::string& dataDir,
                        const ImageLoader& images, DefinitionFindings& findings) {
  if (!HasElementValue(key)) return;  // said as a key without content
  const std::string name = ElementValue(key);
  // Tested before `loaded`, because such a name also yields -1 from the loaders and would be
  // reported as a picture that cannot be read.
  if (!PictureNameStaysInside(name)) {
    findings.problems.push_back({"", OutsidePictureNameText(name)});
    return;
  }
  const std::string shown = "img/" + name;
  if (!loaded) {
    findings.problems.push_back({"", Format(_("画像 %s を読み込めません"), shown.c_str())});
    return;
  }
  // LoadDirectionStrip cuts quarters of width / 4, truncated: a strip 130 pixels wide gives four
  // pictures of 32 and loses 2 columns.
  int width = 0, height = 0;
  if (strip && images.measureFile(CatalogueImagePath(dataDir, name), &width, &height) &&
      width % 4 != 0)
    findings.problems.push_back(
        {"", Format(_("画像の帯 %s の幅は %d ピクセルで、4 の倍数ではありません"), shown.c_str(),
                    width)});
}

// Numbers are read as atoi and atof do, so "inf", "nan" or "1e999" would slip through as a
// number no stock can hold.
void CheckFiniteNumber(const XMLNodes& key, double read, const std::string& within,
                       DefinitionFindings& findings) {
  if (HasElementValue(key) && !std::isfinite(read))
    findings.problems.push_back(
        {within, Format(_("<%s> の %s は有限の数ではありません"), key.Name().c_str(),
                        Quoted(ElementValue(key)).c_str())});
}

void CheckCostNumber(const XMLNodes& key, int read, const std::string& within,
                     DefinitionFindings& findings) {
  // Zero is a valid cost. An empty key is left to CheckKeysHaveContent.
  if (HasElementValue(key) && read < 0)
    findings.problems.push_back(
        {within, Format(_("<%s> の %s は負の費用です"), key.Name().c_str(),
                        Quoted(ElementValue(key)).c_str())});
}

void SayDefinition(const char* kindFormat, std::size_t index, const std::string& name, int line,
                   DefinitionFindings& findings, CatalogueNotes& notes) {
  const std::string kind = Format(_(kindFormat), index);
  const std::string where = name.empty() ? kind : kind + " " + Quoted(name);
  auto add = [&](std::string text) {
    notes.found.push_back({NoteKind::kProblem, line, std::move(text)});
  };
  // At most one message about the name is given: missing, or else not surviving a save.
  if (name.empty())
    add(Format(_("%s には名前がないため、これを含むセーブを書き出せません"), kind.c_str()));
  // A character Shift-JIS changes is named where the name is read.
  else if (!SurvivesSaveAndLoad(name) && NameSaveProblem(name).empty())
    add(where + ": " + _("この名前はセーブから元どおりに戻りません"));
  // `within` is pasted straight after the definition's name, so it must bring its own separator;
  // the picture checks pass "".
  for (auto& [within, text] : findings.problems) add(where + within + ": " + text);
  findings.problems.clear();
}

void SaySharedNames(const std::vector<std::string>& names, const char* sharedFormat,
                    CatalogueNotes& notes) {
  // The map is sorted, so the notes come in order of name, not of the file.
  std::map<std::string, std::vector<std::size_t>> users;
  for (std::size_t i = 0; i < names.size(); ++i) users[names[i]].push_back(i);
  for (const auto& [name, list] : users) {
    // Nameless definitions are skipped, as SayDefinition reports each of them.
    if (list.size() < 2 || name.empty()) continue;
    std::string indices;
    // Indices count from 0: a name used by the first and fourth entries gives "0, 3".
    for (std::size_t i : list) indices += (indices.empty() ? "" : ", ") + std::to_string(i);
    notes.found.push_back(
        {NoteKind::kProblem, 0, Format(_(sharedFormat), Quoted(name).c_str(), indices.c_str())});
  }
}
