#include "chart/Ephemeris.h"

#include <string>

#include "swephexp.h"

namespace chart {

namespace {
constexpr const char* kSystemEphemerisFolder = "/usr/share/libswe/ephe";
}

void SetEphemerisPath(const std::filesystem::path& programFolder) {
  std::string path = programFolder.string() + ":" + kSystemEphemerisFolder;
  swe_set_ephe_path(path.data());
}

}  // namespace chart
