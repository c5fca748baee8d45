// What the catalogue loaders find while they read: the values they read otherwise than written,
// the text they pass over, and what the game cannot run with. Collected only when asked for
// (`--check`), so what it reports is what the loaders did.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "data/xml_nodes.h"

enum class NoteKind {
  kProblem,  // the game refuses the catalogue, or cannot run as written
  kWarning,  // read, but likely not as the author means: the value the game uses is named
  kRemark,   // passed over on purpose (a comment): said so the author knows where it is
};

struct CatalogueNote {
  NoteKind kind = NoteKind::kWarning;
  int line = 0;      // in the file, from 1; 0 when unknown
  std::string text;  // without the file and line
};

struct CatalogueNotes {
  std::string file;  // "resource.xml"
  std::vector<CatalogueNote> found;
  // False when the goods could not be read: building.xml's good names are then not matched,
  // so that each is not reported again.
  bool goodsKnown = true;

  void Add(NoteKind kind, const XMLNodes& where, std::string text) {
    found.push_back({kind, where.line, std::move(text)});
  }
};

// True for an element: a definition or a key. Comments, texts and processing instructions are not.
bool IsDefinitionElement(const XMLNodes& node);

// "resource.xml line 3: text" in the player's language ("resource.xml: text" without a line).
std::string NoteLine(const std::string& file, const CatalogueNote& note);

// The value of a key as the loaders read an int, a double and a yes/no, with a warning in
// `notes` (when given) where the text is not simply that value: trailing text, a fraction,
// full-width digits, an exponent, a word. Blanks around the text are no fault. An empty key is
// the checker's to name, so it gets no warning here.
int NotedInt(const XMLNodes& key, CatalogueNotes* notes);
double NotedDouble(const XMLNodes& key, CatalogueNotes* notes);
bool NotedFlag(const XMLNodes& key, CatalogueNotes* notes);

// Warns about a key the loaders do not read: one misspelt, in other letter case, or unknown.
// `known` lists the keys read at this place.
void NoteUnknownKey(const XMLNodes& key, std::initializer_list<const char*> known,
                    CatalogueNotes* notes);

// A key a definition leaves out whose value carries over from the definition before (the
// game's old reading): warns at the definition's line with the value the game uses, `used` as
// it will be shown. Nothing is said for the `first` definition, which has none before it.
struct CarriedKey {
  const char* key;
  std::string used;
};
void NoteMissingKeys(const XMLNodes& definition, const std::vector<CarriedKey>& carried, bool first,
                     CatalogueNotes* notes);

// Says where a node among the definitions that is not an element is: the loaders pass over it.
void NoteNotADefinition(const XMLNodes& node, CatalogueNotes* notes);

// A problem when a definition's name would change through a save (a character Shift-JIS cannot
// hold, or holds as another), naming the character; "" when it comes back the same.
std::string NameSaveProblem(const std::string& name);
