#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <random>
#include <system_error>
#include <thread>

#include "common/PageFollower.h"
#include "common/TextFile.h"
#include "support/SaveSteps.h"
#include "support/UnprivilegedUser.h"

namespace common {
namespace {

namespace fs = std::filesystem;

// The lines joined into a text while they are written; whether the file was written.
bool JoinIntoScratchFile(const fs::path& path, const std::vector<std::string>& lines) {
  std::string text;
  return JoinCrLfIntoScratchFile(text, path, lines.begin(), lines.end());
}

// The lines followed from the start and finished at once, as a page that is shown as
// soon as it is followed; whether the file was written.
bool FollowAndFinish(const fs::path& path, std::vector<std::string> lines) {
  std::string text;
  bool written = false;
  {
    PageFollower follower(lines, "", path);
    written = follower.Finish(lines.size(), text);
  }
  return written && text == JoinCrLf(lines);
}

class TextFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device entropy;
    folder_ = fs::temp_directory_path() /
              ("textfile-test-" + std::to_string(entropy()) + std::to_string(entropy()));
    ASSERT_TRUE(fs::create_directory(folder_));
  }
  void TearDown() override {
    std::error_code error;
    fs::remove_all(folder_, error);
  }

  void WriteRaw(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
  }
  std::string ReadRaw(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::vector<fs::path> FolderEntries() {
    std::vector<fs::path> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) entries.push_back(entry.path());
    return entries;
  }

  fs::path folder_;
};

TEST_F(TextFileTest, ReadsLinesEndedByCrLfLfOrCr) {
  const struct {
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      // CR LF
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},
      {"\r\n", {""}},
      {"\r\n\r\n", {"", ""}},
      {"a\r\n\r\nb\r\n", {"a", "", "b"}},
      // LF
      {"a\nb\n", {"a", "b"}},
      {"\n\n", {"", ""}},
      // CR alone
      {"a\rb\r", {"a", "b"}},
      {"a\rb\rc", {"a", "b", "c"}},
      {"a\r", {"a"}},
      {"\r", {""}},
      {"\r\r", {"", ""}},
      {"a\r\rb\r", {"a", "", "b"}},
      // mixed: a CR just before an LF belongs to that line end, any other CR ends a line
      {"a\nb\r\nc", {"a", "b", "c"}},
      {"a\rb\r\nc\nd", {"a", "b", "c", "d"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {"a\r\n\rb\n", {"a", "", "b"}},
      {"M\xFCller,\"x, y\"\r\n", {"M\xFCller,\"x, y\""}},
      {std::string("a\0b\r\n", 5), {std::string("a\0b", 3)}},
  };
  const fs::path path = folder_ / "LINES.TXT";
  for (const auto& c : cases) {
    EXPECT_EQ(SplitTextLines(c.bytes), c.lines) << testing::PrintToString(c.bytes);
    WriteRaw(path, c.bytes);
    std::optional<std::vector<std::string>> lines = ReadTextLines(path);
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(*lines, c.lines) << testing::PrintToString(c.bytes);
  }
}

TEST_F(TextFileTest, ReadingFailsWhenTheFileCannotBeRead) {
  EXPECT_FALSE(ReadTextLines(folder_ / "MISSING.TXT").has_value());
  EXPECT_FALSE(ReadTextLines(folder_).has_value());
}

// Nothing in a data file's place makes the read wait: only a regular file, or a link
// to one, is read; a named pipe without a writer, a device, a folder or a link to one
// of them is refused at once, as a file that cannot be read.
TEST_F(TextFileTest, OnlyARegularFileOrALinkToOneIsRead) {
  WriteRaw(folder_ / "REAL.TXT", "real\r\n");
  ASSERT_EQ(::mkfifo((folder_ / "NAMES.FIL").c_str(), 0600), 0);
  fs::create_symlink(folder_ / "REAL.TXT", folder_ / "LINK.TXT");
  fs::create_symlink(folder_ / "NAMES.FIL", folder_ / "PIPELINK.FIL");
  fs::create_symlink("/dev/null", folder_ / "RADIUS.DAT");
  fs::create_directory(folder_ / "OPTIONS.OPT");
  const struct {
    const char* name;
    std::optional<std::string> read;
  } cases[] = {
      {"REAL.TXT", "real\r\n"},       {"LINK.TXT", "real\r\n"},     {"NAMES.FIL", std::nullopt},
      {"PIPELINK.FIL", std::nullopt}, {"RADIUS.DAT", std::nullopt}, {"OPTIONS.OPT", std::nullopt},
  };
  for (const auto& c : cases) {
    const fs::path path = folder_ / c.name;
    std::future<std::optional<std::string>> read =
        std::async(std::launch::async, [path] { return ReadWholeFile(path); });
    if (read.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
      ADD_FAILURE() << c.name << ": the read waits";
      // A writer that comes and goes lets the waiting read end.
      const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) ::close(writer);
      read.wait();
      continue;
    }
    EXPECT_EQ(read.get(), c.read) << c.name;
    EXPECT_EQ(ReadTextLines(path).has_value(), c.read.has_value()) << c.name;
  }
}

