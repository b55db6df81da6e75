/*
 * Translates one-byte glyph codes into UTF-8 text and a relative drawing size, both looked up in
 * one constant table. The table is built on first use and shared by the lookups, which scan it by
 * code. Text conversion goes byte by byte through the single-code lookup and decides itself what
 * an unmapped byte becomes.
 */
#include "common/GlyphTable.h"

#include <algorithm>

namespace common {

const std::vector<GlyphEntry>& GlyphEntries() {
  // The codes run 156, 161 to 177, 192 to 203 and 224 to 238, so each fits an unsigned char and
  // none collides with ASCII. The last field marks letters standing in for a symbol, which the
  // size factor depends on.
  static const std::vector<GlyphEntry> kEntries = {
      {kRetrogradeGlyphCode, "\u211E", false},  // prescription take: the retrograde mark
      {AspectGlyphCode(2), "\u260C", false},    // conjunction
      {AspectGlyphCode(3), "\u26B9", false},    // sextile
      {AspectGlyphCode(4), "\u25A1", false},    // square
      {AspectGlyphCode(5), "\u25B3", false},    // trine
      {AspectGlyphCode(6), "\u260D", false},    // opposition
      {AspectGlyphCode(7), "\u2225", false},    // parallel
      {AspectGlyphCode(8), "\u26BA", false},    // semi-sextile
      {AspectGlyphCode(9), "\u2220", false},    // semi-square
      {AspectGlyphCode(10), "\u26BC", false},   // sesquisquare
      {AspectGlyphCode(11), "\u26BB", false},   // quincunx
      {AspectGlyphCode(12), "sQ", true},        // semi-quintile
      {AspectGlyphCode(13), "N", true},         // nonagen
      {AspectGlyphCode(14), "Q", true},         // quintile
      {AspectGlyphCode(15), "Tr", true},        // trecile
      {AspectGlyphCode(16), "bQ", true},        // bi-quintile
      {AspectGlyphCode(17), "S7", true},        // septile
      {kContraParallelGlyphCode, "#", true},    // contra-parallel
      {SignGlyphCode(1), "\u2648", false},      // Aries ... Pisces
      {SignGlyphCode(2), "\u2649", false},
      {SignGlyphCode(3), "\u264A", false},
      {SignGlyphCode(4), "\u264B", false},
      {SignGlyphCode(5), "\u264C", false},
      {SignGlyphCode(6), "\u264D", false},
      {SignGlyphCode(7), "\u264E", false},
      {SignGlyphCode(8), "\u264F", false},
      {SignGlyphCode(9), "\u2650", false},
      {SignGlyphCode(10), "\u2651", false},
      {SignGlyphCode(11), "\u2652", false},
      {SignGlyphCode(12), "\u2653", false},
      {BodyGlyphCode(1), "\u2609", false},   // Sun
      {BodyGlyphCode(2), "\u263F", false},   // Mercury
      {BodyGlyphCode(3), "\u2640", false},   // Venus
      {BodyGlyphCode(4), "\u2642", false},   // Mars
      {BodyGlyphCode(5), "\u2643", false},   // Jupiter
      {BodyGlyphCode(6), "\u2644", false},   // Saturn
      {BodyGlyphCode(7), "\u2645", false},   // Uranus
      {BodyGlyphCode(8), "\u2646", false},   // Neptune
      {BodyGlyphCode(9), "\u2647", false},   // Pluto
      {BodyGlyphCode(10), "\u263D", false},  // Moon
      {BodyGlyphCode(11), "\u260A", false},  // North Node
      {BodyGlyphCode(12), "\u260B", false},  // South Node
      {BodyGlyphCode(13), "\u26B7", false},  // Chiron
      {BodyGlyphCode(14), "AC", true},       // Ascendant
      {BodyGlyphCode(15), "MC", true},       // MC
  };
  return kEntries;
}

// The view points into a string literal, so it stays valid for the whole run. An empty result
// means unmapped, as no entry has an empty text.
std::string_view GlyphUtf8(unsigned char code) {
  const auto& entries = GlyphEntries();
  auto it = std::find_if(entries.begin(), entries.end(), [code](const GlyphEntry& e) { return e.code == code; });
  return it == entries.end() ? std::string_view() : std::string_view(it->utf8);
}

// Compares the contents exactly, including case: "symbola" does not match.
bool IsGlyphFace(std::string_view face) { return face == kGlyphFace || face == kListGlyphFace; }

double GlyphSizeFactor(unsigned char code) {
  // The glyph face's conjunction is 8 pixels high at 12 points, its square 11.
  if (code == AspectGlyphCode(2)) return 1.4;
  // size() counts bytes, not characters: a symbol such as U+2648 takes three. The isText test
  // below therefore has to come with the length test, or every symbol would shrink. "sQ" gets 0.7,
  // while the single letter "Q" and an unmapped code get 1.0.
  std::string_view text = GlyphUtf8(code);
  const auto& entries = GlyphEntries();
  auto it = std::find_if(entries.begin(), entries.end(), [code](const GlyphEntry& e) { return e.code == code; });
  if (it == entries.end() || !it->isText || text.size() < 2) return 1.0;
  return 0.7;
}

std::string GlyphTextToUtf8(std::string_view codes) {
  std::string out;
  for (char c : codes) {
    // Where char is signed, byte 224 would read as -32 and pass the ASCII test below; the cast
    // keeps it 224.
    auto byte = static_cast<unsigned char>(c);
    std::string_view mapped = GlyphUtf8(byte);
    // The bytes 224, '5', 250 come out as U+2609, "5" and U+FFFD: mapped, kept as ASCII, and
    // replaced.
    if (!mapped.empty()) {
      out += mapped;
    } else if (byte < 128) {
      out += c;
    } else {
      out += "\uFFFD";
    }
  }
  return out;
}

}  // namespace common
