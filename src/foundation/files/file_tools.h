#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/encoding.h"
#include "foundation/files/byte_stream.h"

/// Files and directories. A failure throws an IoError unless a comment says otherwise. A pattern has the wildcards
/// "*" and "?"; `patterns` are several, separated by "|". Lists hold full paths in the file system's order.
namespace GameBase::FileExt::FileTools {

using Paths = std::vector<std::string>;

/// A line end for the scripts' own use, which they may replace.
std::string& NewLine();

bool IsExistDirectory(const std::string& directory);
bool IsExistFile(const std::string& file);
/// True for a missing directory, and, after an error line, for one that cannot be read.
bool IsEmptyDirectory(const std::string& directory);
/// Pattern by pattern, so a file that matches two is listed twice.
Paths GetFileNames(const std::string& directory, std::string_view patterns = "*", bool searchChildren = false);
Paths GetDirectories(const std::string& directory, std::string_view pattern = "*", bool searchChildren = false);
/// Whether any file matches. A failure is an error line and false.
bool Contains(const std::string& directory, std::string_view patterns, bool searchChildren = false);
/// At any depth.
int GetFilesCount(const std::string& directory);
int GetLineCount(const std::string& file);
std::int64_t GetFileSize(const std::string& file);
double GetFileSizeByKB(const std::string& file);
double GetFileSizeByMB(const std::string& file);

// For "dir/Pic.TAR.GZ" these four give "Pic.TAR.GZ", "Pic", "tar" and ".GZ".
std::string GetFileName(std::string_view file);
std::string GetFileNameNoExtension(std::string_view file);
/// Throws a RangeError for a name without a dot.
std::string GetFileExtension(std::string_view file);
std::string GetExtension(std::string_view file);
/// The last component, whatever slashes follow it.
std::string GetDiretoryName(std::string_view path);
/// An existing directory itself; otherwise what comes before the last separator, or a RangeError.
std::string GetDiretoryPath(const std::string& path);

/// With any missing parents.
void CreateDirectory(const std::string& directory);
/// An existing file is left as it is.
void CreateFile(const std::string& file, std::string_view bytes = {});
/// Replaces an existing file. Always true.
bool CreateFile(const std::string& file, std::string_view text, std::string_view encodingName);
/// A missing file is no failure.
void DeleteFile(const std::string& file);
/// Deletes what is inside and calls `onFileDeleted` for each file. Sub-directories with "svn" in their path go only
/// with the directory itself, and then without calls. A link is deleted, never followed.
void DeleteDirectory(const std::string& directory, const engine::Callback<>& onFileDeleted, bool deleteDirectory);
void ClearDirectory(const std::string& directory);
void ClearFile(const std::string& file);

/// As UTF-8, whatever mark it starts with.
std::string GetFileContent(const std::string& file);
/// In `encoding`, unless the file starts with the byte-order mark of another.
std::string FileToString(const std::string& file, const engine::Encoding& encoding = {});
inline std::string ReadText(const std::string& file) { return FileToString(file); }
std::vector<std::string> GetFileLinesContent(const std::string& file);
std::string FileToBytes(const std::string& file);
/// Reads to the end and closes the stream.
std::string StreamToBytes(ByteStream& stream);

/// Never with a byte-order mark.
void WriteText(const std::string& file, std::string_view text, const engine::Encoding& encoding = {});
void WriteText2(const std::string& file, std::string_view text, bool withMark);
void AppendText(const std::string& file, std::string_view text);
void BytesToFile(std::string_view bytes, const std::string& file);
/// Without bytes, deletes the file. False when the file cannot be created.
bool Save(const std::string& file, std::optional<std::string_view> bytes);
/// Rewrites every matching text file, at any depth, in `encoding`.
void ToFormat(const std::string& directory, std::string_view patterns, const engine::Encoding& encoding);

/// Without `overwrite`, an existing destination is a failure.
void Copy(const std::string& source, const std::string& destination, bool overwrite);
/// Into that directory, which is made if need be, in place of any file of the same name.
void Move(const std::string& source, const std::string& destinationDirectory);
/// A failure is an error line, and ends the work on that one directory only. A destination that is the source or lies
/// within it, links followed, is refused with such a line before anything is copied.
void CopyDirectory(const std::string& from, const std::string& to);
/// Likewise. The directories themselves stay, and so do files whose names start with a dot.
void MoveDirectory(const std::string& from, const std::string& to);

/// In lower case.
std::string GetFileMD5(const std::string& file);

}  // namespace GameBase::FileExt::FileTools