TEST_F(TextFileTest, WritesEveryLineWithCrLfAndReadsItBack) {
  const fs::path path = folder_ / "OUT.TXT";
  const std::vector<std::string> lines = {"first", "", "caf\xE9 3.5"};
  ASSERT_TRUE(WriteTextLines(path, lines));
  EXPECT_EQ(ReadRaw(path), "first\r\n\r\ncaf\xE9 3.5\r\n");
  EXPECT_EQ(ReadTextLines(path), lines);

  ASSERT_TRUE(WriteTextLines(path, {"x"}));
  EXPECT_EQ(ReadRaw(path), "x\r\n");
  ASSERT_TRUE(WriteTextLines(path, {}));
  EXPECT_EQ(ReadRaw(path), "");
  EXPECT_FALSE(WriteTextLines(folder_ / "NO-SUCH-FOLDER" / "OUT.TXT", lines));
}

TEST_F(TextFileTest, AtomicWriteCreatesOrReplacesAndLeavesNothingElse) {
  const fs::path path = folder_ / "NAMES.DAT";
  ASSERT_TRUE(WriteFileAtomically(path, "one\r\n"));
  EXPECT_EQ(ReadRaw(path), "one\r\n");

  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(WriteFileAtomically(path, std::string("two\0\xFF", 5)));
  EXPECT_EQ(ReadRaw(path), std::string("two\0\xFF", 5));
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(FolderEntries(), std::vector<fs::path>{path});
}

TEST_F(TextFileTest, FailedAtomicWriteLeavesNoTemporaryFile) {
  EXPECT_FALSE(WriteFileAtomically(folder_ / "NO-SUCH-FOLDER" / "NAMES.DAT", "x"));

  const fs::path taken = folder_ / "TAKEN";
  fs::create_directory(taken);
  WriteRaw(taken / "INSIDE.TXT", "keep");
  EXPECT_FALSE(WriteFileAtomically(taken, "x"));
  EXPECT_EQ(FolderEntries(), std::vector<fs::path>{taken});
  EXPECT_EQ(ReadRaw(taken / "INSIDE.TXT"), "keep");
}

