#pragma once
// The astrological glyphs of the wheels and the aspect list. The drawing code names
// each symbol by its one-byte glyph code (body n at 223 + n, sign s at 191 + s,
// aspect code k at 159 + k, contra-parallel 177, retrograde 156) and draws it in the
// glyph face; this table says which character of that face shows the code. Symbols
// that have no character of their own are given a short text.
//
// The table applies to text drawn in the glyph face only: legends, names and
// addresses are drawn in ordinary faces, where the same byte values are the code
// page's letters ("José" keeps its é).

#include <string>
#include <string_view>
#include <vector>

namespace common {

// The face the glyph operations draw in (Debian's fonts-symbola).
inline constexpr const char* kGlyphFace = "Symbola";
// The face of the aspect list, a plain text box with one font: one whose conjunction
// is as tall as its square and trine (the glyph face's conjunction is half their
// size). The symbols it lacks are taken from the glyph face.
inline constexpr const char* kListGlyphFace = "DejaVu Sans";

// Whether the glyph table applies to text drawn in a face.
bool IsGlyphFace(std::string_view face);

// The glyph codes.
constexpr int BodyGlyphCode(int body) { return 223 + body; }
constexpr int SignGlyphCode(int sign) { return 191 + sign; }
constexpr int AspectGlyphCode(int aspectCode) { return 159 + aspectCode; }
inline constexpr int kContraParallelGlyphCode = 177;
inline constexpr int kRetrogradeGlyphCode = 156;

struct GlyphEntry {
  int code;
  const char* utf8;  // what the glyph face draws for it
  bool isText;       // a short text standing in for a symbol Unicode lacks
};

// The type size, as a share of the glyph size, at which a code is drawn where every
// symbol has its own size (the wheel and the printed grid): two-letter stand-ins are
// drawn smaller so that they take no more room than a symbol, and the conjunction,
// which the glyph face draws at half the size of the other aspects, larger.
double GlyphSizeFactor(unsigned char code);

// Every code the table maps, in code order.
const std::vector<GlyphEntry>& GlyphEntries();

// The UTF-8 text drawn for one glyph code; empty for a code the table does not map.
std::string_view GlyphUtf8(unsigned char code);

// A text in glyph codes as UTF-8: mapped codes become their characters, every other
// byte below 128 (the digits, blanks) stays as it is, and an unmapped byte above 127
// becomes U+FFFD, so that it shows rather than turning into a letter.
std::string GlyphTextToUtf8(std::string_view codes);

}  // namespace common
