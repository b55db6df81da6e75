#pragma once
// The numbered settings of the options file: slots 0..244 (slot 0 stays empty),
// single precision, slot k from line k of the file.

#include <array>
#include <cstddef>

namespace common {

inline constexpr int kOptionSlotCount = 245;

class OptionValues {
 public:
  // The value of a slot (by its Slot:: name); 0 for a slot outside 0..244.
  float operator[](int k) const {
    return k >= 0 && k < kOptionSlotCount ? slot_[static_cast<std::size_t>(k)] : 0.0f;
  }
  // Stores a slot's value as the options file's reading keeps it: as given, except in
  // a slot that the slot table marks held, which keeps the value within the slot's
  // range (a value that is no number counts as 0). Slots outside 1..244 are left alone.
  void Set(int k, float value);

 private:
  std::array<float, kOptionSlotCount> slot_{};
};

}  // namespace common
