// LoadXMLFile over libxml2: parse without network, DTD or external entity loading, then copy the
// document into an XMLNodes tree of UTF-8 strings. libxml2 decodes Shift-JIS files with the
// CP932 table; a text CP932 cannot hold is refused, as a save could never carry it back.
#include <libxml/encoding.h>
#include <libxml/entities.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlreader.h>

#include <algorithm>
#include <climits>
#include <mutex>
#include <unordered_set>

#include "data/cp932_round_trip.h"
#include "data/declared_encoding.h"
#include "data/xml_attributes.h"
#include "data/xml_error_text.h"
#include "data/xml_file.h"
#include "i18n/format.h"
#include "i18n/translate.h"
#include "platform/cp932.h"
#include "platform/file_read.h"

namespace {

// Internal entities are copied where they are referenced; libxml2 already refuses documents
// that amplify, this bounds what a copy could still produce.
constexpr std::size_t kMaxCopiedNodes = 1u << 20;
constexpr std::size_t kMaxCopiedTextBytes = 64u << 20;
std::string TooLargeText() {
  return Format(_("ファイルが大きすぎます (上限 %s)"), ByteCapText(kMaxXMLFileBytes).c_str());
}

// Longer texts are not names, and seldom come twice.
constexpr std::size_t kMaxRememberedBytes = 64;

// libxml2 decodes "SHIFT_JIS" with a JIS-only table; the game's files are Windows CP932.
void RegisterShiftJisAliases() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (const char* alias : {"SHIFT_JIS", "SHIFT-JIS", "SHIFTJIS", "SJIS", "MS_KANJI",
                              "CSSHIFTJIS", "X-SJIS", "WINDOWS-31J", "MS932"})
      xmlAddEncodingAlias("CP932", alias);
  });
}

// A node on its way into the tree: text still in UTF-8, elements not yet walked.
struct Pending {
  std::string name;  // UTF-8
  std::string text;  // UTF-8
  xmlNode* element = nullptr;
  int line = 0;
};

struct ReadState {
  std::size_t nodes = 0;
  std::size_t textBytes = 0;
  std::string error;
  // Each element's children are gathered on top of this one list and taken off when done,
  // so that a file of many small elements does not allocate a list for each.
  std::vector<Pending> pending;
  // Names beyond ASCII already found to fit CP932: a save names the same few types many times.
  std::unordered_set<std::string> fitting;
};

bool IsBlank(const std::string& text) {
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return false;
  return true;
}

std::string Utf8Of(const xmlChar* s) { return s ? reinterpret_cast<const char*>(s) : ""; }

std::string ElementName(const xmlNode* node) {
  std::string name = Utf8Of(node->name);
  if (node->ns && node->ns->prefix) name = Utf8Of(node->ns->prefix) + ":" + name;
  return name;
}

int Line(const xmlNode* node) {
  const long line = xmlGetLineNo(node);
  return line > 0 && line <= INT_MAX ? static_cast<int>(line) : 0;
}

// Gathers the children of one node in document order, copying internal entities in place.
bool Gather(xmlNode* first, std::vector<Pending>& out, ReadState& state) {
  for (xmlNode* node = first; node; node = node->next) {
    if (++state.nodes > kMaxCopiedNodes) {
      state.error = _("ノードが多すぎます");
      return false;
    }
    switch (node->type) {
      case XML_ELEMENT_NODE:
        out.push_back({ElementName(node), "", node, Line(node)});
        break;
      case XML_TEXT_NODE:
        out.push_back({"#text", Utf8Of(node->content), nullptr, Line(node)});
        break;
      case XML_CDATA_SECTION_NODE:
        out.push_back({"#cdata-section", Utf8Of(node->content), nullptr, Line(node)});
        break;
      case XML_COMMENT_NODE:
        out.push_back({"#comment", Utf8Of(node->content), nullptr, Line(node)});
        break;
      case XML_PI_NODE:
        out.push_back({Utf8Of(node->name), Utf8Of(node->content), nullptr, Line(node)});
        break;
      case XML_ENTITY_REF_NODE: {
        xmlEntity* entity = xmlGetDocEntity(node->doc, node->name);
        if (!entity || entity->etype != XML_INTERNAL_GENERAL_ENTITY) {
          state.error = Format(_("実体参照 &%s; はファイルの外を指しています"), Utf8Of(node->name).c_str());
          return false;
        }
        if (!Gather(entity->children, out, state)) return false;
        break;
      }
      default:
        break;  // attributes, DTD declarations and the like are not part of the tree
    }
    if (!out.empty()) state.textBytes += out.back().text.size();
    if (state.textBytes > kMaxCopiedTextBytes) {
      state.error = _("文字が多すぎます");
      return false;
    }
  }
  return true;
}

