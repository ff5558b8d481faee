/*
 * Starts programs with their output sent to files, and collects their exit status and that output
 * as an Outcome. A Process holds the child's id until the child is reaped, and 0 from then on;
 * Wait, WaitFor, Kill and the destructor all depend on that. On top of it, RunScript builds the
 * player's command line in a temporary folder and runs it to its end.
 */
#include "support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <thread>
#include <utility>

#include "engine/core/errors.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "support/build_paths.h"

namespace testing_support {

Process::Process(const std::vector<std::string>& command) {
  std::vector<char*> arguments;
  // The spawn call takes pointers to non-const characters. They point into `command`, which
  // outlives the call.
  for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  // Write creates the empty file first, since O_WRONLY alone would not create it. Files, unlike
  // pipes, cannot fill up and block a child whose output nobody reads yet.
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output_.Write("out", "").c_str(), O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, output_.Write("err", "").c_str(), O_WRONLY, 0);
  // The program is looked up in PATH when its name has no slash. The error comes back as the
  // result, not through errno.
  const int problem = posix_spawnp(&id_, arguments[0], &files, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (problem != 0) throw engine::IoError("cannot start " + command[0]);
}

Process::~Process() {
  if (id_ != 0) Kill();
}

std::string Process::out() const { return engine::ReadFile(output_ / "out"); }

Outcome Process::Wait() {
  if (id_ == 0) throw engine::InvalidOperationError("the process has ended already");
  int status = 0;
  // The id is cleared as the child is reaped, because the system may then give the same number to
  // another process, which a later Kill or Signal would hit.
  waitpid(std::exchange(id_, 0), &status, 0);
  return Ended(status);
}

std::optional<Outcome> Process::WaitFor(std::chrono::milliseconds time) {
  using namespace std::chrono_literals;
  if (id_ == 0) throw engine::InvalidOperationError("the process has ended already");
  const auto end = std::chrono::steady_clock::now() + time;
  int status = 0;
  for (;;) {
    // With WNOHANG the result is 0 while the child still runs. The child is checked before the
    // clock, so a time of 0 still looks once. When time runs out the id is kept, so the caller can
    // wait again or kill it.
    if (waitpid(id_, &status, WNOHANG) == id_) break;
    if (std::chrono::steady_clock::now() >= end) return std::nullopt;
    std::this_thread::sleep_for(20ms);
  }
  id_ = 0;
  return Ended(status);
}

Outcome Process::Ended(int status) const {
  // An exit with 3 gives 3; an end by SIGKILL, signal 9, gives 137.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), out(), engine::ReadFile(output_ / "err")};
}

Outcome Process::Kill() {
  // A child that has exited but was not waited for keeps its own exit status. After it has been
  // reaped, the Wait below throws.
  if (id_ != 0) kill(id_, SIGKILL);
  return Wait();
}

void Process::Signal(int signal) const {
  if (id_ != 0) kill(id_, signal);
}

std::vector<std::string> ScriptCommand(const TemporaryFolder& folder, std::string_view source,
                                       const std::vector<std::string>& flags) {
  std::vector<std::string> command{BuildPath("tightline"),
                                   "--headless",
                                   "--fixed-dt=0.0333333",
                                   "--seed=1",
                                   "--frames=20000",
                                   "--data=" + folder / "data",
                                   "--script=" + folder.Write("script.lua", source)};
  command.insert(command.end(), flags.begin(), flags.end());
  return command;
}

std::string SampleWithAppLine(const TemporaryFolder& folder, std::size_t index, const std::string& line) {
  const std::string content = folder / "sample";
  // The built sample is copied so that the change stays out of other tests. Existing files are not
  // overwritten, so a second call with the same folder throws.
  std::filesystem::copy(BuildPath("sample"), content, std::filesystem::copy_options::recursive);
  const std::string appInfo = content + "/assets/bundles/app.txt";
  std::vector<std::string> lines = engine::Split(engine::ReadFile(appInfo), "\n");
  engine::At(lines, index) = line;
  engine::WriteFileAtomically(appInfo, engine::Join(lines, "\n"));
  return content;
}

Outcome RunScript(std::string_view source, const std::vector<std::string>& flags) {
  // The script and data lie in this folder, so it must live until the program has ended.
  const TemporaryFolder folder;
  return RunProcess(ScriptCommand(folder, source, flags));
}

}  // namespace testing_support
