#pragma once
// A program folder of a benchmark's own: the shipped files and a REPORTS folder in a
// new folder under the system's temporary folder, removed with the object.

#include <filesystem>
#include <random>
#include <string>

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