// Most names and texts of a file are ASCII, which CP932 holds as it is: only the others are
// converted to find out, each once.
bool FitsCp932(const std::string& utf8, ReadState& state) {
  const bool ascii = std::all_of(utf8.begin(), utf8.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii || state.fitting.count(utf8) > 0) return true;
  if (!Utf8ToCp932(utf8)) return false;
  if (utf8.size() <= kMaxRememberedBytes) state.fitting.insert(utf8);
  return true;
}

bool IsText(const Pending& item) { return item.name == "#text" && !item.element; }

bool CopyChildren(xmlNode* parent, XMLNodes& into, ReadState& state);

std::shared_ptr<XMLNodes> Convert(Pending&& item, ReadState& state) {
  const bool nameFits = FitsCp932(item.name, state);
  if (!nameFits || !FitsCp932(item.text, state)) {
    state.error = CharacterNotInCp932Text(item.line, nameFits ? item.text : item.name);
    return nullptr;
  }
  auto node = std::make_shared<XMLNodes>(std::move(item.name), std::move(item.text));
  node->line = item.line;
  if (item.element && !CopyChildren(item.element, *node, state)) return nullptr;
  return node;
}

// Text produced by an entity reference joins the text around it, as if written in place;
// whitespace-only text between elements is dropped.
bool CopyChildren(xmlNode* parent, XMLNodes& into, ReadState& state) {
  std::vector<Pending>& items = state.pending;
  const std::size_t first = items.size();
  if (!Gather(parent->children, items, state)) return false;
  std::size_t end = first;
  for (std::size_t i = first; i < items.size(); ++i) {
    if (end > first && IsText(items[i]) && IsText(items[end - 1])) {
      items[end - 1].text += items[i].text;
    } else {
      if (end != i) items[end] = std::move(items[i]);
      ++end;
    }
  }
  items.resize(end);
  std::vector<std::shared_ptr<XMLNodes>> children;
  children.reserve(end - first);
  for (std::size_t i = first; i < end; ++i) {
    if (IsText(items[i]) && IsBlank(items[i].text)) continue;
    // Taken out first: converting it gathers its own children onto the list.
    Pending item = std::move(items[i]);
    auto node = Convert(std::move(item), state);
    if (!node) return false;
    children.push_back(std::move(node));
  }
  items.resize(first);
  into.AppendChildren(std::move(children));
  return true;
}

bool IsBlankText(const xmlChar* text) {
  if (!text) return true;
  for (; *text; ++text)
    if (*text != ' ' && *text != '\t' && *text != '\n' && *text != '\r') return false;
  return true;
}

bool Equals(const std::string& wanted, const xmlChar* found) {
  return found && wanted == reinterpret_cast<const char*>(found);
}

// Walks the document as it streams past beside the tree, element by element, without building
// it: elements and texts only, each text whole (not next to another) and not blank, as the
// reading would keep it.
class TreeMatcher {
 public:
  explicit TreeMatcher(const XMLNodes& root) : root_(root) {}

  bool Step(xmlTextReader* reader) {
    switch (xmlTextReaderNodeType(reader)) {
      case XML_READER_TYPE_ELEMENT: {
        const XMLNodes* expected = Next();
        if (!expected || xmlTextReaderConstNamespaceUri(reader) ||
            !Equals(expected->Name(), xmlTextReaderConstName(reader)) || !expected->Text().empty())
          return false;
        lastWasText_ = lastWasBlank_ = false;
        if (xmlTextReaderIsEmptyElement(reader)) return expected->Children().empty();
        open_.push_back({expected, 0});
        return true;
      }
      case XML_READER_TYPE_END_ELEMENT: {
        if (open_.empty() || open_.back().next != open_.back().node->Children().size())
          return false;
        open_.pop_back();
        lastWasText_ = lastWasBlank_ = false;
        return true;
      }
      case XML_READER_TYPE_TEXT: {
        const xmlChar* text = xmlTextReaderConstValue(reader);
        if (lastWasText_ || lastWasBlank_ || IsBlankText(text)) return false;
        const XMLNodes* expected = Next();
        lastWasText_ = true;
        return expected && expected->Name() == "#text" && expected->Children().empty() &&
               Equals(expected->Text(), text);
      }
      case XML_READER_TYPE_WHITESPACE:
      case XML_READER_TYPE_SIGNIFICANT_WHITESPACE:
        // Dropped by the reading, unless it joins a text beside it.
        if (lastWasText_) return false;
        lastWasBlank_ = true;
        return true;
      default:
        return false;  // comments, CDATA, entities, processing instructions: the full reading
    }
  }

  bool Finished() const { return rootSeen_ && open_.empty(); }

 private:
  struct Open {
    const XMLNodes* node;
    std::size_t next;
  };

  const XMLNodes* Next() {
    if (open_.empty()) {
      if (rootSeen_) return nullptr;
      rootSeen_ = true;
      return &root_;
    }
    Open& top = open_.back();
    const auto& children = top.node->Children();
    if (top.next >= children.size()) return nullptr;
    return children[top.next++].get();
  }

  const XMLNodes& root_;
  std::vector<Open> open_;
  bool rootSeen_ = false;
  bool lastWasText_ = false;
  bool lastWasBlank_ = false;
};

