/*
 * Checks how bundles are opened, loaded from and closed, and how the packer turns a source folder
 * into bundles. The bundle tests write archives straight into a temporary folder, while the packer
 * tests run the real program as a separate process and look at its exit status, its error text and
 * the files it leaves. Each test has a folder of its own, so nothing carries over between tests,
 * though several calls of Pack within one test share it.
 */
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/assets/archive.h"
#include "engine/assets/library.h"
#include "engine/assets/text_asset.h"
#include "engine/core/digest.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "support/build_paths.h"
#include "support/process.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class BundleTest : public testing_support::WorldTest {
 protected:
  // Writes the files as a source folder, together with an app.txt and a settings.json, and packs
  // it into `out` beside it.
  testing_support::Outcome Pack(BundleFiles files, const std::string& out = "out") {
    files.insert({{"app.txt", "app"}, {"settings.json", "{}"}});
    // Clears the sources of an earlier call in the same test, which would otherwise be packed
    // again. The output folder is left as it is.
    std::filesystem::remove_all(folder / "source");
    for (const auto& [path, bytes] : files) folder.Write("source/" + path, bytes);
    return testing_support::RunProcess({testing_support::BuildPath("tightline-pack"), folder / "source", folder / out});
  }

  testing_support::TemporaryFolder folder;
};

TEST_F(BundleTest, OpensInALaterFrameAndClosesWithOrWithoutItsResources) {
  folder.Write("app/a.bundle", WriteArchive({{"x/Main.lua", "code"}, {"x/Tree.template.json", "{}"}}));
  for (const bool destroy : {false, true}) {
    // The "!" that marks the inside of a jar is dropped: the archive is found at app/a.bundle,
    // where the test wrote it.
    const auto opening = Bundle::OpenAsync("jar:file://" + folder / "app!/a.bundle");
    // Even a small local archive is not ready in the frame that asks for it, so callers cannot
    // come to depend on an immediate result.
    EXPECT_FALSE(opening->isDone());
    Step();
    Bundle& bundle = Require(opening->result());
    EXPECT_EQ(bundle.Load<TextAsset>("Main.lua")->bytes, "code");
    // The name alone is not enough, as the type must match too: Tree is a template, so no text is
    // found. The next line finds it in lower case.
    EXPECT_FALSE(bundle.Load<TextAsset>("Tree"));
    const auto tree = bundle.Load<Template>("tree");
    const Ref<Node> root = tree->root();
    // Close(false) leaves loaded resources and their nodes alive, and Close(true) destroys them
    // even though `tree` still holds a pointer.
    bundle.Close(destroy);
    EXPECT_EQ(IsAlive(tree), !destroy);
    EXPECT_EQ(static_cast<bool>(root), !destroy);
  }
}

TEST_F(BundleTest, ADestroyedResourceLoadsAgainFromTheArchive) {
  const std::string archive = folder.Write("a.bundle", WriteArchive({{"x/Main.lua", "code"}, {"x/Other.lua", "more"}}));
  const auto open = Bundle::Open(archive);
  Bundle& bundle = Require(open);
  const auto first = bundle.Load<TextAsset>("Main.lua");
  first->Destroy();
  const auto again = bundle.Load<TextAsset>("Main.lua");
  ASSERT_TRUE(IsAlive(again));
  // `first` is still held here, so the new object cannot have been given the old one's address.
  EXPECT_NE(again, first);
  EXPECT_EQ(again->bytes, "code");

  // Without the archive, a file that has been loaded before cannot load again; the others still can.
  std::filesystem::remove(archive);
  again->Destroy();
  EXPECT_FALSE(bundle.Load<TextAsset>("Main.lua"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("x/Main.lua")));
  EXPECT_EQ(bundle.Load<TextAsset>("Other.lua")->bytes, "more");
}

