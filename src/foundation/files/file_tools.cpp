/*
 * Finds, reads, writes, copies and deletes files and directories, turning file-system errors into
 * engine errors on the way. Paths pass through `Whole` before they reach the system, and calls
 * that can throw run inside `Checked`, which hands failures to `Fail`. Listings come from `List`
 * as finished snapshots that `AddMatches` filters by wildcard, so callers may change a directory
 * while they walk its entries. Writing goes through `OutputFile`, and whole trees through the
 * recursive `TransferTree`. The yes-or-no questions about a directory's contents and the tree
 * transfers log their engine errors instead of throwing them.
 */
#include "foundation/files/file_tools.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>

#include "engine/core/context.h"
#include "engine/core/digest.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/scope_exit.h"
#include "engine/core/text.h"

namespace GameBase::FileExt::FileTools {
namespace {

namespace fs = std::filesystem;
using Entries = std::vector<fs::directory_entry>;

constexpr auto kNone = std::string_view::npos;

// The default argument reads `errno` at the moment of the call, so a C function's failure must be
// reported before anything else can overwrite it. Callers that already hold an error code pass it
// in.
[[noreturn]] void Fail(const fs::path& path, std::error_code error = {errno, std::generic_category()}) {
  const std::string message = path.string() + ": " + error.message();
  if (error == std::errc::no_such_file_or_directory) throw engine::FileNotFoundError(message);
  throw engine::IoError(message);
}

/// Runs file-system calls, and turns their errors into ours.
template <class Work>
auto Checked(Work work) {
  try {
    return work();
  } catch (const fs::filesystem_error& error) {
    // `Fail` does not return, so a `Checked` call either yields the result of `work` or leaves by
    // an engine error. Exceptions of other types pass through unchanged.
    Fail(error.path1(), error.code());
  }
}

/// The system would stop reading a path at a zero byte, and act on another file.
const std::string& Whole(const std::string& path) {
  if (path.find('\0') != kNone) throw engine::IoError("a path holds a zero byte");
  return path;
}

// Owns one open file. The constructor does not throw when the open fails, so `Save` can test
// `opened()` and return false, while the other writers let `WriteAndClose` throw. If a write
// throws, the destructor still closes the file.
class OutputFile {
 public:
  OutputFile(const std::string& path, const char* mode) : path_(path), file_(std::fopen(Whole(path).c_str(), mode)) {}

  bool opened() const { return file_ != nullptr; }

  /// Closing flushes, so it can fail like a write.
  void WriteAndClose(std::string_view bytes) {
    if (!opened()) Fail(path_);
    // Empty input skips the write, since an empty view may hold a null pointer. The file has been
    // created or truncated by the open all the same.
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) Fail(path_);
    // `fclose` ends the stream even when it reports an error, so ownership is released first;
    // otherwise the destructor would close it a second time.
    if (std::fclose(file_.release()) != 0) Fail(path_);
  }

 private:
  std::string path_;
  std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })> file_;
};

/// UTF-16 and UTF-32 get their mark, without which they could not be read back.
std::string EncodeForFile(std::string_view text, const engine::Encoding& encoding) {
  return std::string(encoding.name() == "UTF-8" ? "" : encoding.byteOrderMark()) + encoding.Encode(text);
}

// Walks both strings once and goes back only to the latest star. For the name "abcbd" and the
// pattern "a*bd", the star first takes nothing and "b" matches, but "c" is not "d". The star then
// grows to "b" and to "bc", after which "bd" matches the rest. The comparison is case-sensitive,
// and "?" takes one UTF-16 unit.
bool MatchesWildcards(std::u16string_view name, std::u16string_view pattern) {
  std::size_t n = 0, p = 0;
  std::size_t afterStar = kNone, starEnd = 0;  // On a mismatch, the latest star takes one more character.
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      afterStar = ++p, starEnd = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++p, ++n;
    } else if (afterStar != kNone) {
      p = afterStar, n = ++starEnd;
    } else {
      return false;
    }
  }
  // The name is used up, so what is left of the pattern must be stars, which can match nothing:
  // "a*" accepts "a", but "a?" does not.
  return pattern.find_first_not_of('*', p) == kNone;
}

