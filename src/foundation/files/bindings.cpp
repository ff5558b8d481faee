#include "foundation/bindings.h"

#include "engine/core/describe.h"
#include "engine/core/text.h"
#include "foundation/files/file_tools.h"

namespace foundation {
namespace {

namespace FileTools = GameBase::FileExt::FileTools;
using engine::Bytes;
using engine::Overload;
using engine::Require;
using GameBase::FileExt::ByteStream;
using Path = const std::string&;
using SharedBytes = const std::shared_ptr<Bytes>&;

struct DirectoryInfo : engine::Object {
  explicit DirectoryInfo(std::string directory) : path(std::move(directory)) {}
  std::string path;
};

}  // namespace

void RegisterFileTypes(engine::Types& types) {
  types.Class<DirectoryInfo>("GameBase.FileExt.DirectoryInfo")
      .Constructor<std::string>()
      .ReadOnly("path", &DirectoryInfo::path);

  types.Class<ByteStream>("GameBase.FileExt.ByteStream")
      .Static("New", [](SharedBytes bytes) { return std::make_shared<ByteStream>(Require(bytes).data); })
      .Static("Open", [](Path file) { return std::make_shared<ByteStream>(FileTools::FileToBytes(file)); })
      .Property("length", &ByteStream::length)
      .Property("position", &ByteStream::position)
      .Method("Close", &ByteStream::Close);

  types.Statics("GameBase.FileExt.FileTools")
      .StaticProperty("NewLine", &FileTools::NewLine, [](std::string text) { FileTools::NewLine() = std::move(text); })
      // Nothing lies at a path that is nil.
      .Static("IsExistDirectory",
              [](const engine::MaybeText& path) { return path && FileTools::IsExistDirectory(*path); })
      .Static("IsExistFile", [](const engine::MaybeText& path) { return path && FileTools::IsExistFile(*path); })
      .Static("IsEmptyDirectory", &FileTools::IsEmptyDirectory)
      .Static("GetFileNames", &FileTools::GetFileNames, {"*", false})
      .Static("GetDirectories", &FileTools::GetDirectories, {"*", false})
      .Static("Contains", &FileTools::Contains, {false})
      .Static("GetFilesCount", &FileTools::GetFilesCount)
      .Static("GetFilesCount", [](const DirectoryInfo& directory) { return FileTools::GetFilesCount(directory.path); })
      .Static("GetLineCount", &FileTools::GetLineCount)
      .Static("GetFileSize", &FileTools::GetFileSize)
      .Static("GetFileSizeByKB", &FileTools::GetFileSizeByKB)
      .Static("GetFileSizeByMB", &FileTools::GetFileSizeByMB)
      .Static("GetFileName", &FileTools::GetFileName)
      .Static("GetFileNameNoExtension", &FileTools::GetFileNameNoExtension)
      .Static("GetFileExtension", &FileTools::GetFileExtension)
      .Static("GetExtension", &FileTools::GetExtension)
      .Static("GetDiretoryName", &FileTools::GetDiretoryName)
      .Static("GetDiretoryPath", &FileTools::GetDiretoryPath)
      .Static("CreateDirectory", &FileTools::CreateDirectory)
      .Static("CreateFile", [](Path file, SharedBytes bytes) { FileTools::CreateFile(file, Require(bytes).data); },
              {""})
      .Static("CreateFile", Overload<Path, std::string_view, std::string_view>(&FileTools::CreateFile))
      .Static("DeleteFile", &FileTools::DeleteFile)
      .Static("DeleteDirectory", &FileTools::DeleteDirectory)
      .Static("ClearDirectory", &FileTools::ClearDirectory)
      .Static("ClearFile", &FileTools::ClearFile)
      .Static("GetFileContent", &FileTools::GetFileContent)
      .Static("GetFileLinesContent", &FileTools::GetFileLinesContent)
      .Static("ReadText", &FileTools::ReadText)
      .Static("FileToString", &FileTools::ReadText)
      .Static("FileToString", &FileTools::FileToString)
      .Static("FileToBytes", [](Path file) { return Bytes::Make(FileTools::FileToBytes(file)); })
      .Static("StreamToBytes", [](ByteStream& stream) { return Bytes::Make(FileTools::StreamToBytes(stream)); })
      .Static("WriteText", &FileTools::WriteText)
      .Static("WriteText2", &FileTools::WriteText2)
      .Static("AppendText", &FileTools::AppendText)
      .Static("BytesToFile", [](SharedBytes bytes, Path file) { FileTools::BytesToFile(Require(bytes).data, file); })
      .Static("Save",
              [](Path file, SharedBytes bytes) {
                return bytes ? FileTools::Save(file, bytes->data) : FileTools::Save(file, std::nullopt);
              })
      .Static("ToFormat", &FileTools::ToFormat)
      .Static("Copy", &FileTools::Copy)
      .Static("Move", &FileTools::Move)
      .Static("CopyDirectory", &FileTools::CopyDirectory)
      .Static("MoveDirectory", &FileTools::MoveDirectory)
      .Static("GetFileMD5", &FileTools::GetFileMD5);
}

}  // namespace foundation
