// The 16-colour palette of the colour settings and the glyph table of the wheels.

#include <gtest/gtest.h>

#include <set>

#include "common/GlyphTable.h"
#include "common/Palette.h"

namespace {

TEST(PaletteTest, ColourNumbersAndOutOfRangeSettings) {
  // 0x00BBGGRR: 1 is navy blue, 4 maroon, 9 bright blue, 12 bright red.
  const struct {
    double setting;
    std::uint32_t colour;
  } cases[] = {{0, 0x000000},  {1, 0x800000},  {2, 0x008000},   {3, 0x808000},  {4, 0x000080},  {5, 0x800080},
               {6, 0x008080},  {7, 0xC0C0C0},  {8, 0x808080},   {9, 0xFF0000},  {10, 0x00FF00}, {11, 0xFFFF00},
               {12, 0x0000FF}, {13, 0xFF00FF}, {14, 0x00FFFF},  {15, 0xFFFFFF}, {16, 0x000000}, {17, 0x800000},
               {-1, 0xFFFFFF}, {-16, 0x000000}, {0.5, 0x000000}, {1.5, 0x008000}, {2.5, 0x008000}, {14.6, 0xFFFFFF}};
  for (const auto& c : cases) EXPECT_EQ(common::PaletteColor(c.setting), c.colour) << c.setting;
  // -17 + 2 * 16 = 15; the % operator alone would leave -1, which is no index.
  EXPECT_EQ(common::PaletteIndex(-17), 15);
}

TEST(GlyphTableTest, CodesMapToTheirSymbolsAndOtherBytesStayVisible) {
  EXPECT_EQ(common::GlyphUtf8(common::BodyGlyphCode(1)), "\u2609");
  EXPECT_EQ(common::GlyphUtf8(common::SignGlyphCode(12)), "\u2653");
  EXPECT_EQ(common::GlyphUtf8(common::AspectGlyphCode(6)), "\u260D");
  EXPECT_EQ(common::GlyphUtf8(common::kRetrogradeGlyphCode), "\u211E");
  EXPECT_EQ(common::GlyphUtf8(common::BodyGlyphCode(14)), "AC");
  EXPECT_EQ(common::GlyphUtf8(common::kContraParallelGlyphCode), "#");
  EXPECT_EQ(common::GlyphTextToUtf8("\xE0" "05"), "\u260905");
  EXPECT_EQ(common::GlyphTextToUtf8("\xE9"), "\u263D") << "233 is the Moon";
  EXPECT_EQ(common::GlyphTextToUtf8("\x9F"), "\uFFFD") << "an unmapped code shows as such, never as a letter";
  std::set<int> codes;
  // insert gives false for a code already in the set, so two entries sharing a code fail here.
  for (const auto& e : common::GlyphEntries()) EXPECT_TRUE(codes.insert(e.code).second) << e.code;
  for (int b = 1; b <= 15; ++b) EXPECT_TRUE(codes.count(common::BodyGlyphCode(b))) << b;
  for (int s = 1; s <= 12; ++s) EXPECT_TRUE(codes.count(common::SignGlyphCode(s))) << s;
  for (int k = 2; k <= 17; ++k) EXPECT_TRUE(codes.count(common::AspectGlyphCode(k))) << k;
  // For body 15 only the shrinking is held, not its amount.
  EXPECT_LT(common::GlyphSizeFactor(common::BodyGlyphCode(15)), 1.0);
  EXPECT_EQ(common::GlyphSizeFactor(common::BodyGlyphCode(13)), 1.0);
}

}  // namespace
