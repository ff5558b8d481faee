// tightline-serve PLAYER [FLAG...] runs the player on the packed sample, with the sample's servers up for as long as
// it runs, and ends with its status.

#include <fmt/core.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/files.h"
#include "engine/device/settings.h"
#include "game_server.h"
#include "pay_server.h"

namespace {

volatile std::sig_atomic_t player = 0;

/// A path at which a child can read `text`, and which leaves nothing behind.
std::string InheritedFile(const std::string& text) {
  const int file = memfd_create("settings", 0);
  if (write(file, text.data(), text.size()) != std::ssize(text)) throw engine::IoError("cannot pass on the settings");
  return fmt::format("/proc/self/fd/{}", file);
}

int RunPlayer(std::vector<char*> command) {
  command.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, command[0], nullptr, nullptr, command.data(), environ) != 0) {
    throw engine::IoError(fmt::format("cannot start {}", command[0]));
  }
  // A terminal interrupts the player too. The servers stay until it has shut down in order.
  player = child;
  std::signal(SIGINT, SIG_IGN);
  std::signal(SIGTERM, [](int signal) { kill(player, signal); });

  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

/// The player is a program of the build, beside whose packed sample the servers take their settings.
bool IsAPlayer(const char* path) {
  std::error_code error;
  return path[0] != '-' && std::filesystem::is_regular_file(path, error) && access(path, X_OK) == 0;
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc < 2 || !IsAPlayer(argv[1])) {
    throw engine::ArgumentError(
        "usage: tightline-serve PLAYER [FLAG...], where PLAYER is the built player, such as build/tightline, and the "
        "flags are the player's");
  }
  engine::Settings settings;
  settings.Merge(engine::ReadFile(std::filesystem::path(argv[1]).parent_path() / "sample/settings.json"));

  const serve::PayServer pay(settings.Text("pay.accessValue"));
  const serve::GameServer game(
      {settings.Text("net.confirmation"), static_cast<std::uint32_t>(settings.Integer("net.scrambleMultiplier")),
       static_cast<int>(settings.Integer("net.scrambleShift"))},
      pay.url());

  std::string addresses =
      "--settings=" + InheritedFile(fmt::format(R"({{"scripts": {{"gamePort": {}}}}})", game.port()));
  std::vector<char*> command{argv[1], addresses.data()};
  command.insert(command.end(), argv + 2, argv + argc);
  return RunPlayer(command);
} catch (const std::exception& error) {
  fmt::print(stderr, "tightline-serve: {}\n", error.what());
  return 1;
}