// libxml2 reports decoding trouble through its generic handler as well; the reason is taken
// from the parser context instead.
void Silent(void*, const char*, ...) {}

std::string LastErrorText(xmlParserCtxt* context) {
  const xmlError* e = xmlCtxtGetLastError(context);
  if (!e || !e->message) return _("XML の形が正しくありません");
  std::string message = e->message;
  while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
  SetLastXMLRawReason(message);
  return XMLErrorText({e->code, e->line, e->int2, e->int1, e->str1 ? e->str1 : "",
                       e->str2 ? e->str2 : "", message});
}

}  // namespace

Result<std::shared_ptr<XMLNodes>> LoadXMLFile(const std::string& path) {
  RegisterShiftJisAliases();

  // Opened without blocking and read no further than one byte past the limit: a FIFO or a
  // device named like a catalogue or a save is refused rather than waited on or read for ever.
  FileBytes read = ReadRegularFile(path, kMaxXMLFileBytes);
  switch (read.fault) {
    case FileFault::kNone:
      break;
    // A folder would otherwise read as empty, which would send its owner looking for a fault
    // in a file that is not there.
    case FileFault::kFolder:
      return Problem{_("ファイルではなくフォルダです")};
    case FileFault::kNotRegular:
      return Problem{_("通常のファイルではありません")};
    case FileFault::kTooLarge:
      return Problem{TooLargeText()};
    case FileFault::kMissing:
      return Problem{_("ファイルを開けません")};
    case FileFault::kUnreadable:
      return Problem{_("ファイルを読めません")};
  }
  const std::string& bytes = read.bytes;
  if (bytes.empty())
    return Problem{_("ファイルが空です")};

  return ParseXMLText(bytes);
}

namespace {

// The parsed document, or null with the reason in `why`.
xmlDoc* ParseDocument(const std::string& bytes, std::string& why) {
  RegisterShiftJisAliases();
  SetLastXMLRawReason("");
  if (bytes.size() > kMaxXMLFileBytes) {
    why = TooLargeText();
    return nullptr;
  }
  // Read as the Shift-JIS it claims, UTF-8 fails far from the cause or becomes other characters.
  if (why = Utf8UnderShiftJisText(bytes); !why.empty()) return nullptr;
  if (HasCrowdedElement(bytes)) {
    why = Format(_("%d 個を超える属性を持つ要素があります"), kMostAttributes);
    return nullptr;
  }
  xmlParserCtxt* context = xmlNewParserCtxt();
  if (!context) {
    why = _("メモリが足りません");
    return nullptr;
  }
  // No XML_PARSE_NOENT, DTDLOAD or HUGE: external entities stay unresolved and libxml2's
  // entity amplification limits apply. COMPACT keeps short texts inside their nodes, which
  // saves an allocation each; the document is only read.
  xmlGenericErrorFunc savedHandler = xmlGenericError;
  void* savedContext = xmlGenericErrorContext;
  xmlSetGenericErrorFunc(nullptr, Silent);
  xmlDoc* doc = xmlCtxtReadMemory(context, bytes.data(), static_cast<int>(bytes.size()),
                                  nullptr, nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING |
                                      XML_PARSE_COMPACT | XML_PARSE_BIG_LINES);
  xmlSetGenericErrorFunc(savedContext, savedHandler);
  if (!doc) why = LastErrorText(context);
  xmlFreeParserCtxt(context);
  return doc;
}

}  // namespace

bool XMLBytesHold(const std::string& bytes, const XMLNodes& root) {
  RegisterShiftJisAliases();
  if (bytes.size() > kMaxXMLFileBytes || HasCrowdedElement(bytes)) return false;
  xmlGenericErrorFunc savedHandler = xmlGenericError;
  void* savedContext = xmlGenericErrorContext;
  xmlSetGenericErrorFunc(nullptr, Silent);
  xmlTextReader* reader = xmlReaderForMemory(
      bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_COMPACT);
  bool same = reader != nullptr;
  TreeMatcher matcher(root);
  int step = 0;
  while (same && (step = xmlTextReaderRead(reader)) == 1) same = matcher.Step(reader);
  same = same && step == 0 && matcher.Finished();
  if (reader) xmlFreeTextReader(reader);
  xmlSetGenericErrorFunc(savedContext, savedHandler);
  return same;
}

Result<std::shared_ptr<XMLNodes>> ParseXMLText(const std::string& bytes) {
  std::string why;
  xmlDoc* doc = ParseDocument(bytes, why);
  if (!doc) return Problem{why};

  std::shared_ptr<XMLNodes> root;
  xmlNode* element = xmlDocGetRootElement(doc);
  if (!element) {
    why = _("ルート要素がありません");
  } else {
    ReadState state;
    root = Convert({ElementName(element), "", element, Line(element)}, state);
    if (!root) why = state.error;
  }
  xmlFreeDoc(doc);
  if (!root) return Problem{why};
  return root;
}
