#include "common/HeapPolicy.h"

#include <cstdlib>  // names the C library, which the settings below are for
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace common {

void SetHeapPolicy() {
#if defined(__GLIBC__)
  mallopt(M_ARENA_MAX, 2);
  // Setting either size keeps both at their first values (large blocks from 128 KiB).
  mallopt(M_TRIM_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace common