// Collects every entry before it returns, so callers can delete or add entries without disturbing
// a live iterator. Opening and advancing the iterator can both throw, which is why the whole
// collection runs inside `Checked`. The recursive form does not descend into links to directories.
Entries List(const std::string& directory, bool searchChildren = false) {
  const fs::path path = Whole(directory);
  return Checked([&] {
    return searchChildren ? Entries(fs::recursive_directory_iterator(path), {})
                          : Entries(fs::directory_iterator(path), {});
  });
}

// Follows links, so a link to a directory is listed among directories, while a broken link is
// listed among files.
bool IsFolder(const fs::directory_entry& entry) { return IsExistDirectory(entry.path()); }
/// Not just a link to one.
bool IsRealFolder(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(fs::symlink_status(path, error));
}

// An error counts as "not the same", which covers the usual case of a destination that does not
// exist yet.
bool IsSameFile(const fs::path& a, const fs::path& b) {
  std::error_code error;
  return fs::equivalent(a, b, error);
}

void AddMatches(const Entries& entries, bool folders, std::string_view pattern, Paths& found) {
  // Matching in UTF-16 lets "?" stand for a letter that takes several bytes in UTF-8. Only the
  // last component of each path is compared, even in a recursive listing.
  const std::u16string wildcards = engine::ToUtf16(pattern);
  for (const fs::directory_entry& entry : entries) {
    const std::u16string name = engine::ToUtf16(entry.path().filename().native());
    if (MatchesWildcards(name, wildcards) && IsFolder(entry) == folders) found.push_back(entry.path());
  }
}

/// The result of `test`, or else `fallback` and an error line.
template <class Test>
bool TestOrLog(std::string_view prefix, bool fallback, Test test) {
  try {
    return test();
  } catch (const engine::Error& error) {
    engine::LogError(std::string(prefix) + error.what());
    return fallback;
  }
}

void MoveFile(const fs::path& source, const fs::path& destination) {
  if (IsSameFile(source, destination)) return;
  std::error_code error;
  fs::rename(source, destination, error);
  // A rename cannot cross file systems, so the content is copied instead. `Copy` throws on
  // failure, so the source is deleted only once the copy is complete.
  if (error == std::errc::cross_device_link) {
    Copy(source, destination, true);
    DeleteFile(source);
  } else if (error) {
    Fail(source, error);
  }
}

enum class Transfer { Copy, Move };

// Starts the error lines of both copying and moving.
constexpr std::string_view kTransferFailure = "拷贝文件夹出错";

/// Absolute, without links, dots or a closing separator, as far as the path exists.
fs::path Settled(const fs::path& path) {
  std::error_code error;
  // `weakly_canonical` resolves links in the part that exists and keeps the remainder, so a
  // destination that has yet to be made can be compared too. A closing separator leaves an empty
  // file name: "/a/b/" becomes "/a/b" through `parent_path`.
  fs::path settled = fs::weakly_canonical(fs::absolute(path, error), error).lexically_normal();
  return settled.has_filename() ? settled : settled.parent_path();
}

/// Whether `path` is `directory` itself or lies below it. A path with a zero byte fails later, in the work itself.
bool LiesWithin(const std::string& path, const std::string& directory) {
  // Comparing whole components avoids the mistakes of a text prefix. Seen from "/a/b", "/a/b/c"
  // gives "c" and "/a/b" itself gives ".", both within, but "/a/bc" gives "../bc", which is
  // outside.
  const fs::path relative = Settled(path).lexically_relative(Settled(directory));
  return !relative.empty() && *relative.begin() != "..";
}

