#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace player {

/// The command line. Folders are absolute.
struct Options {
  std::string content;
  std::string data;
  std::vector<std::string> settings;
  bool headless = false;
  bool noRender = false;
  int width = 1334;
  int height = 750;
  std::optional<float> fixedDt;
  std::optional<std::uint64_t> seed;
  std::optional<int> frames;
  std::optional<std::string> script;
  std::optional<std::string> input;
  std::optional<std::string> screenshot;
  std::string shots;  ///< The folder of the pictures that the input asks for.
  bool listBindings = false;
};

/// Nothing once the help has been printed. Throws an ArgumentError with a one-line reason.
std::optional<Options> ParseOptions(int argc, const char* const* argv);

}  // namespace player
