#include <unistd.h>

#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/scope_exit.h"
#include "engine/core/text.h"
#include "engine/device/paths.h"
#include "foundation/files/enc_dec.h"
#include "foundation/files/file_tools.h"
#include "foundation/urls/resource_urls.h"
#include "foundation/urls/url_utils.h"
#include "support/process.h"
#include "support/world_test.h"

namespace {

using namespace GameBase::FileExt::FileTools;
using namespace std::string_literals;
using engine::Encoding;
using engine::IoError;
using engine::ReadFile;
using testing::Each, testing::ElementsAre, testing::HasSubstr, testing::MatchesRegex, testing::Ne, testing::StartsWith,
    testing::ThrowsMessage;

class FileToolsTest : public testing_support::WorldTest {
 protected:
  void Make(std::initializer_list<const char*> files) {
    for (const char* file : files) folder.Write(file, file);
  }

  /// Sorted, and relative to the folder.
  std::string Names(Paths paths) const {
    std::ranges::sort(paths);
    return engine::ReplaceAll(engine::Join(paths, " "), root + "/", "");
  }
  std::string Tree() const { return Names(GetFileNames(root, "*", true)); }

  testing_support::TemporaryFolder folder;
  const std::string root = folder.path();
};

TEST_F(FileToolsTest, SearchesByWildcards) {
  Make({"a.txt", "中.txt", "ab.json", "[a].txt", "sub/c.lua", "sub/deep/d.txt"});
  EXPECT_EQ(Names(GetFileNames(root, "?.txt|a*")), "a.txt a.txt ab.json 中.txt");
  EXPECT_EQ(Names(GetFileNames(root, "[a]*|*d*t", true)), "[a].txt sub/deep/d.txt");
  EXPECT_EQ(Names(GetDirectories(root, "*", true)), "sub sub/deep");
  EXPECT_EQ(Names(GetDirectories(root, "sub|deep", true)), "");
  EXPECT_EQ(GetFilesCount(root), 6);
  EXPECT_FALSE(Contains(root, "*.lua", false));
  EXPECT_TRUE(Contains(root, "*.lua", true));
  EXPECT_FALSE(IsEmptyDirectory(root));
}

TEST_F(FileToolsTest, EachCallMeetsAMissingPathInItsOwnWay) {
  const std::string missing = folder / "no/such";
  EXPECT_TRUE(IsEmptyDirectory(missing));
  EXPECT_FALSE(Save(missing, "x"));
  EXPECT_TRUE(Save(missing, std::nullopt));
  EXPECT_THROW(GetFileNames(missing), engine::FileNotFoundError);
  EXPECT_THROW(GetFileSize(missing), engine::FileNotFoundError);
  EXPECT_THAT([&] { GetFileMD5(missing); }, ThrowsMessage<IoError>(StartsWith("GetFileMD5() fail, error:")));
  EXPECT_FALSE(Contains(missing, "*"));
  CopyDirectory(missing, folder / "to");
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("FileUtil:Contains();Common"), StartsWith("拷贝文件夹出错")));
}

TEST_F(FileToolsTest, NamesSplitAtTheirOwnDots) {
  EXPECT_EQ(GetFileNameNoExtension("d.x/Pic.TAR.GZ"), "Pic");
  EXPECT_EQ(GetFileExtension("d.x/Pic.TAR.GZ"), "tar");
  EXPECT_EQ(GetExtension("d.x/Pic.TAR.GZ"), ".GZ");
  EXPECT_EQ(GetExtension("d.x/Pic"), "");
  EXPECT_EQ(GetDiretoryName("a/b//"), "b");
  EXPECT_EQ(GetDiretoryPath("a\\b\\c.txt"), "a/b");
  EXPECT_EQ(GetDiretoryPath(root), root);
  EXPECT_THROW(GetFileExtension("d.x/Pic"), engine::RangeError);
  EXPECT_THROW(GetDiretoryPath("nowhere"), engine::RangeError);
}

