#pragma once

#include <optional>
#include <string>

/// The path of a file that the native side has named relative to the persistent data folder. A name that leads out of
/// that folder gives an error line and nothing.
std::optional<std::string> DataFilePath(const std::string& name);