// Every writer reports a target it cannot write, and leaves the folder as it was.
TEST_F(TextFileTest, EveryWriterFailsOnAMissingFolderOrAFolderAsTarget) {
  struct Writer {
    const char* name;
    std::function<bool(const fs::path&)> write;
  };
  const Writer writers[] = {
      {"WriteTextLines", [](const fs::path& p) { return WriteTextLines(p, {"line"}); }},
      {"WriteFileAtomically", [](const fs::path& p) { return bool(WriteFileAtomically(p, "line\r\n")); }},
      {"WriteProgramFileAtomically",
       [](const fs::path& p) { return bool(WriteProgramFileAtomically(p, "line\r\n")); }},
      {"WriteScratchFileAtomically",
       [](const fs::path& p) { return WriteScratchFileAtomically(p, "line\r\n"); }},
      {"WriteTextFileBytes", [](const fs::path& p) { return WriteTextFileBytes(p, "line\r\n"); }},
      {"JoinCrLfIntoScratchFile", [](const fs::path& p) { return JoinIntoScratchFile(p, {"line"}); }},
      {"PageFollower", [](const fs::path& p) { return FollowAndFinish(p, {"line"}); }},
  };
  const fs::path taken = folder_ / "TAKEN";
  fs::create_directory(taken);
  WriteRaw(taken / "INSIDE.TXT", "keep");
  const fs::path targets[] = {folder_ / "NO-SUCH-FOLDER" / "OUT.TXT", taken};
  for (const Writer& writer : writers) {
    for (const fs::path& target : targets) {
      SCOPED_TRACE(std::string(writer.name) + " to " + target.string());
      EXPECT_FALSE(writer.write(target));
      EXPECT_EQ(FolderEntries(), std::vector<fs::path>{taken});
      EXPECT_TRUE(fs::is_directory(taken));
      EXPECT_EQ(ReadRaw(taken / "INSIDE.TXT"), "keep");
    }
  }
}

// A writer of a fixed name never writes through what stands under it: a planted link
// (to a file, to a folder, or dangling) goes and its target keeps its bytes or stays
// absent, a file goes and leaves its permissions, a folder stays and the write fails.
TEST_F(TextFileTest, WritersOfAFixedNameCreateTheirFileAfreshAndNeverThroughALink) {
  struct Writer {
    const char* name;
    std::function<bool(const fs::path&)> write;
  };
  const Writer writers[] = {
      {"WriteTextLines", [](const fs::path& p) { return WriteTextLines(p, {"new"}); }},
      {"WriteTextFileBytes", [](const fs::path& p) { return WriteTextFileBytes(p, "new\r\n"); }},
      {"WriteFileToDisk", [](const fs::path& p) { return WriteFileToDisk(p, "new\r\n"); }},
      {"WriteProgramFileAtomically",
       [](const fs::path& p) { return bool(WriteProgramFileAtomically(p, "new\r\n")); }},
      {"WriteScratchFileAtomically",
       [](const fs::path& p) { return WriteScratchFileAtomically(p, "new\r\n"); }},
      {"JoinCrLfIntoScratchFile", [](const fs::path& p) { return JoinIntoScratchFile(p, {"new"}); }},
      {"PageFollower", [](const fs::path& p) { return FollowAndFinish(p, {"new"}); }},
  };
  const fs::path elsewhere = folder_ / "ELSEWHERE";
  fs::create_directory(elsewhere);
  const fs::path planted = elsewhere / "PRECIOUS.TXT";
  const fs::path absent = elsewhere / "ABSENT.TXT";
  const fs::path file = folder_ / "PRNTFILE.XXX";
  for (const Writer& writer : writers) {
    SCOPED_TRACE(writer.name);
    for (const fs::path& pointsTo : {planted, absent, elsewhere}) {
      SCOPED_TRACE("a link to " + pointsTo.string());
      if (pointsTo == planted) WriteRaw(planted, "precious\r\n");
      fs::remove(file);
      fs::create_symlink(pointsTo, file);
      ASSERT_TRUE(writer.write(file));
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
      EXPECT_EQ(ReadRaw(file), "new\r\n");
      EXPECT_EQ(ReadRaw(planted), "precious\r\n") << "the link's target is untouched";
      EXPECT_FALSE(fs::exists(fs::symlink_status(absent))) << "nothing is made where a dangling link points";
      std::vector<fs::path> inElsewhere;
      for (const fs::directory_entry& entry : fs::directory_iterator(elsewhere))
        inElsewhere.push_back(entry.path());
      EXPECT_EQ(inElsewhere, std::vector<fs::path>{planted});
    }

    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(writer.write(file));
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    fs::remove(file);
    fs::create_directory(file);
    EXPECT_FALSE(writer.write(file));
    EXPECT_TRUE(fs::is_directory(file));
    fs::remove(file);
    EXPECT_EQ(FolderEntries(), std::vector<fs::path>{elsewhere}) << "no scratch file is left";
  }
  // WriteFileToDisk takes another file's permissions when asked.
  WriteRaw(planted, "x");
  fs::permissions(planted, fs::perms::owner_read | fs::perms::group_read);
  ASSERT_TRUE(WriteFileToDisk(file, "new\r\n", planted));
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::group_read);
}

