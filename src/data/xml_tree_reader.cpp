// ReadXMLTree over libxml2's SAX2 events. Entity declarations go to libxml2's own small
// document (its default handlers keep them); everything inside the root element comes to the
// handlers here. An internal entity's content arrives as events where it is referenced, parsed in
// a parser context of its own that shares `_private`, so the reading state hangs there.
#include "data/xml_tree_reader.h"

#include <libxml/entities.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "data/cp932_round_trip.h"
#include "data/xml_error_text.h"
#include "i18n/format.h"
#include "i18n/translate.h"
#include "platform/cp932.h"
#include "platform/file_read.h"

namespace {

// Longer texts are not names, and seldom come twice.
constexpr std::size_t kMaxRememberedBytes = 64;

struct Reading {
  xmlParserCtxt* document = nullptr;  // the file's own context, for its line
  bool building = false;              // false: the counting reading
  std::string error;                  // once set, every later event stops the parser

  std::size_t nodes = 0;
  std::size_t textBytes = 0;

  // Text (or CDATA) not yet made a node: pieces beside each other, also across an entity
  // reference, are one node, as libxml2's own tree joins them.
  // The counting reading keeps only whether the run is more than whitespace.
  std::string run;
  bool inRun = false;
  bool runIsCdata = false;
  bool runHasInk = false;
  int runLine = 0;  // where its first piece came

  // The kept children of each element, in the order their start tags come: counted by the
  // first reading, so that the second gives each element's list its exact size.
  std::vector<std::uint32_t> childCounts;
  std::vector<std::size_t> openCounts;  // counting: the open elements' places in childCounts
  std::size_t nextElement = 0;          // building: the next start tag's place in childCounts

  struct Open {
    std::shared_ptr<XMLNodes> node;
    std::vector<std::shared_ptr<XMLNodes>> children;
  };
  std::vector<Open> open;  // building: the open elements, innermost last
  std::shared_ptr<XMLNodes> root;
  bool rootSeen = false;
  int depth = 0;

