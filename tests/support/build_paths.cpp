#include "support/build_paths.h"

namespace testing_support {

std::string SourcePath(std::string_view relative) { return SOURCE_FOLDER "/" + std::string(relative); }

std::string BuildPath(std::string_view relative) { return BUILD_FOLDER "/" + std::string(relative); }

}  // namespace testing_support
