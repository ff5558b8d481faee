/*
 * Tests the Lua host and the helpers that scripts call, mostly by running a short script and
 * comparing the string it builds. The ScriptHost tests start LuaScrManager on a script bundle of
 * their own; the Helpers tests use the Lua state that ShellTest gives them. Work spread over
 * frames moves on when a test calls Step, and logged errors and raised events are collected with
 * TakeErrors and TakeEvents.
 */
#include <cmath>

#include "characters/art/test_path_finding.h"
#include "engine/core/convert.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/texture_2d.h"
#include "shell/script/lua_scr_manager.h"
#include "shell/startup/global_object.h"
#include "shell/timers/timer_manager.h"
#include "shell/tools/frame_time_smoother.h"
#include "support/shell_test.h"

namespace {

using namespace testing;
using namespace testing_support;
using Core::Asset::AssetType;
using engine::Value;
using GameEvent::HostDispatcher::DispatchToLua;

class ScriptHost : public ShellTest {
 protected:
  // The bundle has to be loaded before Init, which runs GameApp.lua from it, and the callback has
  // to be set before Init too, or the end of the start would go unnoticed. An error in the entry
  // script leaves through this method.
  void Start(const engine::BundleFiles& scripts) {
    AddAsset(AssetType::Lua, "lua64", scripts);
    Core::Asset::AssetManager::Instance().LoadAsset(AssetType::Lua, "lua64", nullptr, true);
    FinishLoads();
    host.LoadLuaFinishCallBack = [this] { finished = true; };
    host.Init();
  }
  // Needs a live main state, so call it after Start and before DestoryLuaState.
  Value Global(const std::string& name) const { return host.GetMainState()->GetGlobal(name); }

