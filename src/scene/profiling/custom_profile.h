#pragma once

#include <string>
#include <string_view>

/// Times named sections of code, frame by frame. Sections may nest. All of it does nothing until it is switched on.
namespace CustomProfile {

inline constexpr std::string_view CONDITION_DEFINE = "DEBUG_MENU";

/// `State<CustomProfile::Switches>()`.
struct Switches {
  bool disableCustomProfile = true;
  bool writeCustomLog = false;  ///< Not read.
};

void BeginProfile(const std::string& name);
/// Ends the innermost section. Without one it is an error line.
void EndProfile();
/// Makes this frame's times the result. A section that is still open is an error line.
void EndFrame();
/// A line break, and then "[name]:0.123ms" on a line for each section ever seen.
std::string GetProfileResult();

}  // namespace CustomProfile
