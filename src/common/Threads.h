#pragma once
// Every thread the program starts, started here and nowhere else: StartThread is the
// one function that makes a thread, through the ThreadStarter the App holds and hands
// to every run (a test hands one that refuses). The threads, and the rule that makes
// what they share safe:
//
// | thread          | started by                  | reads                            | writes                          | joined by                       | a refused start       |
// |-----------------|-----------------------------|----------------------------------|---------------------------------|---------------------------------|-----------------------|
// | pool worker     | common::OrderedWork, for    | what its owner declared before   | its items' slots, each one the  | the pool's destructor (the      | the pool goes on with |
// | (PoolWorker)    | every run on the ephemeris: | the pool (the owner's last       | worker's until it is ready; its | owner's last member, so it ends | the workers it        |
// |                 | All vs All, One vs All, the | member), unchanged while it      | own door to the ephemeris,      | first); each worker closes its  | started; with none,   |
// |                 | pair search, the scans, the | lives; the person cache's texts  | opened and closed in its thread;| ephemeris files before it ends  | the run ends through  |
// |                 | day search, Ctrl+K          | and shared slots (see below)     | a person's slot (see below)     |                                 | its failure path with |
// |                 |                             |                                  |                                 |                                 | the system's text     |
// | descriptor      | chart::EphemerisWorkerCount,| the program folder's path        | the count, read after the join  | at once, by its starter         | the count of a chart's|
// | probe           | before each pool            |                                  |                                 |                                 | three files is used   |
// | (DescriptorProbe)                             |                                  |                                 |                                 |                       |
// | page follower   | shell::FollowPage, when a   | the page lines told so far, in   | its own text and scratch file   | its owner: Finish waits for the | the page is joined on |
// | (PageFollower)  | run may write a long page   | place: their room is reserved    | (the text is handed over in     | page; the report keeps it while | the program's thread  |
// |                 |                             | and no told line changes while   | Finish, after the thread says   | it closes the replaced file,    | when it is shown      |
// |                 |                             | it lives                         | the page stands)                | ended before the list changes   |                       |
// | page writer     | common::JoinCrLfIntoScratch-| the text joined so far: its room | the scratch file, renamed over  | the joining, before it returns  | the program's thread  |
// | (PageWriter)    | File, at each page shown    | reserved, published a piece at a | the page file                   |                                 | writes the page after |
// |                 | without a follower          | time                             |                                 |                                 | joining it            |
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