  LuaScrManager& host = LuaScrManager::Instance();
  bool finished = false;
};

TEST_F(ScriptHost, FindsScriptsByTheirBareFileName) {
  // Folders in a required name do not count: x.y.a and z/a both come down to a.lua. Of the two
  // files with that name the first is used, so both calls give 1, and the clash is logged. The
  // missing b is logged as well, even though pcall catches its error.
  Start({{"GameApp.lua",
          "got = require'x.y.a' .. require'z/a' .. type(pb) .. type(struct) .. type(lpeg); pcall(require, 'b')"},
         {"one/a.lua", "return 1"},
         {"two/a.lua", "return 2"}});
  EXPECT_EQ(Global("got"), "11tabletabletable");
  EXPECT_TRUE(finished);
  EXPECT_THAT(TakeErrors(), ElementsAre("a.lua重名！", "Lua file bundle load failed: b.lua"));
}

TEST_F(ScriptHost, HandsEventsOverWithFiveArgumentsAndErrorsBack) {
  // Without a Lua state the event is dropped quietly.
  DispatchToLua("too early");
  // In the middle of a concatenation "..." stands for its first value, so the event x with 7 gives
  // 5, x and 7. The count is 5 because the missing arguments arrive as nil. A false second
  // argument fails the assert, which tests the way back for errors.
  Start({{"GameApp.lua", R"(
    function LuaEventDispatch(...) got = select("#", ...) .. ... .. assert(select(2, ...)) end
    function Count(list) got = #list end)"}});
  DispatchToLua("x", 7);
  EXPECT_EQ(Global("got"), "5x7");
  EXPECT_THROW(DispatchToLua("x", false), engine::ScriptError);

  // CallFunc hands its values over as one list, hence the count of 3. The call with six values
  // after it neither changes got nor logs an error.
  host.CallFunc("Count", {1, 2, 3});
  host.CallFunction("Count", std::vector<Value>(6));
  EXPECT_EQ(Global("got"), 3);
  host.CallFunction("");
  host.CallFunction("None");
  EXPECT_THAT(TakeErrors(), ElementsAre("不能调用空的函数名!", "未找到Lua的方法：None"));

  host.DestoryLuaState();
  // The same false made the script throw above; with the state gone there is nobody to call.
  DispatchToLua("too late", false);
}

TEST_F(ScriptHost, AFailingEntryScriptEndsTheStart) {
  EXPECT_THROW(Start({{"GameApp.lua", "error'no'"}}), engine::ScriptError);
  // The finish callback comes after the entry script has succeeded, so here it stays away.
  EXPECT_FALSE(finished);
}

using Helpers = ShellTest;

TEST_F(Helpers, LoadSpritesTexturesAndPanelsByTheirPaths) {
  const std::string picture = engine::Texture2D(2, 2).EncodePng();
  AddAsset(AssetType::UI_Sprite, "a/b", {{"UI_Sprite/a/b.bundle/gold.png", picture}});
  AddAsset(AssetType::UI_Texture, "bg/x", {{"UI_Texture/bg/x.png", picture}});
  AddTemplate(AssetType::UI_Prefab, "Shop", "{}");
  // The path prefixes are cut off, for textures even in the middle: "UI/Textures/bg/UI/Textures/x"
  // becomes bg/x. What is left splits at the last slash into bundle a/b and item gold. A missing
  // sprite still calls back, with nil, and still gets an entry in SpriteItemDict, whose keys have
  // no prefix.
  EXPECT_EQ(Lua(R"(
    local L, names = LuaExtendLib, {}
    local function note(object) names[#names + 1] = object and object.name or "none" end
    L.LoadSprite("UI/Sprites/a/b/gold", note)
    L.LoadSprite("a/b/lead", note)
    L.LoadSprite("a/b/gold", nil)
    L.LoadTexture("UI/Textures/bg/UI/Textures/x", note)
    L.LoadPanel("Shop", function(panel) note(Extend.LuaExtend.InstantiateGameObject(panel)) end)
    assert(L.GetSpriteItemInfoValues("UI/Sprites/a/b/gold") == nil and L.SpriteItemDict["a/b/lead"].itemName == "lead")
    return table.concat(names, " ") .. " " .. table.concat(L.GetSpriteItemInfoValues("a/b/gold"), " "))"),
            "gold none x Shop a/b gold");
  // Without the prefix just "gold" is left, with no folder to serve as the bundle, and that raises
  // an error even when no callback is given.
  EXPECT_THAT(LuaError("LuaExtendLib.LoadSprite('UI/Sprites/gold', nil)"), HasSubstr("names no bundle"));
}

TEST_F(Helpers, FormatTextsAndFindComponents) {
  // {0} is the first element of the Lua list, although Lua counts from 1. With nil for the list
  // the text comes back unformatted.
  EXPECT_EQ(Lua("return LuaExtendLib.StringFormat('{0}-{1}', {3, 'x'}) .. LuaExtendLib.StringFormat('{0}', nil)"),
            "3-x{0}");
  EXPECT_NE(LuaError("LuaExtendLib.StringFormat('{1}', {3})"), "");
  // A second BoxCollider is a new object, and GetComponent does not find it, whereas a
  // NavMeshAgent is found again. The local scale is the wanted one divided by the node's: 1/2, 1/4
  // and 1/0.5 give 0.5, 0.25 and 2.
  const Value scale = Lua(R"(
    local E = Extend.LuaExtend
    local node = E.CreateGameObject("Box")
    assert(E.AddGoComponent(node, "BoxCollider") ~= E.AddGoComponent(node, "BoxCollider"))
    assert(E.AddGoComponent(node, "NavMeshAgent") == E.GetComponent(node, "NavMeshAgent"))
    assert(not E.GetComponent(node, "BoxCollider") and not E.AddGoComponent(nil, "BoxCollider"))
    node.transform.localScale = Engine.Vector3(2, 4, 0.5)
    return E.TransformScaleToLocal(node.transform, Engine.Vector3(1, 1, 1)))");
  EXPECT_THAT(engine::Cast<engine::Vector3>(scale), Near({0.5f, 0.25f, 2}));
}

TEST_F(Helpers, ASceneSwitchCanStartTheNextFromItsFunction) {
  for (const char* name : {"Pond", "Brook"}) {
    AddTemplate(AssetType::Scene, name,
                R"({"nodes": [{"components": [{"type": "SceneObject"}], "name": ")" + std::string(name) + "\"}]}");
  }
  // The second switch is requested while the first one's function is still running, so this fails
  // if finishing a switch wipes out a request made in the meantime.
  Lua(R"(
    Core.Scene.SceneManager.Init()
    local R = Extend.ResLuaExtend
    R.StartSwitchScene("Pond", function(_, first)
      visited = Extend.LuaExtend.GetComponent(first, "SceneObject").name
      R.StartSwitchScene("Brook", function(ok, second) visited = visited .. second.name .. tostring(ok) end)
    end))");
  Step(20);
  EXPECT_EQ(Lua("return visited"), "PondBrooktrue");

  // Both requests come before the next frame, and the later one decides where it ends.
  Lua(R"(
    Extend.ResLuaExtend.StartSwitchScene("Pond", function() visited = "replaced" end)
    Extend.ResLuaExtend.StartSwitchScene("Brook", function(_, root) visited = root.name end))");
  Step(20);
  EXPECT_EQ(Lua("return visited"), "Brook");
}

TEST_F(Helpers, SceneDataIsReportedFromTheTaggedNodeOnly) {
  engine::Node& scene =
      Spawn(R"({"name": "Pond", "components": [{"type": "SceneObject", "logicObjects": "LogicObjects"}],
    "children": [{"name": "LogicObjects", "components": [{"type": "SceneLogicObjectsTag", "sceneId": 7}]}]})");
  lua().SetGlobal("scene", scene);
  // The child is still called LogicObjects, without the scene id, so the lookup ends in an error.
  // The second call is given the scene itself instead of the tagged node and fails too, naming
  // Pond.
  Lua("R = Extend.ResLuaExtend; R.AddSceneDataEntryToScene(scene); R.AddSceneDataEntryToLogicObject(scene)");
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("场景中没有找到"), EndsWith("物体名：Pond")));
  EXPECT_THAT(TakeEvents(), IsEmpty());

  Game::GlobalX::GlobalObject holder;
  holder.VPZScene1Go = scene;
  // The two calls here and the one from Lua below make three, yet two events are expected.
  holder.DoInitVpzSceneLogic();
  holder.DoInitVpzSceneLogic();
  // The name now ends in the sceneId of the tag, 7.
  scene.GetChild(0).name = "LogicObjects_7";
  Lua("R.AddSceneDataEntryToScene(scene)");
  EXPECT_THAT(TakeEvents(), AllOf(SizeIs(2), Each(Field(&RaisedEvent::name, "SEND_SCENE_DATA_TO_LUA"))));
}

TEST_F(Helpers, TheGlobalHolderWalksTheAvatarOnceThereIsOne) {
  Game::GlobalX::GlobalObject holder;
  // Without an avatar the request is dropped, not kept: setting AvatarCtrlGo later does not set
  // anything moving.
  holder.StartAutoFindPath({1, 0, 1});
  EXPECT_FALSE(holder.IsAvatarMoving());

  engine::Node& avatar = engine::Node::Create("Avatar");
  engine::Node& walker = engine::Node::Create("15021");
  // The path finding sits on a child, so the holder has to look below the node it was given.
  walker.SetParent(avatar);
  walker.AddComponent<engine::NavAgent>();
  walker.AddComponent<Avatar::TestPathFinding>();
  holder.AvatarCtrlGo = avatar;
  EXPECT_FALSE(holder.IsAvatarMoving());
  holder.StartAutoFindPath({1, 0, 1});
  EXPECT_TRUE(holder.IsAvatarMoving());
  EXPECT_EQ(holder.pathFindingComp(), walker.GetComponent<Avatar::TestPathFinding>());
}

TEST_F(Helpers, CharacterAndEffectHelpersPassOverWhatIsMissing) {
  AddTemplate(AssetType::Effect, "glint", "{}");
  // One character is added, which answers to 1; 2 stands for a missing one. Unlike AddGoComponent,
  // adding a BoxCollider twice gives the same object. note reads a name from its argument, so a
  // call with nil would raise an error.
  EXPECT_EQ(Lua(R"(
    Core.EffectX.EffectManager.Init()
    Core.CharacterX.CharacterManager.Init()
    local E, R, heard = Extend.LuaExtend, Extend.ResLuaExtend, ""
    local function note(object) heard = heard .. object.name end
    Core.CharacterX.CharacterManager.Instance:AddCharacter(nil)
    assert(E.AddCharacterComponent(1, "BoxCollider") == assert(E.AddCharacterComponent(1, "BoxCollider")))
    assert(not E.AddCharacterComponent(2, "BoxCollider") and not E.AddCharacterComponent(1, "NavMeshAgent"))
    R.SetCharacterEffect(2, 0, "glint", note)
    R.LoadEffect("glint", note)
    R.LoadEffect("none", note)
    return heard)"),
            "glint");
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("(Effect, none)")));
}

