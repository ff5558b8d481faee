#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "support/temporary_folder.h"

namespace testing_support {

struct Outcome {
  int status = 0;  ///< The exit status, or 128 plus the signal that ended it.
  std::string out;
  std::string err;
};

/// A running program. It is killed if it is still running when this is destroyed.
class Process {
 public:
  explicit Process(const std::vector<std::string>& command);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  /// What it has written to standard output so far.
  std::string out() const;
  Outcome Wait();
  /// The outcome once it has ended, if it ends within `time`.
  std::optional<Outcome> WaitFor(std::chrono::milliseconds time);
  Outcome Kill();
  void Signal(int signal) const;

 private:
  Outcome Ended(int status) const;

  TemporaryFolder output_;
  pid_t id_ = 0;
};

inline Outcome RunProcess(const std::vector<std::string>& command) { return Process(command).Wait(); }

/// Runs the built player on the packed sample with `source` as its script: headless, at 30 frames a second, with a
/// fresh data folder, for at most 20,000 frames. Later `flags` override those.
Outcome RunScript(std::string_view source, const std::vector<std::string>& flags = {});
/// A copy of the packed sample in `folder`, with one line of its app.txt, counted from 0, replaced. Gives its path.
std::string SampleWithAppLine(const TemporaryFolder& folder, std::size_t index, const std::string& line);
/// The command that RunScript runs, with its data and its script in `folder`.
std::vector<std::string> ScriptCommand(const TemporaryFolder& folder, std::string_view source,
                                       const std::vector<std::string>& flags = {});

}  // namespace testing_support
