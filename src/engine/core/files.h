#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Throws a FileNotFoundError or an IoError.
std::string ReadFile(const std::string& path);

enum class FileAccess { Everyone, OwnerOnly };

/// Writes beside `path` and renames, so that a kill at any moment leaves the old file or the new one, never a part.
/// Missing folders are made. Throws an IoError.
void WriteFileAtomically(const std::string& path, std::string_view bytes, FileAccess access = FileAccess::Everyone);

/// Whether `path` is relative and, read as text, cannot lead out of the folder it is joined to.
bool StaysInside(std::string_view path);

}  // namespace engine