TEST_F(Helpers, TheTimerManagerDefersChangesAndRestoresTheSpeed) {
  auto& manager = driver().AddComponent<GameCore::TimeExt::TimerManager>();
  const GameCore::TimeExt::ITimer once, always;
  std::string heard;
  // The action removes itself while the manager is running it, so the first frame gives "ab" and
  // the second "b".
  manager.AddUpdateAction(once, [&] { heard += "a", manager.RemoveUpdateAction(once, nullptr); });
  manager.AddUpdateAction(always, [&] { heard += "b"; });
  // Asked for before the first frame, this does not cancel the addition still waiting: b runs in
  // both frames.
  manager.RemoveUpdateAction(always, nullptr);
  Step(2);
  EXPECT_EQ(heard, "abb");

  // The first speed holds against the two that follow. Three steps of 0.25 make 0.75, short of the
  // duration of 1, so it is still 0.5; the fourth step completes the 1 and the normal speed
  // returns.
  manager.SetTimeScale(0.5f, 1, false, true);
  manager.SetTimeScale(0.8f, 1, false, false);
  manager.SetTimeScale(1.5f, 1, false, true);
  Step(3, 0.25f);
  EXPECT_EQ(manager.timeScale(), 0.5f);
  Step(1, 0.25f);
  manager.SetPause(1, false);
  EXPECT_TRUE(manager.isPause() && manager.timeScale() == 1);
}

TEST(FrameTimeSmoother, GivesTheMeanOfTheLastFifteen) {
  KVRT::CoreExt::FrameTimeSmoother smoother;
  EXPECT_TRUE(std::isnan(smoother.Get()));
  for (int i = 1; i <= 20; ++i) smoother.Add(static_cast<float>(i));
  // The values 6 to 20 are left, whose sum of 195 divided by 15 is 13.
  EXPECT_EQ(smoother.Get(), 13);
  smoother.Clear();
  // Divides by the number of values held, here 2, not by fifteen.
  EXPECT_EQ(smoother.Add(3).Add(5).Get(), 4);
}

}  // namespace
