#include "common/PageFollower.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "common/TextFile.h"
#include "support/TestSupport.h"

namespace common {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadFileBytes;
using testing_support::TempFolder;

void WriteFileBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A page followed while it grows, its lines appended and told in uneven steps (some
// past a piece, some not), then its last lines given with the finish: the file and
// the text are JoinCrLf's, made in the room of the text given, and the file it
// replaced was whole until the rename. A follower ended before its finish leaves the
// old file whole and no scratch file; one whose file cannot be made still joins the
// page for its window.
TEST(PageFollowerTest, APageFollowedAsItGrowsGivesTheFileAndTheTextOfTheWholePage) {
  TempFolder folder;
  const fs::path& root = folder.path();
  auto FolderEntries = [&root] {
    std::vector<fs::path> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(root)) entries.push_back(entry.path());
    return entries;
  };
  const fs::path page = root / "LASTPAGE.TXT";
  auto line = [](std::size_t k) { return std::string(k % 300, static_cast<char>('a' + k % 26)); };
  std::vector<std::string> lines;
  lines.reserve(40000);
  std::string room;
  room.reserve(std::size_t{16} << 20);
  const char* roomData = room.data();
  {
    WriteFileBytes(page, "old page\r\n");
    PageFollower follower(lines, std::move(room), page);
    std::mt19937 random(3);
    while (lines.size() < 30000) {
      const std::size_t more = 1 + random() % 3000;
      for (std::size_t k = 0; k < more; ++k) lines.push_back(line(lines.size()));
      follower.Tell(lines.size());
      EXPECT_EQ(ReadFileBytes(page), "old page\r\n") << "the old page stands until the finish";
    }
    for (int k = 0; k < 7; ++k) lines.push_back(line(lines.size()));
    std::string text = "what the window showed before";
    ASSERT_TRUE(follower.Finish(lines.size(), text));
    EXPECT_TRUE(text == JoinCrLf(lines));
    EXPECT_EQ(text.data(), roomData) << "the page is joined in the room it was given";
    EXPECT_TRUE(ReadFileBytes(page) == text);
    EXPECT_EQ(FolderEntries(), std::vector<fs::path>{page}) << "no scratch file is left";
  }

  // Ended before its finish: at once, or while it waits for more lines.
  for (std::size_t told : {std::size_t{0}, std::size_t{5000}}) {
    SCOPED_TRACE(told);
    WriteFileBytes(page, "old page\r\n");
    {
      PageFollower follower(lines, "", page);
      follower.Tell(told);
    }
    EXPECT_EQ(ReadFileBytes(page), "old page\r\n");
    EXPECT_EQ(FolderEntries(), std::vector<fs::path>{page}) << "no scratch file is left";
  }

  // No file can be made there: false, and the text is the page all the same.
  PageFollower follower(lines, "", root / "NO-SUCH-FOLDER" / "LASTPAGE.TXT");
  follower.Tell(lines.size() / 2);
  std::string text;
  EXPECT_FALSE(follower.Finish(lines.size(), text));
  EXPECT_TRUE(text == JoinCrLf(lines));
}

}  // namespace
}  // namespace common