  // Names beyond ASCII already found to fit CP932: a save names the same few types many times.
  std::unordered_set<std::string> fitting;
};

Reading& ReadingOf(void* context) {
  return *static_cast<Reading*>(static_cast<xmlParserCtxt*>(context)->_private);
}

// True while the reading goes on; stops the parser (the one that sent the event) otherwise.
bool Going(void* context) {
  Reading& reading = ReadingOf(context);
  if (reading.error.empty()) return true;
  xmlStopParser(static_cast<xmlParserCtxt*>(context));
  return false;
}

int Line(const Reading& reading) {
  const xmlParserCtxt* document = reading.document;
  return document && document->input ? document->input->line : 0;
}

void Fail(void* context, std::string why) {
  Reading& reading = ReadingOf(context);
  if (reading.error.empty()) reading.error = std::move(why);
  xmlStopParser(static_cast<xmlParserCtxt*>(context));
}

bool IsBlank(std::string_view text) {
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return false;
  return true;
}

// Most names and texts of a file are ASCII, which CP932 holds as it is: only the others are
// converted to find out, each once.
bool FitsCp932(const std::string& utf8, Reading& reading) {
  const bool ascii = std::all_of(utf8.begin(), utf8.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii || reading.fitting.count(utf8) > 0) return true;
  if (!Utf8ToCp932(utf8)) return false;
  if (utf8.size() <= kMaxRememberedBytes) reading.fitting.insert(utf8);
  return true;
}

bool AddText(void* context, std::size_t bytes) {
  Reading& reading = ReadingOf(context);
  reading.textBytes += bytes;
  if (reading.textBytes <= kMostXMLTextBytes) return true;
  Fail(context, Format(_("%d 行目で文字が上限の %s を超えました"), Line(reading),
                       ByteCapText(kMostXMLTextBytes).c_str()));
  return false;
}

// Counts a node of the tree; false (with the reason set) past the cap.
bool CountNode(void* context) {
  Reading& reading = ReadingOf(context);
  if (++reading.nodes > kMostXMLNodes) {
    Fail(context, Format(_("%d 行目で XML のノード (要素、文字、コメント) が上限の %zu 個を超えました"),
                         Line(reading), kMostXMLNodes));
    return false;
  }
  if (!reading.openCounts.empty()) ++reading.childCounts[reading.openCounts.back()];
  return true;
}

// A node that is not an element: counted by the first reading, placed by the second.
void KeepLeaf(void* context, std::string name, std::string text, int line) {
  Reading& reading = ReadingOf(context);
  if (!reading.building) {
    CountNode(context);
    return;
  }
  if (!FitsCp932(name, reading)) {
    Fail(context, CharacterNotInCp932Text(line, name));
    return;
  }
  if (!FitsCp932(text, reading)) {
    Fail(context, CharacterNotInCp932Text(line, text));
    return;
  }
  if (reading.open.empty()) return;
  auto node = std::make_shared<XMLNodes>(std::move(name), std::move(text));
  node->line = line;
  reading.open.back().children.push_back(std::move(node));
}

// Whitespace-only text between elements is dropped; CDATA is kept as written.
void EndRun(void* context) {
  Reading& reading = ReadingOf(context);
  if (!reading.inRun) return;
  reading.inRun = false;
  std::string text = std::move(reading.run);
  reading.run.clear();
  if (!reading.runIsCdata && !reading.runHasInk) return;
  KeepLeaf(context, reading.runIsCdata ? "#cdata-section" : "#text", std::move(text), reading.runLine);
}

void AddToRun(void* context, const xmlChar* text, int length, bool cdata) {
  Reading& reading = ReadingOf(context);
  if (!Going(context) || reading.depth == 0) return;
  if (reading.inRun && reading.runIsCdata != cdata) EndRun(context);
  if (!AddText(context, static_cast<std::size_t>(length))) return;
  if (!reading.inRun) {
    reading.runLine = Line(reading);
    reading.runHasInk = false;
  }
  reading.inRun = true;
  reading.runIsCdata = cdata;
  const std::string_view piece(reinterpret_cast<const char*>(text), static_cast<std::size_t>(length));
  reading.runHasInk = reading.runHasInk || !IsBlank(piece);
  if (reading.building) reading.run.append(piece);
}

void OnCharacters(void* context, const xmlChar* text, int length) {
  AddToRun(context, text, length, false);
}

void OnCdata(void* context, const xmlChar* text, int length) {
  AddToRun(context, text, length, true);
}

std::string Utf8Of(const xmlChar* s) { return s ? reinterpret_cast<const char*>(s) : ""; }

void OnStartElement(void* context, const xmlChar* localName, const xmlChar* prefix,
                    const xmlChar*, int, const xmlChar**, int, int, const xmlChar**) {
  Reading& reading = ReadingOf(context);
  if (!Going(context)) return;
  EndRun(context);
  if (!Going(context)) return;
  std::string name = prefix ? Utf8Of(prefix) + ":" + Utf8Of(localName) : Utf8Of(localName);
  ++reading.depth;
  if (!reading.building) {
    if (!CountNode(context)) return;
    reading.childCounts.push_back(0);
    reading.openCounts.push_back(reading.childCounts.size() - 1);
    return;
  }
  if (!FitsCp932(name, reading)) {
    Fail(context, CharacterNotInCp932Text(Line(reading), name));
    return;
  }
  auto node = std::make_shared<XMLNodes>(std::move(name), std::string());
  node->line = Line(reading);
  std::vector<std::shared_ptr<XMLNodes>> children;
  if (reading.nextElement < reading.childCounts.size())
    children.reserve(reading.childCounts[reading.nextElement]);
  ++reading.nextElement;
  reading.open.push_back({std::move(node), std::move(children)});
}

void OnEndElement(void* context, const xmlChar*, const xmlChar*, const xmlChar*) {
  Reading& reading = ReadingOf(context);
  if (!Going(context)) return;
  EndRun(context);
  if (!Going(context)) return;
  --reading.depth;
  if (reading.depth == 0) reading.rootSeen = true;
  if (!reading.building) {
    if (!reading.openCounts.empty()) reading.openCounts.pop_back();
    return;
  }
  if (reading.open.empty()) return;
  Reading::Open done = std::move(reading.open.back());
  reading.open.pop_back();
  done.node->AppendChildren(std::move(done.children));
  if (reading.open.empty()) {
    reading.root = std::move(done.node);
  } else {
    reading.open.back().children.push_back(std::move(done.node));
  }
}

void OnComment(void* context, const xmlChar* text) {
  Reading& reading = ReadingOf(context);
  if (!Going(context) || reading.depth == 0) return;  // before or after the root, or in the DTD
  EndRun(context);
  std::string value = Utf8Of(text);
  if (Going(context) && AddText(context, value.size()))
    KeepLeaf(context, "#comment", std::move(value), Line(reading));
}

void OnProcessingInstruction(void* context, const xmlChar* target, const xmlChar* data) {
  Reading& reading = ReadingOf(context);
  if (!Going(context) || reading.depth == 0) return;
  EndRun(context);
  std::string value = Utf8Of(data);
  if (Going(context) && AddText(context, value.size()))
    KeepLeaf(context, Utf8Of(target), std::move(value), Line(reading));
}

// Sent after an internal entity's content has come as events, and for a reference whose
// content was not read: an external entity, or one never declared.
void OnReference(void* context, const xmlChar* name) {
  if (!Going(context)) return;
  const xmlEntity* entity = xmlGetDocEntity(static_cast<xmlParserCtxt*>(context)->myDoc, name);
  if (entity && entity->etype == XML_INTERNAL_GENERAL_ENTITY) return;
  Fail(context, Format(_("実体参照 &%s; はファイルの外を指しています"), Utf8Of(name).c_str()));
}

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

// One reading of the whole document; false with the reason in reading.error.
bool ReadOnce(const std::string& bytes, Reading& reading) {
  xmlParserCtxt* context = xmlCreateMemoryParserCtxt(bytes.data(), static_cast<int>(bytes.size()));
  if (!context) {
    reading.error = _("メモリが足りません");
    return false;
  }
  // No XML_PARSE_NOENT, DTDLOAD or HUGE: external entities stay unread and libxml2's entity
  // amplification limits apply.
  xmlCtxtUseOptions(context, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  xmlSAXHandler* sax = context->sax;
  sax->startElement = nullptr;
  sax->endElement = nullptr;
  sax->startElementNs = OnStartElement;
  sax->endElementNs = OnEndElement;
  sax->characters = OnCharacters;
  sax->ignorableWhitespace = OnCharacters;
  sax->cdataBlock = OnCdata;
  sax->comment = OnComment;
  sax->processingInstruction = OnProcessingInstruction;
  sax->reference = OnReference;
  context->_private = &reading;
  reading.document = context;

  xmlGenericErrorFunc savedHandler = xmlGenericError;
  void* savedContext = xmlGenericErrorContext;
  xmlSetGenericErrorFunc(nullptr, Silent);
  xmlParseDocument(context);
  xmlSetGenericErrorFunc(savedContext, savedHandler);

  if (reading.error.empty()) {
    if (!context->wellFormed)
      reading.error = LastErrorText(context);
    else if (!reading.rootSeen)
      reading.error = _("ルート要素がありません");
  }
  reading.document = nullptr;
  if (context->myDoc) xmlFreeDoc(context->myDoc);
  context->myDoc = nullptr;
  xmlFreeParserCtxt(context);
  return reading.error.empty();
}

}  // namespace

Result<std::shared_ptr<XMLNodes>> ReadXMLTree(const std::string& bytes) {
  Reading reading;
  if (!ReadOnce(bytes, reading)) return Problem{reading.error};
  Reading building;
  building.building = true;
  building.childCounts = std::move(reading.childCounts);
  if (!ReadOnce(bytes, building)) return Problem{building.error};
  if (!building.root) return Problem{_("ルート要素がありません")};
  return building.root;
}
