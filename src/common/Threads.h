#pragma once
// Every thread the program starts, started here and nowhere else: StartThread is the
// one function that makes a thread, through the ThreadStarter the App holds and hands
// to every run (a test hands one that refuses). The threads, and the rule that makes
// what they share safe:
//
// thread          started by / reads / writes / joined by / a refused start
//
// pool worker     by common::OrderedWork, for every run on the ephemeris: All vs All, One vs
// (PoolWorker)    All, the pair search, Best Days, every minute of a day (Ctrl+K), the day
//                 search.
//                 reads what its owner declared before the pool (the pool is the owner's
//                 last member), unchanged while the pool lives, and the shared data below.
//                 writes its items' results, each slot the worker's until it is ready; its
//                 own door to the ephemeris, whose files it opens and closes in its thread.
//                 joined by the pool's destructor, before anything it reads goes.
//                 refused: the pool goes on with the workers it started; with none, the
//                 run ends through its failure path with the system's text.
//
// descriptor      by chart::EphemerisWorkerCount, at each count of a pool's workers.
// probe           reads the ephemeris files of the system's folder (one chart computed).
// (DescriptorProbe)
//                 writes the count of descriptors one worker holds, read after the join.
//                 joined by its starter at once.
//                 refused: a worker is counted at a chart's three files.
//
// page follower   by shell::FollowPage, once, for a run that may write a long page.
// (PageFollower)  reads the page lines told so far, where they stand (see below).
//                 writes its own text and a scratch file beside the page file, renamed over
//                 it when the page is whole; the text is handed over in Finish.
//                 joined by the report (FinishedFollower), after it closed the file it
//                 replaced; ended by the report rules before the page list changes.
//                 refused: the page is joined on the program's thread when it is shown.
//
// page writer     by common::JoinCrLfIntoScratchFile, at each page shown without a follower.
// (PageWriter)    reads the text joined so far: its room reserved, published a piece at a
//                 time.
//                 writes the scratch file, renamed over the page file.
//                 joined by the joining, before it returns; what ended it is thrown there.
//                 refused: the program's thread writes the page once it is joined.
//
// Shared with the program's thread, and why it is safe:
// - a person of the direct path's cache (comparison::PersonCache): the slot is made
//   by whichever thread needs it first (an atomic exchange publishes it); the first
//   reading and the chart are made once under the slot's lock, then published by a
//   flag and read without it. The records' texts are kept before the pool and do not
//   change while it lives.
// - a row of the candidate index (comparison::CandidateIndex): made once by whichever
//   thread needs it first, freed by the program's thread once it has taken every
//   candidate of the row.
// - a pool's results: a ready slot is the taker's until it is taken; the taker's old
//   result goes back in exchange and is freed by a worker (common::OrderedWork).
// - the page lines the follower joins (common::PageFollower): appended by the program's
//   thread within reserved room; whoever changes the list otherwise ends the follower
//   first (the report rules do).
// - a worker's exception travels with its item and is thrown on the program's thread.

#include <functional>
#include <thread>

namespace common {

// Which of the program's threads a start is for (the rows of the table above).
enum class ThreadKind { PoolWorker, DescriptorProbe, PageFollower, PageWriter };

// Starts one thread of `kind` that runs `body`, or throws std::system_error as the
// system does when it refuses one. Empty: the system's threads. A starter that stands
// in for the system starts its threads through StartThread with an empty starter.
using ThreadStarter = std::function<std::jthread(ThreadKind kind, std::function<void()> body)>;

// The one place a thread is started: through `starter`, or the system's when it is
// empty. Throws std::system_error when the start is refused.
std::jthread StartThread(const ThreadStarter& starter, ThreadKind kind, std::function<void()> body);

}  // namespace common
