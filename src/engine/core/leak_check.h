#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {

/// In a build with AddressSanitizer, looks for leaks now rather than at exit, and fails the program if it finds one.
/// At exit the graphics driver's threads are winding down, and the checker's tracer can crash on one of them.
inline void CheckForLeaksNow() {
#if defined(__SANITIZE_ADDRESS__)
  __lsan_do_leak_check();
#endif
}

}  // namespace engine
