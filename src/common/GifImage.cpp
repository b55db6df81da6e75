/*
 * Maps each pixel to an index into the 16 palette colours and has giflib encode the indices row by
 * row into a string in memory. The library reaches that string through its UserData pointer and
 * the write callback. The colour map goes out with the screen description, then the image
 * description, then the rows from the top. One flag gathers failures, so a partial encoding is not
 * returned.
 */
#include "common/GifImage.h"

#include <gif_lib.h>

#include <array>
#include <cstddef>
#include <memory>

#include "common/Palette.h"

namespace common {

namespace {

constexpr int kColours = 16;

// Red is the low byte: 0x00102030 gives red 48, green 32 and blue 16.
int Red(std::uint32_t c) { return static_cast<int>(c & 0xFF); }
int Green(std::uint32_t c) { return static_cast<int>((c >> 8) & 0xFF); }
int Blue(std::uint32_t c) { return static_cast<int>((c >> 16) & 0xFF); }

// Compares squared distances, so differences of 3 in red and 4 in green count 9 + 16 = 25. On a
// tie the lower index stays, and an exact match ends the search at once.
GifByteType NearestEntry(std::uint32_t colour, const std::array<std::uint32_t, kColours>& palette) {
  int best = 0;
  long bestDistance = -1;
  for (int k = 0; k < kColours; ++k) {
    std::uint32_t p = palette[static_cast<std::size_t>(k)];
    if (p == colour) return static_cast<GifByteType>(k);
    long dr = Red(p) - Red(colour), dg = Green(p) - Green(colour), db = Blue(p) - Blue(colour);
    long distance = dr * dr + dg * dg + db * db;
    if (bestDistance < 0 || distance < bestDistance) {
      bestDistance = distance;
      best = k;
    }
  }
  return static_cast<GifByteType>(best);
}

// giflib takes a returned count other than length as a failed write.
int AppendBytes(GifFileType* gif, const GifByteType* bytes, int length) {
  static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes),
                                                   static_cast<std::size_t>(length));
  return length;
}

struct GifCloser {
  void operator()(GifFileType* gif) const {
    int error = 0;
    EGifCloseFile(gif, &error);
  }
};

}  // namespace

std::optional<std::string> EncodePaletteGif(int width, int height, const std::vector<std::uint32_t>& pixels) {
  // The factors are widened before multiplying, so a large picture does not overflow int; the row
  // loop's indexing relies on this match.
  if (width <= 0 || height <= 0 ||
      pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    return std::nullopt;
  std::array<std::uint32_t, kColours> palette{};
  std::array<GifColorType, kColours> entries{};
  for (int k = 0; k < kColours; ++k) {
    palette[static_cast<std::size_t>(k)] = PaletteColor(k);
    entries[static_cast<std::size_t>(k)] = {static_cast<GifByteType>(Red(palette[static_cast<std::size_t>(k)])),
                                            static_cast<GifByteType>(Green(palette[static_cast<std::size_t>(k)])),
                                            static_cast<GifByteType>(Blue(palette[static_cast<std::size_t>(k)]))};
  }
  // Declared before gif and so destroyed after it: on an early return the closer may still write
  // here.
  std::string bytes;
  int error = 0;
  std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&bytes, AppendBytes, &error));
  if (!gif) return std::nullopt;
  ColorMapObject* map = GifMakeMapObject(kColours, entries.data());
  if (map == nullptr) return std::nullopt;
  bool ok = EGifPutScreenDesc(gif.get(), width, height, 4, 0, map) == GIF_OK &&
            EGifPutImageDesc(gif.get(), 0, 0, width, height, false, nullptr) == GIF_OK;
  std::vector<GifByteType> row(static_cast<std::size_t>(width));
  for (int y = 0; ok && y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      row[static_cast<std::size_t>(x)] =
          NearestEntry(pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)],
                       palette);
    }
    ok = EGifPutLine(gif.get(), row.data(), width) == GIF_OK;
  }
  // Reached after a failed row too, since the loop ends through ok instead of returning.
  GifFreeMapObject(map);
  // Closing writes the trailer; the bytes are complete only after it.
  GifFileType* raw = gif.release();
  if (EGifCloseFile(raw, &error) != GIF_OK) ok = false;
  if (!ok) return std::nullopt;
  return bytes;
}

}  // namespace common