/// `top` is the outermost destination, which is passed over when it lies inside the source.
void TransferTree(Transfer transfer, const fs::path& from, const fs::path& to, const fs::path& top) {
  // Each level catches its own errors, so a failing sub-directory logs its line and returns
  // normally, and the parent goes on with the next entry.
  try {
    CreateDirectory(to);
    for (const fs::path& source : List(from)) {
      const fs::path destination = to / source.filename();
      if (IsRealFolder(source)) {
        // The destination is created before the source is listed, so one that lies inside the
        // source can turn up here. Descending into it would create ever deeper copies of itself.
        // `CopyDirectory` refuses such a destination beforehand, but `MoveDirectory` depends on
        // this test.
        if (!IsSameFile(source, top)) TransferTree(transfer, source, destination, top);
      } else if (transfer == Transfer::Move) {
        if (!source.filename().native().starts_with('.')) MoveFile(source, destination);
      } else if (IsExistDirectory(source)) {
        // Following a link to a directory could go round for ever.
        DeleteFile(destination);
        // `copy_symlink` does not replace an existing entry, hence the deletion before it.
        // `DeleteFile` leaves a real directory alone, so one of that name makes this call fail and
        // ends the work on this level.
        Checked([&] { fs::copy_symlink(source, destination); });
      } else {
        Copy(source, destination, true);
      }
    }
  } catch (const engine::Error& error) {
    engine::LogError(std::string(kTransferFailure) + error.what());
  }
}

struct LineEnd {
  std::string text = "\r\n";
};

}  // namespace

std::string& NewLine() { return engine::State<LineEnd>().text; }

bool IsExistDirectory(const std::string& directory) {
  std::error_code error;
  // The error code is dropped, so a path that cannot be examined counts as no directory. A zero
  // byte in the path still throws.
  return fs::is_directory(Whole(directory), error);
}

bool IsExistFile(const std::string& file) {
  std::error_code error;
  // Links are followed, so a broken link does not count as an existing file.
  return fs::exists(Whole(file), error) && !IsExistDirectory(file);
}

bool IsEmptyDirectory(const std::string& directory) {
  return TestOrLog("FileUtil:IsEmptyDirectory;Common", true,
                   [&] { return !IsExistDirectory(directory) || List(directory).empty(); });
}

Paths GetFileNames(const std::string& directory, std::string_view patterns, bool searchChildren) {
  // A path that names a file rather than a directory is reported as not found too.
  if (!IsExistDirectory(directory)) Fail(directory, std::make_error_code(std::errc::no_such_file_or_directory));
  const Entries entries = List(directory, searchChildren);
  Paths files;
  // The directory is read once, and each pattern filters the same snapshot.
  for (const std::string& pattern : engine::Split(patterns, "|")) AddMatches(entries, false, pattern, files);
  return files;
}

Paths GetDirectories(const std::string& directory, std::string_view pattern, bool searchChildren) {
  Paths directories;
  // There is no splitting here, so a "|" in `pattern` is an ordinary character.
  AddMatches(List(directory, searchChildren), true, pattern, directories);
  return directories;
}

bool Contains(const std::string& directory, std::string_view patterns, bool searchChildren) {
  return TestOrLog("FileUtil:Contains();Common", false,
                   [&] { return !GetFileNames(directory, patterns, searchChildren).empty(); });
}

int GetFilesCount(const std::string& directory) { return static_cast<int>(GetFileNames(directory, "*", true).size()); }
int GetLineCount(const std::string& file) { return static_cast<int>(GetFileLinesContent(file).size()); }

std::int64_t GetFileSize(const std::string& file) {
  return static_cast<std::int64_t>(Checked([&] { return fs::file_size(Whole(file)); }));
}

double GetFileSizeByKB(const std::string& file) { return static_cast<double>(GetFileSize(file)) / 1024; }
double GetFileSizeByMB(const std::string& file) { return GetFileSizeByKB(file) / 1024; }

