// Feeds any bytes to the config.txt reader as if they were the file, then checks the values as
// start-up does. The reader must give six values and CheckConfigValues a verdict, whatever the bytes.
#include <cstdint>
#include <string>

#include "app/config_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<int> values = ReadConfigText(bytes);
  if (values.size() != 6) __builtin_trap();
  (void)CheckConfigValues(values);
  return 0;
}