TEST_F(FileToolsTest, WritersDifferInMarksAndInWhatTheyReplace) {
  const std::string file = folder / "f";
  CreateFile(file, "a long first text");
  CreateFile(file, "ignored");
  EXPECT_EQ(ReadFile(file), "a long first text");
  WriteText(file, "a", Encoding("utf-16"));
  EXPECT_EQ(ReadFile(file), "a\0"s);
  CreateFile(file, "中", "utf-16");
  EXPECT_THROW(CreateFile(file, "x", "nonsense"), engine::ArgumentError);
  EXPECT_EQ(ReadText(file), "中");
  WriteText2(file, "a\r\n", true);
  AppendText(file, "\rb\n");
  EXPECT_EQ(ReadFile(file), "\uFEFFa\r\n\rb\n");
  EXPECT_THAT(GetFileLinesContent(file), ElementsAre("a", "", "b"));
  ClearFile(file);
  EXPECT_EQ(GetLineCount(file), 0);

  EXPECT_THROW(WriteText("/dev/full", "a"), IoError);
  EXPECT_THROW(WriteText2("/dev/full", "a", false), IoError);
}

TEST_F(FileToolsTest, SizesAndDigestsAreTrue) {
  const std::string file = folder.Write("f", std::string(1535, 'x') + '\0');
  EXPECT_EQ(GetFileSizeByKB(file), 1.5);
  EXPECT_EQ(GetFileMD5(file), testing_support::RunProcess({"/usr/bin/md5sum", file}).out.substr(0, 32));
  ASSERT_EQ(truncate(file.c_str(), 5LL << 30), 0);
  EXPECT_EQ(GetFileSize(file), 5LL << 30);
}

TEST_F(FileToolsTest, ToFormatConvertsEachFileOnce) {
  const std::string file = folder.Write("sub/a.txt", "中");
  ToFormat(root, "*.txt|a.*", Encoding("gb2312"));
  EXPECT_EQ(ReadFile(file), "\xD6\xD0");
}

TEST_F(FileToolsTest, CopyingAndMovingLoseNothing) {
  Make({"a", "b", "to/gone"});
  EXPECT_THROW(Copy(folder / "a", folder / "b", false), IoError);
  EXPECT_THROW(Copy(folder / "a", folder / "a", true), IoError);
  EXPECT_THROW(Move(folder / "gone", folder / "to"), engine::FileNotFoundError);
  Move(folder / "a", folder / "to/..");
  MoveDirectory(root, root + "/");
  for (const char* name : {"a", "b", "to/gone"}) EXPECT_EQ(ReadFile(folder / name), name);

  Copy(folder / "a", folder / "b", true);
  Move(folder / "b", folder / "new/place");
  EXPECT_EQ(Tree(), "a new/place/b to/gone");
  EXPECT_EQ(ReadFile(folder / "new/place/b"), "a");
}

TEST_F(FileToolsTest, TreesAreNeverCopiedIntoThemselves) {
  Make({"d/x/f"});
  ASSERT_EQ(symlink((folder / "d/x").c_str(), (folder / "link").c_str()), 0);
  const std::filesystem::path start = std::filesystem::current_path();
  const engine::ScopeExit back([&] { std::filesystem::current_path(start); });
  std::filesystem::current_path(root);
  for (const char* inside : {"d/x/copy", "d/x/copy/", "d", "./d/", "link/copy", "e/../d/copy"}) {
    CopyDirectory("d", inside);
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("拷贝文件夹出错"))) << inside;
    CopyDirectory(root + "/link/..", inside);
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("拷贝文件夹出错"))) << inside;
  }
  EXPECT_EQ(Tree(), "d/x/f");
  CopyDirectory("d", "d2");
  CopyDirectory("d/x", "d/y");
  EXPECT_EQ(Tree(), "d/x/f d/y/f d2/x/f");
}