// A save of a file the user owns into a symbolic link (absolute, relative, or a chain
// of them) writes the file the link leads to, with its scratch file in that file's
// folder, and the link stays.
TEST_F(TextFileTest, AnAtomicWriteIntoALinkWritesTheFileItPointsTo) {
  struct Writer {
    const char* name;
    std::function<bool(const fs::path&, const std::string&)> write;
  };
  const Writer writers[] = {
      {"WriteFileAtomically",
       [](const fs::path& p, const std::string& s) { return bool(WriteFileAtomically(p, s)); }},
  };
  const fs::path other = folder_ / "OTHER";
  fs::create_directory(other);
  const fs::path target = other / "OPTIONS.OPT";
  const fs::path file = folder_ / "OPTIONS.OPT";
  const fs::path middle = folder_ / "MIDDLE.OPT";
  struct Links {
    const char* how;
    std::function<void()> make;
  };
  const Links links[] = {
      {"absolute", [&] { fs::create_symlink(target, file); }},
      {"relative", [&] { fs::create_symlink("OTHER/OPTIONS.OPT", file); }},
      {"a chain", [&] {
         fs::create_symlink("OTHER/OPTIONS.OPT", middle);
         fs::create_symlink(middle, file);
       }},
  };
  for (const Writer& writer : writers) {
    for (const Links& link : links) {
      SCOPED_TRACE(std::string(writer.name) + ", " + link.how);
      fs::remove(file);
      fs::remove(middle);
      WriteRaw(target, "old\r\n");
      fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
      link.make();
      const fs::path pointsTo = fs::read_symlink(file);
      ASSERT_TRUE(writer.write(file, "new\r\n"));
      EXPECT_TRUE(fs::is_symlink(file));
      EXPECT_EQ(fs::read_symlink(file), pointsTo);
      EXPECT_EQ(ReadRaw(target), "new\r\n");
      EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
      std::vector<fs::path> inOther;
      for (const fs::directory_entry& entry : fs::directory_iterator(other)) inOther.push_back(entry.path());
      EXPECT_EQ(inOther, std::vector<fs::path>{target}) << "no scratch file is left";
    }
  }
  EXPECT_EQ(SaveTarget(folder_ / "PLAIN.TXT"), folder_ / "PLAIN.TXT");
}

