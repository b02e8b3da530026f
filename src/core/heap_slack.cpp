#include "core/heap_slack.h"

#include <cstdlib>  // defines __GLIBC__ on the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tarvo {

void keep_heap_slack() {
#if defined(__GLIBC__)
  (void)mallopt(M_TOP_PAD, static_cast<int>(HEAP_SLACK_BYTES));
#endif
}

}  // namespace tarvo
