/*
 * Exercises the asset manager on small templates and bundles made by each test, then the services
 * that draw on assets: shaders, layer masks and the word filter. Most loading tests queue requests
 * whose callbacks append a letter to one string, so that string shows the order in which they
 * ended. Queued loads advance only as the world is stepped or FinishLoads runs, whereas a
 * synchronous one ends inside the call if the queue is idle. Errors are collected and compared
 * with the expected texts.
 */
#include "engine/assets/text_asset.h"
#include "engine/core/digest.h"
#include "engine/core/files.h"
#include "shell/assets/shader_manager.h"
#include "shell/settings/word_filter.h"
#include "support/shell_test.h"

namespace {

using namespace Core::Asset;
using namespace testing;
using namespace testing_support;
using engine::Template;
using enum AssetType;

class Assets : public ShellTest {
 protected:
  static AssetManager& manager() { return AssetManager::Instance(); }
  static AssetStatus StatusOf(AssetType type, const std::string& name) {
    return manager().GetAsset({type, name})._AssetStatus;
  }

  // The word is captured by value because a queued callback runs long after the argument is gone.
  // The fixture has to outlive the load, since the callback writes to its field.
  AssetCallback Note(std::string word) {
    return [this, word](Asset&) { heard += word; };
  }

  std::string heard;
};

// The asset is added as fx/Glow and asked for as FX/glow and fx/GLOW, so names are matched without
// regard to case. Nothing is stepped between the Lua call and the use of record, which shows that
// the callback has already run.
TEST_F(Assets, ASynchronousLoadOpensItsDependenciesAndFinishesInsideTheCall) {
  AddTemplate(Effect, "base", R"({"children": [{"name": "Core"}]})");
  AddTemplate(Effect, "fx/Glow", R"({"from": "Effect/base.template.json"})", {{Effect, "base"}});
  Lua("Core.Asset.AssetManager.Instance:LoadAsset(14, 'FX/glow', function(asset) record = asset end, false)");
  EXPECT_EQ(Lua("return record._AssetInfo._Dependences[1]._Name"), "base");
  EXPECT_TRUE(Load(Effect, "fx/GLOW").Get<Template>()->root().FindChild("Core"));
}

// With a still loading, even the synchronous requests for b and c only join in and nothing is
// heard. When c is loaded as a dependency of b its own callback runs, giving "ac". Then b has one
// of its two parts, c but not itself, hence 0.5. Its two callbacks follow in the order of the
// requests.
TEST_F(Assets, TheQueueLoadsOneAtATimeAndASynchronousRequestWaitsItsTurn) {
  AddTemplate(Effect, "a", "{}");
  AddTemplate(Effect, "c", "{}");
  AddTemplate(Effect, "b", "{}", {{Effect, "c"}});
  manager().LoadAsset(Effect, "a", Note("a"), true);
  manager().LoadAsset(Effect, "b", Note("b"), true);
  manager().LoadAsset(Effect, "b", Note("B"), false);
  manager().LoadAsset(Effect, "c", Note("c"), false);
  EXPECT_EQ(heard, "");
  EXPECT_EQ(manager().GetAssetLoadProgress(Effect, "b"), 0);

  ASSERT_TRUE(StepUntil([&] { return heard == "ac"; }));
  EXPECT_EQ(manager().GetAssetLoadProgress(Effect, "b"), 0.5f);
  FinishLoads();
  EXPECT_EQ(heard, "acbB");
}

// Gone and gone are one record and give one error, while the same name under another type gives
// its own. The third load of the Effect adds no further message.
TEST_F(Assets, AMissingAssetStillCallsBackAndIsReportedOnce) {
  manager().LoadAsset(Effect, "Gone", Note("1"), false);
  manager().LoadAsset(Effect, "gone", Note("2"), false);
  manager().LoadAsset(AssetType::Lua, "gone", Note("3"), true);
  FinishLoads();
  EXPECT_EQ(heard, "123");
  EXPECT_FALSE(Load(Effect, "gone").GetAsset());
  EXPECT_THAT(TakeErrors(), ElementsAre("Load Asset Error: Asset is not Exist: (Effect, gone)",
                                        "Load Asset Error: Asset is not Exist: (Lua, gone)"));
  // The types run from 0 to 32, so 33 is the first number without a row, and it throws instead of
  // being reported as a missing asset.
  EXPECT_THROW(Load(AssetType{33}, "x"), engine::ArgumentError);
}

TEST_F(Assets, AFailingCallbackDoesNotStallTheQueue) {
  AddTemplate(Effect, "a", "{}");
  AddTemplate(Effect, "b", "{}");
  manager().LoadAsset(
      Effect, "a", [](Asset&) { throw engine::Error("oops"); }, true);
  manager().LoadAsset(Effect, "b", Note("b"), true);
  FinishLoads();
  EXPECT_EQ(heard, "b");
  EXPECT_THAT(TakeErrors(), ElementsAre("oops"));
}

// Here a needs b, and b needs both a and itself. The load of first keeps the queue busy, so the
// progress of a is asked for before any of the cycle is loaded, and that walk has to end too.
TEST_F(Assets, ACycleOfDependenciesEnds) {
  AddTemplate(Effect, "first", "{}");
  AddTemplate(AssetType::Fishing, "a", "{}", {{AssetType::Fishing, "b"}});
  AddTemplate(AssetType::Fishing, "b", "{}", {{AssetType::Fishing, "a"}, {AssetType::Fishing, "b"}});
  manager().LoadAsset(Effect, "first", nullptr, true);
  manager().LoadAsset(AssetType::Fishing, "a", Note("a"), true);
  EXPECT_EQ(manager().GetAssetLoadProgress(AssetType::Fishing, "a"), 0);
  FinishLoads();
  EXPECT_EQ(heard, "a");
}

// The view needs near directly and far only by way of near. Sparing reaches one step, so far goes
// although near, which depends on it, stays.
TEST_F(Assets, UnloadingSparesTheUiAndWhatCachedRecordsNeedDirectly) {
  AddTemplate(Effect, "far", "{}");
  AddTemplate(Effect, "near", "{}", {{Effect, "far"}});
  AddTemplate(AssetType::Fishing, "view", "{}", {{Effect, "near"}});
  AddTemplate(UI_Prefab, "panel", "{}");
  const auto panel = Load(UI_Prefab, "panel").GetAsset();
  const auto view = Load(AssetType::Fishing, "view").GetAsset();
  const auto near = Load(Effect, "near").GetAsset();
  // Holding these pointers does not keep an asset alive; they are held so that alive() can be
  // asked after the unloading.
  const auto far = Load(Effect, "far").GetAsset();

  manager().UnloadAssets();
  EXPECT_TRUE(panel->alive() && view->alive() && near->alive());
  EXPECT_FALSE(far->alive());
  // An unloaded record still reports full progress, and the next load has to produce a living
  // asset again.
  EXPECT_EQ(manager().GetAssetLoadProgress(Effect, "far"), 1);
  EXPECT_TRUE(engine::IsAlive(Load(Effect, "far").GetAsset()));
}

TEST_F(Assets, ASceneOutlastsItsBundle) {
  AddTemplate(AssetType::Scene, "Pond", R"({"nodes": [{"name": "Reeds"}]})");
  manager().LoadScene("Pond", engine::LoadSceneMode::Single, Note("loaded"));
  FinishLoads();
  EXPECT_EQ(heard, "loaded");
  EXPECT_TRUE(engine::Node::Find("Reeds"));
  // The bundle's record is already unloaded while the scene's nodes are still in the world.
  EXPECT_EQ(StatusOf(AssetType::Scene, "pond"), AssetStatus::Unload);
}

TEST_F(Assets, OnlyAQueuedLoadFillsAList) {
  for (const char* name : {"now", "queued"}) AddAsset(AssetType::Lua, name, {{"a.lua", name}, {"b.lua", ""}});
  EXPECT_FALSE(Load(AssetType::Lua, "now").GetAssets());
  manager().LoadAsset(AssetType::Lua, "queued", nullptr, true);
  FinishLoads();
  EXPECT_THAT(Load(AssetType::Lua, "queued").GetAssets(), Optional(SizeIs(2)));
}

TEST_F(Assets, AManifestIsWrittenAsItIsRead) {
  const std::string text =
      R"({"_AssetInfoList":[{"_AssetName":{"_Type":14,"_Name":"a"},"_Dependences":[{"_Type":0,"_Name":"shader"}],)"
      R"("_Hash":"AB12","_Size":5}]})";
  // Compared as text, so the order of the keys and the absence of spaces are part of the format.
  EXPECT_EQ(AssetManifest::Write(AssetManifest::Read(text)), text);
  EXPECT_FALSE(AssetManifest::Read(""));

  // The hash becomes a file name under the bundles folder, so separators, dots that climb a folder
  // and control characters are refused. The doubled escapes are for JSON: a\\n reaches the parser
  // as a backslash and n, which it turns into a line break. The last one breaks the JSON itself.
  for (const char* hash : {"a/b", "a\\\\b", "..", "a\\n", "\""}) {
    EXPECT_FALSE(AssetManifest::Read(engine::ReplaceAll(text, "AB12", hash))) << hash;
    EXPECT_THAT(TakeErrors(), SizeIs(1));
  }

  // A patch bundle of another size or content counts as missing.
  const std::string hash = engine::ToHex(engine::Sha256("12345"));
  // The manifest states 5 bytes. "1234" has the wrong size and "12346" the right size but another
  // digest, so both add 5 to the total; "12345" matches and adds nothing.
  for (const auto& [bytes, expected] : {std::pair{"1234", 5}, {"12346", 5}, {"12345", 0}}) {
    engine::WriteFileAtomically(dataFolder() + "/bundles/" + hash + ".bundle", bytes);
    std::vector<std::shared_ptr<AssetInfo>> missing;
    std::int64_t total = 0;
    manager().InitPatchManifest(AssetManifest::Read(engine::ReplaceAll(text, "AB12", hash)), missing, total);
    EXPECT_EQ(total, expected) << bytes;
  }
}

TEST_F(Assets, ShadersComeFromTheBundleOrTheEngineAndShareOneMaterial) {
  auto& shaders = Core::ShaderX::ShaderManager::Instance();
  ASSERT_FALSE(shaders._ShaderDict.empty());
  // One name comes from the loaded shader bundle and the other is built into the engine.
  for (const std::string& name : {shaders._ShaderDict.begin()->first, std::string("Unlit/Color")}) {
    EXPECT_EQ(shaders.GetMaterial(name)->shader->name, name);
    EXPECT_EQ(shaders.GetMaterial(name), shaders.GetMaterial(name));
  }
  EXPECT_FALSE(shaders.GetMaterial("No/Such"));
}

TEST_F(Assets, TheTypeTableHasARowForEachTypeInOrder) {
  int expected = 0;
  std::string cached, grouped;
  for (const auto& [type, row] : manager()._AssetDefineDict) {
    EXPECT_EQ(static_cast<int>(type), expected++);
    if (row->_IsCache) cached += std::to_string(static_cast<int>(type)) + " ";
    if (row->_IsGroup) grouped += std::to_string(static_cast<int>(type)) + " ";
  }
  // The loop compares each key with a running count, so a gap or a swapped row fails there; this
  // catches rows missing at the end.
  EXPECT_EQ(expected, 33);
  EXPECT_EQ(cached, "0 1 20 ");
  EXPECT_EQ(grouped, "0 1 17 ");
  EXPECT_EQ(manager().GetAssetDefine(Audio)->_Type, "Engine.AudioClip");
}

TEST_F(Assets, ALayerMaskIsASum) {
  Lua("mask = Core.LayerExt.GameLayer.GetLayerMask");
  // Default is 1 and Water is 16. Because the values are added and not combined bit by bit, naming
  // Water twice gives 32, which is the bit of another layer.
  EXPECT_EQ(Lua("return mask('Default', 'Water')"), 17);
  EXPECT_EQ(Lua("return mask('Water', 'Water')"), 32);
  // An unknown name does not give 0 but the lowest 32-bit integer, where only the top bit is set.
  EXPECT_EQ(Lua("return mask('Nowhere')"), -2147483648LL);
}

TEST_F(Assets, TheWordFilterMasksInListOrder) {
  AddAsset(Config_Binary, "WordFilter", {{"Config_Binary/WordFilter.bytes", "ab;abc;坏😀;\nde;"}});
  // In "xabcab" the word ab is masked first, so abc no longer matches and its c stays. The emoji
  // counts as two UTF-16 units, so two visible characters become three stars. The list is split at
  // semicolons alone: the line break belongs to the last word, and plain "de" passes. Upper case
  // does not match lower case, and the empty entry after the last semicolon matches nothing.
  const std::pair<const char*, const char*> cases[] = {
      {"xabcab", "x**c**"}, {"AB", "AB"}, {"很坏😀", "很***"}, {"de", "de"}, {"", ""}};
  for (const auto& [source, masked] : cases) {
    EXPECT_EQ(Game::WordFilter::GetStringAfterFilt(source, 0), masked);
    EXPECT_EQ(Game::WordFilter::HasFilterWord(source, 7), std::string_view(source) != masked);
  }
}

}  // namespace