// A file the user may not write (mode 0444), under its name or reached through a
// link, is left byte for byte by the save of a file the user owns, which makes no
// scratch file; the writers of the program's own files replace it as any file. Run as
// a user who is not root: root may write every file.
TEST_F(TextFileTest, AUsersSaveLeavesAFileTheUserMayNotWriteAndTheProgramsWritersReplaceIt) {
  const fs::path other = folder_ / "OTHER";
  fs::create_directory(other);
  const fs::path plain = folder_ / "NATAL.ORB";
  const fs::path target = other / "OPTIONS.OPT";
  const fs::path link = folder_ / "OPTIONS.OPT";
  fs::create_symlink(target, link);
  const testing_support::ChildRun run = testing_support::RunAsUnprivilegedUser({folder_}, [&] {
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    for (const fs::path& file : {plain, target}) {
      WriteRaw(file, "old\r\n");
      fs::permissions(file, readOnly);
    }
    EXPECT_TRUE(UserMayReplace(folder_ / "ABSENT.TXT")) << "a new file is made";
    for (const fs::path& file : {plain, link}) {
      SCOPED_TRACE(file.string());
      EXPECT_FALSE(UserMayReplace(file));
      EXPECT_EQ(WriteFileAtomically(file, "new\r\n").outcome(), SaveResult::Outcome::NotWritten);
      const fs::path written = SaveTarget(file);
      EXPECT_EQ(ReadRaw(written), "old\r\n");
      EXPECT_EQ(fs::status(written).permissions() & fs::perms::all, readOnly);
    }
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(FolderEntries().size(), 3u) << "no scratch file is left";
    EXPECT_EQ(std::distance(fs::directory_iterator(other), fs::directory_iterator()), 1) << "no scratch file";

    fs::permissions(plain, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(UserMayReplace(plain));
    EXPECT_TRUE(WriteFileAtomically(plain, "mine\r\n"));
    EXPECT_EQ(ReadRaw(plain), "mine\r\n");

    const fs::path own = folder_ / "PRNTFILE.XXX";
    const std::function<bool(const fs::path&)> programWriters[] = {
        [](const fs::path& p) { return bool(WriteProgramFileAtomically(p, "new\r\n")); },
        [](const fs::path& p) { return WriteScratchFileAtomically(p, "new\r\n"); },
        [](const fs::path& p) { return WriteTextFileBytes(p, "new\r\n"); },
    };
    for (const auto& write : programWriters) {
      WriteRaw(own, "old\r\n");
      fs::permissions(own, readOnly);
      EXPECT_TRUE(write(own));
      EXPECT_EQ(ReadRaw(own), "new\r\n");
      fs::remove(own);
    }
  });
  if (run == testing_support::ChildRun::NoSuchUser) GTEST_SKIP() << "cannot run as a user who is not root";
  EXPECT_EQ(run, testing_support::ChildRun::Passed);
}

// The durable writers tell a save whose folder could not be synced (its new name may
// be lost) from one on the disk and from one not written: a file whose bytes could
// not be synced is not renamed into place at all.
TEST_F(TextFileTest, ADurableWriteTellsAFailedSyncOfTheFolderFromAFailedWrite) {
  struct Writer {
    const char* name;
    std::function<SaveResult(const fs::path&, std::string_view)> write;
  };
  const Writer writers[] = {
      {"WriteFileAtomically",
       [](const fs::path& p, std::string_view s) { return WriteFileAtomically(p, s); }},
      {"WriteProgramFileAtomically",
       [](const fs::path& p, std::string_view s) { return WriteProgramFileAtomically(p, s); }},
  };
  const struct {
    const char* what;
    std::optional<SaveStep> failing;
    SaveResult::Outcome outcome;
    const char* held;
  } cases[] = {
      {"every sync done", std::nullopt, SaveResult::Outcome::OnTheDisk, "new\r\n"},
      {"the folder's sync failing", SaveStep::SyncFolder, SaveResult::Outcome::NotConfirmed, "new\r\n"},
      {"the file's sync failing", SaveStep::SyncFile, SaveResult::Outcome::NotWritten, "old\r\n"},
  };
  const fs::path file = folder_ / "OPTIONS.OPT";
  for (const Writer& writer : writers) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(writer.name) + ", " + c.what);
      WriteRaw(file, "old\r\n");
      testing_support::SaveRecording recording;
      if (c.failing) recording.FailSync(*c.failing);
      const SaveResult result = writer.write(file, "new\r\n");
      EXPECT_EQ(result.outcome(), c.outcome);
      EXPECT_EQ(static_cast<bool>(result), c.outcome != SaveResult::Outcome::NotWritten);
      EXPECT_EQ(result.NotConfirmed(), c.outcome == SaveResult::Outcome::NotConfirmed);
      EXPECT_EQ(ReadRaw(file), c.held);
      EXPECT_EQ(FolderEntries(), std::vector<fs::path>{file}) << "no scratch file is left";
    }
  }
  EXPECT_EQ(
      NotConfirmedMessage("/p/OPTIONS.OPT"),
      "The file /p/OPTIONS.OPT was written, but the system could not confirm that it reached the disk; it "
      "may be lost if the power fails.");
}

