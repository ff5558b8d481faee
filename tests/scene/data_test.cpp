/*
 * Checks the data components that describe a scene, from their own start-up checks to the entry
 * that gathers them and sends them to Lua. Most tests spawn a small tree from JSON, let the
 * components resolve their references, and then read the error lines or raised events. Adding the
 * entry component collects at once, without a step, so events left over from spawning are taken
 * away first. The rest cover triggers, ambience volume and the spawn range, which work on live
 * nodes after the spawn.
 */
#include <set>

#include "characters/audio/audio_manager.h"
#include "engine/audio/audio_source.h"
#include "scene/data/cues.h"
#include "scene/data/scene_data_entry.h"
#include "scene/data/scenery.h"
#include "scene/data/spawns.h"
#include "scene/data/spots.h"
#include "scene/scene_test.h"

namespace testing_support {
namespace {

class DataTest : public SceneTest {};

TEST_F(DataTest, AnUnsetReferenceIsOneErrorLineThatEndsTheChecks) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"type": "PlayerWinAnimData", "id": 7})", "没有添加动画播放属性脚本！ id = 7"},
      {R"({"type": "FishSpotGroupData", "id": 8})", "钓点组的触发器没有配置！id : 8"},
      {R"({"type": "CollectItemData", "id": 9})", "采集物品区域的触发器没有配置！id : 9"},
  };
  // Each component has only a type and an id. ElementsAre with a single matcher demands exactly
  // one error line, so a second complaint about the same component would fail.
  for (const auto& [component, line] : cases) {
    Spawn(std::string(R"({"components": [)") + component + "]}");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(line))) << component;
  }
}

TEST_F(DataTest, AZeroIdIsReportedAndTheDataStays) {
  Node& node = Spawn(R"({"components": [{"type": "CollectItemData", "id": 0}]})");
  // The trigger is unset too, yet just one line is expected. The component itself is not removed.
  EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
  EXPECT_TRUE(node.GetComponent<Game::Scene::CollectItemData>());
}

TEST_F(DataTest, TheEntryCollectsNeitherBelowDataNorBelowAnInactiveNodeAndResolvesRelativePathsFromTheRoot) {
  Node& root = Spawn(R"({"name": "Root", "children": [
    {"name": "Far", "children": [{"name": "Target"}]},
    {"name": "Logic", "active": false, "children": [
      {"name": "Spot", "components": [{"type": "SceneObjTouchData", "id": 1}],
       "children": [{"name": "Nested", "components": [{"type": "SceneObjTouchData", "id": 2}]}]},
      {"name": "Asleep", "active": false,
       "children": [{"name": "Inside", "components": [{"type": "SceneObjTouchData", "id": 3}]}]},
      {"name": "Group", "children": [
        {"name": "Hide", "components": [{"type": "DisableObjectData", "id": 4,
                                         "disableObjectRefList": ["Logic/Group/Rel1", "Logic/Group/Abs", "Logic/Group/Rel2"]}]},
        {"name": "Rel1", "components": [{"type": "SceneNodeRefPath", "refPath": "Far/Target", "isRelativePath": true}]},
        {"name": "Abs", "components": [{"type": "SceneNodeRefPath", "refPath": "Root/Far"}]},
        {"name": "Rel2", "components": [{"type": "SceneNodeRefPath", "refPath": "Far", "isRelativePath": true}]}]},
      {"name": "Last", "components": [{"type": "SceneObjTouchData", "id": 5}]}]}]})");
  Node& logic = *root.FindChild("Logic");
  // The branch is spawned inactive and switched on here, before the entry exists, so the state of
  // the references can be seen ahead of the collection.
  logic.SetActive(true);
  const auto hide = root.FindChild("Logic/Group/Hide")->GetComponent<Game::Scene::DisableObjectData>();
  ASSERT_TRUE(hide && hide->disableObjectList);
  // The slots keep the order of the reference list: Rel1 and Rel2 are still empty on either side
  // of the resolved absolute path.
  EXPECT_THAT(*hide->disableObjectList, ElementsAre(Ref<Node>(), root.FindChild("Far"), Ref<Node>()))
      << "the absolute path at once, the relative ones later";
  TakeEvents();

  logic.AddComponent<Game::Scene::SceneDataEntry>();
  std::vector<int> ids;
  for (const RaisedEvent& event : TakeEvents()) {
    ASSERT_EQ(event.name, "SEND_SCENE_DATA_TO_LUA");
    for (const engine::Value& data : event.values.at(0).items()) {
      // The cast to a reference throws on an object of another type, so a foreign entry in the
      // list can't slip by.
      ids.push_back(dynamic_cast<Game::Scene::ISceneObjData&>(*data.object()).GetId());
    }
  }
  // 2 is missing because it lies below the data with id 1, and 3 because its parent is inactive.
  // The others come in tree order.
  EXPECT_THAT(ids, ElementsAre(1, 4, 5));
  // Relative paths start at Root, the top of the tree: Far/Target is Root's grandchild, although
  // the path's own node sits under Logic/Group.
  EXPECT_THAT(*hide->disableObjectList,
              ElementsAre(root.FindChild("Far/Target"), root.FindChild("Far"), root.FindChild("Far")));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(DataTest, TheEntryCollectsDownAChainDeeperThanTheCallStack) {
  Node& logic = Spawn(R"({"name": "Logic", "children": [{"components": [{"type": "SceneObjTouchData", "id": 1}]}]})");
  Node* bottom = &logic;
  // A walk that called itself for each level would need 300,000 nested calls and exhaust the
  // stack. The chain hangs beside the first data node and not below it, since data stops the
  // descent.
  for (int level = 0; level < 300'000; ++level) {
    Node& link = Node::Create("Link");
    link.SetParent(*bottom);
    bottom = &link;
  }
  Spawn(R"({"components": [{"type": "SceneObjTouchData", "id": 2}]})").SetParent(*bottom);
  TakeEvents();

  logic.AddComponent<Game::Scene::SceneDataEntry>();
  const auto events = TakeEvents();
  // Both ids must come in a single event, however deep the tree is.
  ASSERT_THAT(events, testing::SizeIs(1));
  std::vector<int> ids;
  for (const engine::Value& data : events.front().values.at(0).items()) {
    ids.push_back(dynamic_cast<Game::Scene::ISceneObjData&>(*data.object()).GetId());
  }
  EXPECT_THAT(ids, ElementsAre(1, 2));
}

