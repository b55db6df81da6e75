/*
 * Applies a held slot's range on writing, so operator[] can return values without consulting the
 * slot table.
 */
#include "common/OptionValues.h"

#include "common/OptionBounds.h"
#include "common/OptionSlots.h"

namespace common {

void OptionValues::Set(int k, float value) {
  // Guards the cast below, which would turn k = -1 into a huge index.
  if (k < 1 || k >= kOptionSlotCount) return;
  const Slot::Entry* entry = Slot::EntryOf(k);
  if (entry != nullptr && entry->heldWhenRead) {
    value = static_cast<float>(BoundedOptionValue(value, entry->range.low, entry->range.high));
  }
  slot_[static_cast<std::size_t>(k)] = value;
}

}  // namespace common
