#pragma once
// What the benchmarks share: a program folder of their own (the shipped files and a
// REPORTS folder in a new folder under the system's temporary folder, removed with
// the object), and a birth typed into an input window's boxes.

#include <filesystem>
#include <random>
#include <string>

#include "people/InputWindows.h"

class BenchFolder {
 public:
  explicit BenchFolder(const std::string& prefix) {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() / (prefix + std::to_string(random()));
    std::filesystem::create_directories(path_ / "REPORTS");
    for (const auto& entry : std::filesystem::directory_iterator(PROGRAM_DATA_DIR)) {
      std::filesystem::copy(entry.path(), path_ / entry.path().filename(),
                            std::filesystem::copy_options::overwrite_existing);
    }
  }
  ~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A birth in the North typed into one window's boxes, as a user's typing would end.
inline void TypeBirth(const people::BirthDataControls& c, const char* month, const char* day, const char* year,
                      const char* hour, const char* minute, bool am, const char* zone, const char* longDeg,
                      const char* longMin, bool east, const char* latDeg, const char* latMin) {
  c.month.SetText(month);
  c.day.SetText(day);
  c.year.SetText(year);
  c.hour.SetText(hour);
  c.minute.SetText(minute);
  (am ? c.am : c.pm).SetValue(true);
  (east ? c.east : c.west).SetValue(true);
  c.zone.SetText(zone);
  c.longDeg.SetText(longDeg);
  c.longMin.SetText(longMin);
  c.latDeg.SetText(latDeg);
  c.latMin.SetText(latMin);
  c.north.SetValue(true);
}