// Without a slash, `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole text is the
// name. A backslash does not separate.
std::string GetFileName(std::string_view file) { return std::string(file.substr(file.rfind('/') + 1)); }
std::string GetFileNameNoExtension(std::string_view file) { return engine::Split(GetFileName(file), ".").front(); }

std::string GetFileExtension(std::string_view file) {
  const std::vector<std::string> pieces = engine::Split(GetFileName(file), ".");
  if (pieces.size() < 2) throw engine::RangeError(std::string(file) + " has no extension");
  return engine::ToLower(pieces[1]);
}

std::string GetExtension(std::string_view file) {
  const std::string name = GetFileName(file);
  // Without a dot, `npos` is capped to the length and the result is empty, where
  // `GetFileExtension` would throw.
  return name.substr(std::min(name.rfind('.'), name.size()));
}

std::string GetDiretoryName(std::string_view path) {
  // Closing slashes are cut first: "a/b//" becomes "a/b" and gives "b". A path of slashes alone
  // gives an empty name.
  return GetFileName(path.substr(0, path.find_last_not_of('/') + 1));
}

std::string GetDiretoryPath(const std::string& path) {
  if (IsExistDirectory(path)) return path;
  const std::size_t separator = path.find_last_of("/\\");
  if (separator == kNone) throw engine::RangeError(path + " names no directory");
  return engine::ReplaceAll(path.substr(0, separator), "\\", "/");
}

void CreateDirectory(const std::string& directory) {
  if (!IsExistDirectory(directory)) Checked([&] { fs::create_directories(directory); });
}

void CreateFile(const std::string& file, std::string_view bytes) {
  if (!IsExistFile(file)) BytesToFile(bytes, file);
}

bool CreateFile(const std::string& file, std::string_view text, std::string_view encodingName) {
  BytesToFile(EncodeForFile(text, engine::Encoding(encodingName)), file);
  return true;
}

void DeleteFile(const std::string& file) {
  // `fs::remove` would also delete an empty directory, so real directories are passed over without
  // an error. For a link, the link itself goes and its target stays.
  if (!IsRealFolder(Whole(file))) Checked([&] { fs::remove(file); });
}

void DeleteDirectory(const std::string& directory, const engine::Callback<>& onFileDeleted, bool deleteDirectory) {
  if (!IsExistDirectory(directory)) return;
  if (deleteDirectory && !IsRealFolder(directory)) return DeleteFile(directory);
  // Sub-directories wait until the files of this level are gone, so the callbacks for this level
  // come before those for deeper ones.
  Paths children;
  for (const fs::path& entry : List(directory)) {
    if (IsRealFolder(entry)) {
      children.push_back(entry);
    } else {
      DeleteFile(entry);
      onFileDeleted();
    }
  }
  for (const std::string& child : children) {
    // `child` is a full path, so "svn" anywhere above it also makes this step pass it over.
    if (child.find("svn") == kNone) DeleteDirectory(child, onFileDeleted, true);
  }
  // Also removes the sub-directories passed over above, without calling `onFileDeleted` for their
  // files.
  if (deleteDirectory) Checked([&] { fs::remove_all(directory); });
}

void ClearDirectory(const std::string& directory) {
  if (!IsExistDirectory(directory)) return;
  for (const fs::path& entry : List(directory)) Checked([&] { fs::remove_all(entry); });
}

void ClearFile(const std::string& file) {
  // `CreateFile` leaves an existing file untouched, so the old one has to go first. A link is
  // thereby replaced by a new empty file, and its target keeps its content.
  DeleteFile(file);
  CreateFile(file);
}

std::string GetFileContent(const std::string& file) {
  return engine::RepairUtf8(engine::WithoutByteOrderMark(FileToBytes(file)));
}

std::string FileToString(const std::string& file, const engine::Encoding& encoding) {
  return encoding.Decode(FileToBytes(file));
}

