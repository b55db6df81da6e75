#pragma once
// A picture in the 16 colours of the palette, encoded as a GIF file's bytes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace common {

// width x height pixels in the window model's colour form (0x00BBGGRR), rows from the
// top. A pixel whose colour is not one
// of the palette's takes the nearest palette colour. Nothing when the encoder fails.
std::optional<std::string> EncodePaletteGif(int width, int height, const std::vector<std::uint32_t>& pixels);

}  // namespace common