TEST_F(BundleTest, ADamagedOrHostileArchiveIsOneErrorLine) {
  const std::string whole = WriteArchive({{"a.txt", "some text that is altered"}});
  std::string altered = whole;
  // Flips a single bit and leaves the length alone, so only a check of the contents can notice it.
  altered[40] ^= 1;
  // The last two archives are well formed, but their paths would lead out of the bundle: one
  // climbs to the parent, the other is absolute.
  for (const std::string& bytes : {std::string(), whole.substr(0, whole.size() / 2), altered,
                                   WriteArchive({{"../x", ""}}), WriteArchive({{"/x", ""}})}) {
    EXPECT_FALSE(Bundle::Open(folder.Write("bad.bundle", bytes)));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bad.bundle")));
  }
  // Here the archive opens and the fault lies in one file, so the error names that file instead of
  // the bundle.
  EXPECT_FALSE(OpenFiles({{"bad.template.json", "{"}})->Load<Template>("bad"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bad.template.json")));
}

TEST_F(BundleTest, ThePackerWritesTheSameBundlesEachTimeWithTheirDependencies) {
  const BundleFiles sources{{"Effect/ui/Spray.template.json", R"({"from": "Fishing/Rig.bundle/part.template.json"})"},
                            {"Fishing/Rig.bundle/part.template.json", "{}"},
                            {"Fishing/Rig.bundle/Rig.template.json", R"({"from": "./part.template.json"})"}};
  ASSERT_EQ(Pack(sources).err, "");
  // A second run into another folder must give the same manifest byte for byte, which rules out
  // times, output paths or an unstable order in it.
  ASSERT_EQ(Pack(sources, "again").err, "");
  const std::string manifest = ReadFile(folder / "out/assets/bundles/manifest.json");
  EXPECT_EQ(manifest, ReadFile(folder / "again/assets/bundles/manifest.json"));

  const Json entries = ParseJson(manifest)["_AssetInfoList"];
  // Three sources make two bundles, because the folder Rig.bundle is packed as one.
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0]["_AssetName"].dump(), R"({"_Type":14,"_Name":"ui/spray"})");
  // Spray starts from a file in the other bundle and so depends on it. Rig refers to a part inside
  // its own bundle, which is no dependency.
  EXPECT_EQ(entries[0]["_Dependences"].dump(), R"([{"_Type":20,"_Name":"rig"}])");
  EXPECT_EQ(entries[1]["_Dependences"].dump(), "[]");
  const std::string hash = entries[1]["_Hash"];
  const std::string bundle = ReadFile(folder / ("out/assets/bundles/" + hash + ".bundle"));
  // A bundle's file name is the SHA-256 of its bytes, so changed contents always come under
  // another name.
  EXPECT_EQ(ToHex(Sha256(bundle)), hash);
  EXPECT_EQ(entries[1]["_Size"], bundle.size());
}

TEST_F(BundleTest, ThePackerRefusesBadSourcesAndWritesNothing) {
  const auto outcome =
      Pack({{"Effect/a.template.json", R"({"colour": 1})"}, {"Stray/b.txt", ""}, {"Effect/c.xyz", ""}});
  EXPECT_EQ(outcome.status, 1);
  // One run reports all three mistakes: an unknown field, a file outside the known folders and an
  // unknown extension.
  for (const char* problem : {"Effect/a.template.json: colour", "Stray/b.txt", "Effect/c.xyz"})
    EXPECT_THAT(outcome.err, HasSubstr(problem));
  EXPECT_FALSE(std::filesystem::exists(folder / "out"));
}

TEST_F(BundleTest, ThePackerKeepsOutOfItsSources) {
  const std::pair<const char*, const char*> cases[] = {
      {"source", " is the sources "}, {"source/app", " lies inside the sources "}, {".", " holds the sources "}};
  // The output would be the source folder itself, a folder within it, or the one that holds it.
  for (const auto& [out, clash] : cases) {
    const auto outcome = Pack({{"Effect/a.template.json", "{}"}}, out);
    EXPECT_EQ(outcome.status, 1) << out;
    EXPECT_THAT(outcome.err, HasSubstr(clash));
    EXPECT_THAT(outcome.err, HasSubstr(": write the app to a folder of its own\n"));
    EXPECT_EQ(std::ranges::count(outcome.err, '\n'), 1) << outcome.err;
    // The four entries are app.txt, settings.json, the folder Effect and its template, so the
    // refused run added and removed nothing.
    EXPECT_EQ(std::ranges::distance(std::filesystem::recursive_directory_iterator(folder / "source")), 4) << out;
  }
}

TEST_F(BundleTest, ThePackerNamesAnOverlayThatTheSourcesNeedInOneLine) {
  const std::string overlays = "# made by the build\nbuild/made Effect/made.template.json\n";
  // Two templates need the same absent file, yet the message must come once. The exact comparison
  // below would fail on a repeat.
  const auto missing = Pack({{"overlays.txt", overlays},
                             {"Effect/a.template.json", R"({"from": "Effect/made.template.json"})"},
                             {"Effect/b.template.json", R"({"from": "Effect/made.template.json"})"}});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err,
            "tightline-pack: the sources need the overlay build/made, which holds Effect/made.template.json: add "
            "--overlay build/made\n");
  EXPECT_FALSE(std::filesystem::exists(folder / "out"));

  // With the file present among the sources, the same overlays.txt raises no complaint.
  const auto given = Pack({{"overlays.txt", overlays}, {"Effect/made.template.json", "{}"}});
  EXPECT_EQ(given.status, 0) << given.err;
  EXPECT_EQ(Pack({{"overlays.txt", "build/made"}}).err,
            "tightline-pack: overlays.txt: line 1: expected a folder and a file that it holds\n");
}

}  // namespace
}  // namespace engine
