#pragma once
// The steps of the saves a test makes, as the file layer reports them, and the check
// that a save replaced its file durably.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "common/TextFile.h"

namespace testing_support {

// Records every step of a save for the object's life, the syncs as the sync seam
// makes them; with KillAfter, the save stops after that many steps by throwing
// Killed, as a kill of the program would; with FailSync, every sync of that kind
// fails as the system's would, with EIO.
class SaveRecording {
 public:
  struct Killed {};
  SaveRecording();
  ~SaveRecording();
  SaveRecording(const SaveRecording&) = delete;
  SaveRecording& operator=(const SaveRecording&) = delete;

  const std::vector<common::SaveCall>& Calls() const { return calls_; }
  void Clear() { calls_.clear(); }
  // The save stops after the step'th step from now (1: after the next one); 0: never.
  void KillAfter(int step);
  // Every sync of this step (SyncFile or SyncFolder) from now on fails, unrecorded.
  void FailSync(common::SaveStep step);

 private:
  void Add(const common::SaveCall& call);

  std::vector<common::SaveCall> calls_;
  int killAfter_ = 0;
  std::optional<common::SaveStep> failing_;
  common::SaveWatch watch_;  // last: installed when the rest stands
};

// Whether the calls replaced target durably: a new file made, written (when
// writtenHere: the layer wrote its bytes, not another writer) and synced, then
// renamed over target, then target's folder synced.
::testing::AssertionResult ReplacedDurably(const std::vector<common::SaveCall>& calls,
                                           const std::filesystem::path& target, bool writtenHere = true);

// The steps as text, one a line, for a failure's message.
std::string DescribeCalls(const std::vector<common::SaveCall>& calls);

}  // namespace testing_support
