#pragma once
// The numbered settings of the options file: slots 0..244 (slot 0 stays empty),
// single precision, slot k from line k of the file.

#include <array>
#include <cstddef>

namespace common {

inline constexpr int kOptionSlotCount = 245;

struct OptionValues {
  std::array<float, kOptionSlotCount> slot{};
  float operator[](int k) const {
    return k >= 0 && k < kOptionSlotCount ? slot[static_cast<size_t>(k)] : 0.0f;
  }
};

}  // namespace common
