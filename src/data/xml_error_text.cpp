/*
 * Turns the facts of an XML parse error into one translated line with its position. XMLErrorText
 * puts line and column before the text that Reason picks by libxml2's error code. The raw reason
 * is kept apart from this: it is stored and read back through its own two functions, separately
 * for each thread.
 */
#include "data/xml_error_text.h"

#include <libxml/xmlerror.h>

#include "i18n/format.h"
#include "i18n/translate.h"

namespace {

thread_local std::string g_lastRaw;

// The bytes libxml2 lists after "Bytes: " when a character does not decode.
std::string BytesIn(const std::string& text) {
  // From "Bytes: 0x83 0x5C" and a line break this gives "0x83 0x5C"; without the marker the result
  // is empty.
  const std::size_t at = text.find("Bytes:");
  if (at == std::string::npos) return "";
  std::string bytes = text.substr(at + 6);
  while (!bytes.empty() && (bytes.front() == ' ')) bytes.erase(bytes.begin());
  while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == ' ')) bytes.pop_back();
  return bytes;
}

std::string Reason(const XMLErrorFacts& f) {
  const char* first = f.first.c_str();
  const char* second = f.second.c_str();
  switch (f.code) {
    case XML_ERR_TAG_NOT_FINISHED:
      return Format(_("<%s> (%d 行目) が閉じないうちにファイルが終わっています"), first, f.otherLine);
    case XML_ERR_TAG_NAME_MISMATCH:
      // The arguments do not follow the order of the facts: for <a> closed by </b>, first is "a"
      // and second is "b".
      return Format(_("終了タグ </%s> が %d 行目の開始タグ <%s> と合っていません"), second,
                    f.otherLine, first);
    case XML_ERR_UNDECLARED_ENTITY:
    case XML_WAR_UNDECLARED_ENTITY:
      return Format(_("実体参照 &%s; は定義されていません (& そのものは &amp; と書きます)"), first);
    case XML_ERR_INVALID_CHAR:
    case XML_ERR_INVALID_ENCODING:
    case XML_I18N_CONV_FAILED: {
      std::string bytes = BytesIn(f.raw);
      if (bytes.empty()) bytes = BytesIn(f.first);
      // XML_ERR_INVALID_CHAR can mean undecodable bytes or a character XML forbids; the raw
      // wording or a byte list marks the former. The other two codes always get the encoding
      // message, with "?" when no bytes are listed.
      if (f.raw.find("not proper UTF-8") != std::string::npos || f.code != XML_ERR_INVALID_CHAR ||
          !bytes.empty())
        return Format(_("宣言された文字コードで読めないバイトがあります (%s)。宣言どおりの文字コードで保存してください"),
                      bytes.empty() ? "?" : bytes.c_str());
      return _("XML に使えない文字があります");
    }
    case XML_ERR_UNSUPPORTED_ENCODING:
      return Format(_("文字コード %s には対応していません"), first);
    case XML_ERR_DOCUMENT_END:
      return _("ルート要素の後にまだ内容があります");
    case XML_ERR_DOCUMENT_EMPTY:
      return _("要素がありません");
    case XML_ERR_GT_REQUIRED:
      return _("開始タグが > で閉じていません");
    default:
      return Format(_("XML の形が正しくありません (libxml2 のエラー %d)"), f.code);
  }
}

}  // namespace

std::string XMLErrorText(const XMLErrorFacts& facts) {
  return Format(_("%d 行 %d 桁: %s"), facts.line, facts.column, Reason(facts).c_str());
}

// The reference is to this thread's own string, so the next SetLastXMLRawReason on the thread
// changes it; copy it to keep it.
const std::string& LastXMLRawReason() { return g_lastRaw; }

void SetLastXMLRawReason(std::string raw) { g_lastRaw = std::move(raw); }
