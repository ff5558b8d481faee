/*
 * Picks two figures out of the process's status text word by word, 2048 kB giving 2 MB; if the
 * file cannot be opened, both stay zero.
 */
#include "resident.h"

#include <fstream>
#include <string>

namespace bench {

Resident ResidentOf(pid_t process) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  Resident resident;
  for (std::string key; status >> key;) {
    double kilobytes = 0;
    if (key == "VmRSS:" && status >> kilobytes) resident.now = kilobytes / 1024;
    if (key == "VmHWM:" && status >> kilobytes) resident.peak = kilobytes / 1024;
  }
  return resident;
}

}  // namespace bench
