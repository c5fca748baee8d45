// --record: the input of a run written as an input script, line by line as it arrives, so that
// the same seed and the script replay the game exactly. Each line is flushed: a run that ends
// badly still leaves everything up to its last frame.
#include <cstdarg>
#include <cstdio>

#include "i18n/format.h"
#include "i18n/translate.h"
#include "platform/platform_internal.h"

namespace {

std::FILE* g_record = nullptr;

}  // namespace

bool OpenRecording() {
  const PlatformOptions& options = g_platform.options;
  if (options.recordPath.empty()) return true;
  g_record = std::fopen(options.recordPath.c_str(), "w");
  if (!g_record) {
    ReportProblem(Format(_("入力の記録 %s を書き出せません"), options.recordPath.c_str()));
    return false;
  }
  std::fputs(options.recordHeader.c_str(), g_record);
  std::fflush(g_record);
  return true;
}

void CloseRecording() {
  if (g_record) std::fclose(g_record);
  g_record = nullptr;
}

bool Recording() { return g_record != nullptr; }

void WriteRecordLine(const char* format, ...) {
  if (!g_record) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(g_record, format, args);
  va_end(args);
  std::fputc('\n', g_record);
  std::fflush(g_record);
}
