/*
 * Builds the sheets pixel by pixel in memory and writes them with a catalogue whose picture names,
 * tile counts and sizes must agree with them. Each picture is mostly flat colour, so a test can
 * tell from one pixel what was drawn there. Changing a size or colour here shifts what the tests
 * expect.
 */
#include "content_fixture.h"

#include <cmath>
#include <filesystem>
#include <vector>

#include "state/goods_names.h"
#include "support/test_paths.h"
#include "support/tiny_png.h"

namespace {

// Chip sheet of two 64 x 48 tiles; tile 1 is a green top-face diamond, transparent elsewhere.
void WriteChipSheet(const std::string& path) {
  std::vector<std::uint32_t> pixels(128 * 48, 0);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x) {
      const double dx = x + 0.5 - 32, dy = y + 0.5 - 16;
      // Offsets run from pixel centres, which keeps the diamond symmetric: row 0 fills only x 31
      // and 32, row 15 fills x 1 to 62. Adding 64 moves it into the right-hand tile.
      if (std::abs(dx) / 32 + std::abs(dy) / 16 <= 1.0) pixels[y * 128 + 64 + x] = kGreen;
    }
  WriteTinyPng(path, 128, 48, pixels);
}

// Pixel-colour halves of two-tile sheets.
void WriteTwoTiles(const std::string& path, int tileWidth, int height, std::uint32_t left,
                   std::uint32_t right) {
  std::vector<std::uint32_t> pixels(2 * tileWidth * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < 2 * tileWidth; ++x) pixels[y * 2 * tileWidth + x] = x < tileWidth ? left : right;
  WriteTinyPng(path, 2 * tileWidth, height, pixels);
}

}  // namespace

std::string MakeContent() {
  const std::string dir = ScratchDir();
  const std::string img = dir + "/img/";
  std::filesystem::create_directories(img);
  WriteFile(dir + "/config.txt",
            "Chip_Width=64\nChip_Length=32\nChip_Height=16\nChip_Variety=2\nInfo_Variety=3\n");
  WriteChipSheet(img + "Chip.png");
  WriteSolidPng(img + "side.png", 200, 480, kSideGrey);
  WriteTwoTiles(img + "rotate.png", 20, 20, kYellow, kCyan);
  std::vector<std::uint32_t> tabs(90 * 20);
  // The column within a row, i % 90, picks the colour, giving three chips 30 pixels wide to match
  // Info_Variety=3.
  for (int i = 0; i < 90 * 20; ++i) tabs[i] = (i % 90) < 30 ? kTab0 : (i % 90) < 60 ? kTab1 : kTab2;
  WriteTinyPng(img + "infochip.png", 90, 20, tabs);
  WriteSolidPng(img + "money.png", 8, 8, kMoney);
  // The card is 8 x 8 like wood.png, so the icon just fits; a 9-pixel-wide icon draws a warning
  // from the content check.
  WriteSolidPng(img + "resourceback.png", 8, 8, kMoney);
  WriteSolidPng(img + "numchip.png", 30, 10, kMoney);
  WriteTwoTiles(img + "permevolve.png", 20, 16, kEvolveOn, kEvolveOff);
  WriteSolidPng(img + "erase.png", 24, 16, kErase);
  WriteSolidPng(img + "wood.png", 8, 8, kMoney);
  // Four 128 x 96 pictures side by side.
  WriteSolidPng(img + "house.png", 4 * 128, 96, kBuilding);
  WriteSolidPng(img + "house_s.png", 32, 32, kThumb);
  WriteFile(dir + "/resource.xml",
            std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<resources><resource><name>") +
                kGoodWood + "</name><img>wood.png</img><price>10</price></resource></resources>\n");
  // The text is plain ASCII, so its bytes suit the declared Shift_JIS.
  WriteFile(dir + "/building.xml",
            "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<buildings><building>"
            "<name>house</name><img>house.png</img><thumb>house_s.png</thumb><x>2</x><y>2</y>"
            "<buildable>1</buildable><residence>1</residence><stage>0</stage>"
            "<buildmoney>10</buildmoney><incomemoney>1</incomemoney></building></buildings>\n");
  return dir;
}

