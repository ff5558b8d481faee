#pragma once

#include <string>
#include <string_view>

namespace testing_support {

/// A file of the checkout: `SourcePath("content/sample")`.
std::string SourcePath(std::string_view relative);
/// A file of the build folder: `BuildPath("tightline")`, or `BuildPath("sample")` for the packed sample.
std::string BuildPath(std::string_view relative);

}  // namespace testing_support
