#pragma once
// The benchmark programs' own option: "--full" adds the full-size cases. It is taken
// out of the arguments before Google Benchmark reads the rest.

#include <cstring>
#include <vector>

// The arguments without "--full"; full tells whether it was given.
inline std::vector<char*> ArgumentsWithoutFull(int argc, char** argv, bool& full) {
  std::vector<char*> args;
  full = false;
  for (int k = 0; k < argc; ++k) {
    if (std::strcmp(argv[k], "--full") == 0) {
      full = true;
    } else {
      args.push_back(argv[k]);
    }
  }
  return args;
}
