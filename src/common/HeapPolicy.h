#pragma once
// How the process's heap keeps what a long run frees for the next run.
//
// A run's workers are threads of that run alone, and the C library gives each thread
// that allocates a heap of its own (an arena), up to eight for each core: a run on
// every core leaves as many heaps behind, and each later run's workers take some of
// them in an order of their own. What one run freed in a heap stayed there for the
// threads that took that heap next, while the others took new memory, so that run
// after run the process kept more. The library also raises the sizes at which a heap
// gives its free top back to the system and a large block comes from the system
// instead of from a heap, up to the largest block freed so far (a page's text of
// megabytes), after which every worker heap kept megabytes of free top for good.
//
// The policy, set once at start-up before any thread starts: two heaps, the program's
// thread's and one that every other thread shares, so that what any run's workers
// freed is there for the next run's, whichever threads they are; and the library's
// first sizes kept, so that a heap gives back its free top past 128 KiB and a large
// block (a report buffer's list, a page's text) comes from the system and goes back
// to it when freed.

namespace common {

void SetHeapPolicy();

}  // namespace common
