#pragma once

#include <string>
#include <string_view>

#include "engine/assets/bundle.h"

namespace engine {

/// The files of a zip archive. Throws a ContentError for one that is corrupt, unreasonably large, or has an entry
/// whose name leads out of the archive.
BundleFiles ReadArchive(std::string_view bytes);

/// The same files always give the same bytes.
std::string WriteArchive(const BundleFiles& files);

}  // namespace engine
