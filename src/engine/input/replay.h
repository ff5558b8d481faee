#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Hears each `shot NAME` line of a recording in the frame that it names, once that frame's input is in. NAME is a
/// relative path that stays inside the folder it is joined to.
using ShotListener = std::function<void(const std::string& name)>;

/// Feeds the Input from a recording, whose format docs/content.md describes, each line in the frame that it names.
/// A line that does not parse throws a FormatError that gives its number, and then nothing is played.
void PlayInput(std::string_view recording, ShotListener onShot = {});

}  // namespace engine
