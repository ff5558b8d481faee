#pragma once

#include <string_view>

namespace engine {

/// Feeds the Input from a recording, whose format docs/content.md describes, each line in the frame that it names.
/// A line that does not parse throws a FormatError that gives its number, and then nothing is played.
void PlayInput(std::string_view recording);

}  // namespace engine