TEST_F(FileToolsTest, TreesAreMovedWithoutDotFiles) {
  Make({"d/.hidden", "d/x/f"});
  MoveDirectory(folder / "d", folder / "d/x/moved");
  EXPECT_EQ(Tree(), "d/.hidden d/x/moved/x/f");
  MoveDirectory(folder / "d", folder / "e");
  EXPECT_EQ(Tree(), "d/.hidden e/x/moved/x/f");
}

TEST_F(FileToolsTest, DeletingSparesSvnAndNeverFollowsALink) {
  Make({"d/x/f1", "d/.svn/f2", "d/f3", "outside/keep"});
  ASSERT_EQ(symlink((folder / "outside").c_str(), (folder / "d/link").c_str()), 0);
  EXPECT_THROW(DeleteDirectory(root + "\0/d"s, nullptr, true), IoError);
  int calls = 0;
  DeleteDirectory(
      folder / "d", [&] { ++calls; }, false);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(Tree(), "d/.svn/f2 outside/keep");
  DeleteDirectory(
      folder / "d", [&] { ++calls; }, true);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(Tree(), "outside/keep");
  ClearDirectory(root);
  EXPECT_TRUE(IsExistDirectory(root) && IsEmptyDirectory(root));
}

TEST_F(FileToolsTest, ScriptsReachOverloadsStreamsAndEncodings) {
  lua().SetGlobal("root", root);
  EXPECT_EQ(LuaError(R"(
    local Ext, file = GameBase.FileExt, root .. "/f"
    local files = Ext.FileTools
    assert(files.CreateFile(file, "中", "gb2312") and files.FileToString(file, Engine.Encoding.New("gbk")) == "中")
    assert(tostring(files.StreamToBytes(Ext.ByteStream.Open(file))) == "\214\208")
    assert(files.Save(file, "") and files.GetFilesCount(Ext.DirectoryInfo.New(root)) == 1)
    assert(files.Save(file, nil) and not files.IsExistFile(file))
    files.CreateFile(file)
    assert(files.GetFileNames(root)[1] == file and #files.FileToBytes(file) == 0))"),
            "");
}

TEST_F(FileToolsTest, ScramblingRepeatsItsTableAndCanBeUndone) {
  using namespace GameBase::EncDec;
  std::string bytes(130, '\0');
  Enc(bytes);
  const std::string table(MaskTable().begin(), MaskTable().end());
  EXPECT_EQ(bytes, table + table.substr(0, 2));
  EXPECT_THAT(bytes, Each(Ne('\0')));
  Dec(bytes);
  EXPECT_EQ(bytes, std::string(130, '\0'));
}

using UrlTest = testing_support::WorldTest;

TEST_F(UrlTest, OnlyAddressesWithHttpInThemGetTheDate) {
  using GameBase::UrlExt::UrlUtils::GetNoCachedUrl;
  EXPECT_THAT(GetNoCachedUrl("http://host/a?x=1"), MatchesRegex("http://host/a\\?x=1\\?date=[0-9]{10}"));
  EXPECT_THAT(GetNoCachedUrl("file:///http"), HasSubstr("?date="));
  for (const char* url : {"HTTP://host", "file:///data/a", ""}) EXPECT_EQ(GetNoCachedUrl(url), url);
}

TEST_F(UrlTest, ACachedBundleCountsWhenItsHashDiffers) {
  using namespace GameBase::UrlExt::URLXXXX;
  engine::State<engine::Paths>().content = "/app";
  localMd5Dic()["ui"] = localCachMd5Dic()["ui"] = {"ui", "old"};
  EXPECT_EQ(GetRealResUrl("ui"), "file:///app/assets/assetbundles/ui");
  localCachMd5Dic()["ui"][1] = "new";
  EXPECT_EQ(GetRealResUrl("ui"), "file:///" + dataFolder() + "/assetbundles/ui");
}

}  // namespace
