/*
 * Holds the program's exit request, opens web addresses and keeps a lasting device id in the
 * persistent data folder.
 */
#include "engine/device/application.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <thread>

#include "engine/core/context.h"
#include "engine/core/digest.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/device/paths.h"

namespace engine {

void Application::Quit(int status) {
  if (!exitStatus_) exitStatus_ = status;
}

void Application::OpenUrl(const std::string& url) {
  if (!url.starts_with("http://") && !url.starts_with("https://")) return LogError("Not a web address: " + url);
  lastOpenedUrl_ = url;
  if (headless) return;

  std::string opener = "xdg-open";
  char* const command[] = {opener.data(), lastOpenedUrl_.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, command[0], nullptr, nullptr, command, environ) != 0) {
    return LogError("There is no browser to open " + url);
  }
  // The child must be waited for or it stays a zombie; a detached thread does so without holding
  // up the caller.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

std::string Application::DeviceId() const {
  const std::string path = State<Paths>().persistentData + "/device-id";
  try {
    // Only a missing file leads to a new id. Other read errors pass to the caller, so an existing
    // id is not replaced.
    return ReadFile(path);
  } catch (const FileNotFoundError&) {
    std::random_device entropy;
    std::string id(16, '\0');
    for (char& byte : id) byte = static_cast<char>(entropy());
    WriteFileAtomically(path, ToHex(id));
    return ToHex(id);
  }
}

}  // namespace engine
