#pragma once

#include <string>

namespace scene {

/// A line for each fact about the machine and what the engine can do on it: "name：value". A number that cannot be
/// known is 0, or -1 for the battery.
std::string DescribeDevice();

}  // namespace scene