TEST_F(DataTest, TheAuthoringCheckNamesEachRepeatedIdGroupNumberAndTrigger) {
  Node& logic = Spawn(R"({"name": "Logic", "children": [
    {"components": [{"type": "SceneObjTouchData", "id": 1}]},
    {"components": [{"type": "SceneObjTouchData", "id": 1}]},
    {"components": [{"type": "CollectItemData", "id": 2, "trigger": "."},
                    {"type": "SceneTriggerData", "triggerId": 7, "triggerType": "CollectItem"}]},
    {"components": [{"type": "CollectItemData", "id": 3, "trigger": "."},
                    {"type": "SceneTriggerData", "triggerId": 7, "triggerType": "CollectItem"}]},
    {"components": [{"type": "FishSpotGroupData", "id": 4, "groupNum": 9, "spotGroupTrigger": ".", "fishSpotItemList": []},
                    {"type": "SceneTriggerData", "triggerId": 8, "triggerType": "FishSpotGroup"}]},
    {"components": [{"type": "FishSpotGroupData", "id": 5, "groupNum": 9, "spotGroupTrigger": ".", "fishSpotItemList": []},
                    {"type": "SceneTriggerData", "triggerId": 8, "triggerType": "FishSpotGroup"}]}]})");
  auto& entry = logic.AddComponent<Game::Scene::SceneDataEntry>();
  TakeEvents();
  // Collecting doesn't complain about the repeats; the lines below come from the explicit check
  // alone.
  ASSERT_THAT(TakeErrors(), IsEmpty());
  entry.CheckIdsExistRepeated();
  // For shared group numbers and triggers, the line names the later of the two objects: 3 for
  // trigger 7, and 5 for both group number 9 and trigger 8. Objects 4 and 5 share both, so they
  // give two lines.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("存在重复的scene object id = 1"),
                                        HasSubstr("存在重复的triggerId = 7, scene object id = 3"),
                                        HasSubstr("存在重复的group num = 9, spot group object id = 5"),
                                        HasSubstr("存在重复的triggerId = 8, spot group object id = 5")));
}

