#pragma once

#include <sys/types.h>

namespace bench {

/// What /proc says of a process's resident memory, in MB; zeros once it has gone.
struct Resident {
  double now = 0;   ///< VmRSS.
  double peak = 0;  ///< VmHWM.
};

Resident ResidentOf(pid_t process);

}  // namespace bench
