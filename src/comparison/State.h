#pragma once
// The chart comparison's share of the program-wide state.

namespace comparison {

struct State {};

}  // namespace comparison