TEST_F(DataTest, ATriggerReportsCharactersAndTheOwnAvatarComingAndGoingAndNothingElse) {
  Spawn(R"({"name": "Area", "components": [{"type": "BoxCollider", "size": [4, 4, 4], "isTrigger": true},
                                           {"type": "SceneTriggerData", "triggerId": 7}]})");
  std::vector<Ref<Node>> visitors;
  for (const char* layer : {"Character", "Default", "MyAvatar"}) {
    visitors.push_back(Spawn(std::string(R"({"name": ")") + layer + R"(", "layer": ")" + layer +
                             R"(", "position": [9, 0, 0], "components": [{"type": "BoxCollider"},
                                 {"type": "RigidBody", "isKinematic": true, "useGravity": false}]})"));
  }
  // The area reaches 2 units from the origin and the visitors wait at x 9. These steps let them
  // settle outside, so the move to the origin is a real entry and the move back a real exit.
  Step(2);
  for (const Ref<Node>& visitor : visitors) visitor->transform().SetPosition({});
  Step(2);
  for (const Ref<Node>& visitor : visitors) visitor->transform().SetPosition({9, 0, 0});
  Step(2);

  std::vector<std::string> seen;
  for (const RaisedEvent& event : TakeEvents()) {
    const auto& visitor = dynamic_cast<Node&>(*event.values.at(1).object());
    seen.push_back(event.name + " " + std::to_string(event.values.at(0).integer()) + " " + visitor.name);
  }
  // Two of the three visitors give an entry and an exit each, and the one on the Default layer
  // gives nothing. The order isn't compared, because visitors move in the same step.
  EXPECT_THAT(seen,
              testing::UnorderedElementsAre("ON_ENTER_SCENE_TRIGGER 7 Character", "ON_ENTER_SCENE_TRIGGER 7 MyAvatar",
                                            "ON_EXIT_SCENE_TRIGGER 7 Character", "ON_EXIT_SCENE_TRIGGER 7 MyAvatar"));
}

TEST_F(DataTest, AnAmbienceHandsOutEverySourceAndTheyFollowTheBackgroundVolumeUntilItGoes) {
  AudioManager::Init();
  AudioManager& sound = AudioManager::Instance();
  Node& node = Spawn(R"({"components": [{"type": "PlaySceneAudioData", "id": 1, "audioSourceList": ["A", "B", "C"]}],
    "children": [{"name": "A", "components": [{"type": "AudioSource", "playOnLoad": false, "volume": 1}]},
                 {"name": "B", "components": [{"type": "AudioSource", "playOnLoad": false, "volume": 1}]},
                 {"name": "C", "components": [{"type": "AudioSource", "playOnLoad": false, "volume": 1}]}]})");
  auto& ambience = *node.GetComponent<Game::Scene::PlaySceneAudioData>();
  std::set<engine::AudioSource*> handedOut;
  // If the choice is random and even, 60 draws miss one of the three sources with a chance of
  // about 3 * (2/3)^60, far below one in a billion.
  for (int i = 0; i < 60; ++i) handedOut.insert(ambience.GetOneAudioFromList().get());
  EXPECT_EQ(handedOut.size(), 3u);
  sound.SetBgVolume(0.25f);
  for (const auto& source : *ambience.audioSourceList) EXPECT_FLOAT_EQ(source->volume, 0.25f);

  // Only the component goes; the node and its audio sources stay. The reference is invalid from
  // here on, so the sources are looked up by name below, and they must still have the volume 0.25
  // from before.
  engine::DestroyImmediate(ambience);
  sound.SetBgVolume(0.75f);
  for (const char* name : {"A", "B", "C"}) {
    EXPECT_FLOAT_EQ(node.FindChild(name)->GetComponent<engine::AudioSource>()->volume, 0.25f) << name;
  }
}

TEST_F(DataTest, ASpawnPointLiesInTheRangesBoxAtHeightZero) {
  Node& lake = OpenLake();
  const auto spawn = lake.FindChild("LogicObjects_1/Spawn")->GetComponent<Game::Scene::SpawnPlayerData>();
  ASSERT_TRUE(spawn);
  EXPECT_THAT(spawn->RangeCenter, Near({0.5f, 0.6f, -12.5f}));
  // The ground height is given separately here, while the generated points have y 0, so a caller
  // has to combine the two.
  EXPECT_FLOAT_EQ(spawn->SpawnPosY, 0.6f);
  for (int i = 0; i < 50; ++i) {
    const Vector3 point = spawn->GenerateRandomPos();
    EXPECT_EQ(point.y, 0);
    // The box spans 1 unit either side of the centre in x and 0.5 in z: 0.5 - 1 = -0.5 and -12.5 -
    // 0.5 = -13. The 1e-4 leaves room for float rounding.
    EXPECT_GE(point.x, -0.5f - 1e-4f);
    EXPECT_LE(point.x, 1.5f + 1e-4f);
    EXPECT_GE(point.z, -13 - 1e-4f);
    EXPECT_LE(point.z, -12 + 1e-4f);
  }
  TakeEvents();
}

}  // namespace
}  // namespace testing_support