// A test's watch on the saves covers its own scope: a watch made inside another sees
// the saves made while it lives, its failing sync included, and when it ends the
// outer one sees them again and the syncs are the system's.
TEST_F(TextFileTest, ASaveWatchCoversItsScopeAndGivesTheOneItCoveredBack) {
  const fs::path file = folder_ / "OPTIONS.OPT";
  std::vector<SaveStep> outer, inner;
  const SaveWatch outerWatch([&outer](const SaveCall& call) { outer.push_back(call.step); });
  {
    const SaveWatch innerWatch([&inner](const SaveCall& call) { inner.push_back(call.step); },
                               [](const SaveCall&, int) {
                                 errno = EIO;
                                 return -1;
                               });
    EXPECT_FALSE(WriteFileAtomically(file, "inner\r\n"));
  }
  EXPECT_FALSE(inner.empty());
  EXPECT_TRUE(outer.empty()) << "the outer watch saw a save the inner one covered";
  EXPECT_TRUE(WriteFileAtomically(file, "outer\r\n"));
  EXPECT_NE(std::find(outer.begin(), outer.end(), SaveStep::Rename), outer.end());
  EXPECT_EQ(ReadRaw(file), "outer\r\n");
}

// The joined page's writer is a thread of the starter it is handed: refused, the page
// is written all the same after the join; started, a save that ends on it (a kill, as
// the watch's throw stands for) ends the join on the caller's thread.
TEST_F(TextFileTest, AJoinWhoseWriterIsRefusedOrEndsWritesOrEndsOnTheCallersThread) {
  std::vector<std::string> lines;
  for (int k = 0; k < 3000; ++k) lines.push_back(std::string(static_cast<std::size_t>(k % 700), 'a' + k % 26));
  const fs::path page = folder_ / "LASTPAGE.TXT";
  std::vector<common::ThreadKind> asked;
  const common::ThreadStarter refusing = [&asked](common::ThreadKind kind, std::function<void()>) -> std::jthread {
    asked.push_back(kind);
    throw std::system_error(EAGAIN, std::generic_category());
  };
  std::string text;
  ASSERT_TRUE(JoinCrLfIntoScratchFile(text, page, lines.begin(), lines.end(), refusing));
  EXPECT_EQ(asked, std::vector<common::ThreadKind>{common::ThreadKind::PageWriter});
  EXPECT_TRUE(text == JoinCrLf(lines));
  EXPECT_TRUE(ReadRaw(page) == text);

  struct Killed {};
  {
    const SaveWatch watch([](const SaveCall& call) {
      if (call.step == SaveStep::Write) throw Killed{};
    });
    EXPECT_THROW((void)JoinCrLfIntoScratchFile(text, page, lines.begin(), lines.begin() + 10), Killed);
  }
  EXPECT_TRUE(ReadRaw(page) == JoinCrLf(lines)) << "the page file was replaced by a save that ended";
}

// A text of several pieces, written while it is joined: the file and the text are
// JoinCrLf's, and a shorter text joined next uses the same room.
TEST_F(TextFileTest, AJoinWrittenWhileItIsMadeGivesTheFileItsText) {
  std::vector<std::string> lines;
  for (int k = 0; k < 12000; ++k) lines.push_back(std::string(static_cast<std::size_t>(k % 400), 'a' + k % 26));
  const fs::path page = folder_ / "LASTPAGE.TXT";
  std::string text;
  ASSERT_TRUE(JoinCrLfIntoScratchFile(text, page, lines.begin(), lines.end()));
  ASSERT_GT(text.size(), std::size_t{2} << 20);
  EXPECT_TRUE(text == JoinCrLf(lines));
  EXPECT_TRUE(ReadRaw(page) == text);
  const char* room = text.data();
  ASSERT_TRUE(JoinCrLfIntoScratchFile(text, page, lines.begin() + 10, lines.begin() + 20));
  EXPECT_EQ(text.data(), room);
  EXPECT_EQ(text, JoinCrLf({lines.begin() + 10, lines.begin() + 20}));
  EXPECT_EQ(ReadRaw(page), text);
  EXPECT_EQ(FolderEntries(), std::vector<fs::path>{page}) << "no scratch file is left";
}

TEST(JoinCrLf, EndsEveryLineWithCrLf) {
  EXPECT_EQ(JoinCrLf({}), "");
  EXPECT_EQ(JoinCrLf({""}), "\r\n");
  EXPECT_EQ(JoinCrLf({"a", "", "b"}), "a\r\n\r\nb\r\n");
}

}  // namespace
}  // namespace common
