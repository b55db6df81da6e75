/*
 * Records the steps of a save through a watch and judges afterwards whether their order makes the
 * replacement durable. The watch's two callbacks feed one list through Add: ordinary steps
 * directly, syncs after the real call has succeeded. ReplacedDurably works back from the rename to
 * the scratch file and then searches forward by index, and its failures print the whole list
 * through DescribeCalls.
 */
#include "support/SaveSteps.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>

namespace testing_support {

namespace {

// Works on the text alone, without the disk, so "a/./b" equals "a/b" but links are not followed.
// An empty path becomes ".", so the parent of a bare file name matches a call that names the
// current folder.
std::filesystem::path Normal(const std::filesystem::path& path) {
  std::filesystem::path normal = path.lexically_normal();
  return normal.empty() ? "." : normal;
}

bool Same(const std::filesystem::path& a, const std::filesystem::path& b) { return Normal(a) == Normal(b); }

// The index of the first call at or after from that matches; nothing when none does.
std::optional<std::size_t> Find(const std::vector<common::SaveCall>& calls, std::size_t from, common::SaveStep step,
                                const std::filesystem::path& path) {
  for (std::size_t i = from; i < calls.size(); ++i) {
    if (calls[i].step == step && Same(calls[i].path, path)) return i;
  }
  return std::nullopt;
}

const char* StepName(common::SaveStep step) {
  switch (step) {
    case common::SaveStep::Create: return "create";
    case common::SaveStep::Write: return "write";
    case common::SaveStep::SyncFile: return "sync file";
    case common::SaveStep::Rename: return "rename";
    case common::SaveStep::Link: return "link";
    case common::SaveStep::SyncFolder: return "sync folder";
  }
  return "?";
}

}  // namespace

// The sync is recorded only once the system's own call made it.
SaveRecording::SaveRecording()
    : watch_([this](const common::SaveCall& call) { Add(call); },
             [this](const common::SaveCall& call, int fd) {
               // An empty failing_ equals no step. On a match the function returns before the
               // system call and before Add, so the sync is neither made nor recorded.
               if (failing_ == call.step) {
                 errno = EIO;
                 return -1;
               }
               const int result = common::SystemSync(call, fd);
               if (result == 0) Add(call);
               return result;
             }) {}

SaveRecording::~SaveRecording() = default;

void SaveRecording::Add(const common::SaveCall& call) {
  calls_.push_back(call);
  // The step is recorded before the throw, so the last step made is in Calls(). With KillAfter(2)
  // the first step counts down to 1 and the second to 0, which throws; the counter then rests at 0
  // and later steps pass.
  if (killAfter_ > 0 && --killAfter_ == 0) throw Killed{};
}

void SaveRecording::KillAfter(int step) { killAfter_ = step; }

void SaveRecording::FailSync(common::SaveStep step) { failing_ = step; }

std::string DescribeCalls(const std::vector<common::SaveCall>& calls) {
  std::string text;
  for (const common::SaveCall& call : calls) {
    text += std::string(StepName(call.step)) + " " + call.path.string();
    if (!call.to.empty()) text += " -> " + call.to.string();
    text += "\n";
  }
  return text;
}

::testing::AssertionResult ReplacedDurably(const std::vector<common::SaveCall>& calls,
                                           const std::filesystem::path& target, bool writtenHere) {
  auto fail = [&](const std::string& why) {
    return ::testing::AssertionFailure() << target << ": " << why << "; the steps were:\n" << DescribeCalls(calls);
  };
  std::optional<std::size_t> rename;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    // Keeps the last match, so after several saves of the same target the latest rename is the one
    // judged.
    if (calls[i].step == common::SaveStep::Rename && Same(calls[i].to, target)) rename = i;
  }
  if (!rename) return fail("nothing was renamed over it");
  const std::filesystem::path& scratch = calls[*rename].path;
  // A rename replaces a file in one step only within a file system, which the same folder is there
  // to ensure.
  if (!Same(scratch.parent_path(), target.parent_path())) return fail("the new file lay in another folder");
  std::optional<std::size_t> created = Find(calls, 0, common::SaveStep::Create, scratch);
  if (!created || *created > *rename) return fail("the renamed file was not made new for the save");
  // The earliest index from which a sync counts. It moves on to the write when there is one, so a
  // sync made before the bytes does not pass. Create 0, write 1, sync 2, rename 3, folder sync 4
  // succeeds.
  std::size_t filled = *created;
  if (writtenHere) {
    std::optional<std::size_t> written = Find(calls, filled, common::SaveStep::Write, scratch);
    if (!written || *written > *rename) return fail("the new file was not written before its rename");
    filled = *written;
  }
  std::optional<std::size_t> synced = Find(calls, filled, common::SaveStep::SyncFile, scratch);
  if (!synced || *synced > *rename) return fail("the new file was not synced between its bytes and its rename");
  // The search starts after the rename, because an earlier folder sync does not cover the new
  // directory entry.
  if (!Find(calls, *rename + 1, common::SaveStep::SyncFolder, target.parent_path())) {
    return fail("the folder was not synced after the rename");
  }
  return ::testing::AssertionSuccess();
}

}  // namespace testing_support