std::vector<std::string> GetFileLinesContent(const std::string& file) {
  // The pairs must be replaced before the lone "\r", or each "\r\n" would turn into two line ends
  // and add an empty line.
  const std::string text = engine::ReplaceAll(engine::ReplaceAll(ReadText(file), "\r\n", "\n"), "\r", "\n");
  std::vector<std::string> lines = engine::Split(text, "\n");
  // A closing line end starts no further line: "a\nb\n" counts as two. Only one empty piece is
  // dropped, so blank lines before it stay.
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

std::string FileToBytes(const std::string& file) { return engine::ReadFile(Whole(file)); }

std::string StreamToBytes(ByteStream& stream) {
  // Closes the stream even when reading throws.
  const engine::ScopeExit close([&] { stream.Close(); });
  return stream.Read(stream.length());
}

void WriteText(const std::string& file, std::string_view text, const engine::Encoding& encoding) {
  BytesToFile(encoding.Encode(text), file);
}

void WriteText2(const std::string& file, std::string_view text, bool withMark) {
  BytesToFile(std::string(withMark ? engine::Encoding().byteOrderMark() : "").append(text), file);
}

void AppendText(const std::string& file, std::string_view text) { OutputFile(file, "ab").WriteAndClose(text); }
// Opening with "wb" empties the file at once, so a write that fails later does not bring the old
// content back. Binary mode keeps line ends as they are given.
void BytesToFile(std::string_view bytes, const std::string& file) { OutputFile(file, "wb").WriteAndClose(bytes); }

bool Save(const std::string& file, std::optional<std::string_view> bytes) {
  if (!bytes) {
    DeleteFile(file);
    return true;
  }
  OutputFile output(file, "wb");
  // Only a failed open gives false; a failed write or close still throws.
  if (!output.opened()) return false;
  output.WriteAndClose(*bytes);
  return true;
}

void ToFormat(const std::string& directory, std::string_view patterns, const engine::Encoding& encoding) {
  // A second pass over a file, through another pattern or a link, would garble it.
  std::set<fs::path> done;
  for (const std::string& file : GetFileNames(directory, patterns, true)) {
    // With the patterns "*.txt|a*", "a.txt" is listed twice, but its second insertion reports
    // false and it is skipped. A broken link has no canonical path, so it throws and ends the
    // pass, with earlier files already rewritten.
    const bool first = done.insert(Checked([&] { return fs::canonical(file); })).second;
    if (first) BytesToFile(EncodeForFile(FileToString(file), encoding), file);
  }
}

void Copy(const std::string& source, const std::string& destination, bool overwrite) {
  const auto options = overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none;
  Checked([&] { fs::copy_file(Whole(source), Whole(destination), options); });
}

void Move(const std::string& source, const std::string& destinationDirectory) {
  // Checked before the directory is made, so a missing source leaves no new directory behind.
  if (!IsExistFile(source)) Fail(source, std::make_error_code(std::errc::no_such_file_or_directory));
  CreateDirectory(destinationDirectory);
  MoveFile(source, fs::path(destinationDirectory) / GetFileName(source));
}

void CopyDirectory(const std::string& from, const std::string& to) {
  // It would take in the copies as they are made.
  if (LiesWithin(to, from)) {
    return engine::LogError(std::string(kTransferFailure) + to + ": the destination lies within the source " + from);
  }
  TransferTree(Transfer::Copy, from, to, to);
}
void MoveDirectory(const std::string& from, const std::string& to) { TransferTree(Transfer::Move, from, to, to); }

std::string GetFileMD5(const std::string& file) {
  try {
    return engine::ToHex(engine::Md5(FileToBytes(file)));
  } catch (const engine::Error& error) {
    throw engine::IoError(std::string("GetFileMD5() fail, error:") + error.what());
  }
}

}  // namespace GameBase::FileExt::FileTools
