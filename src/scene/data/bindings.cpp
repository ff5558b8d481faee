/*
 * Describes the scene data classes and their enums to the engine's type registry under
 * "Game.Scene." names. RegisterDataTypes is the way in: it registers the object types and the
 * common base, then calls one helper for each group of data headers. Within a helper, enums and
 * small attribute components come ahead of the data components that follow them. Each binding
 * pairs a string with a member pointer; the compiler checks the pointer but not the string.
 */
#include "scene/bindings.h"

#include "engine/core/describe.h"
#include "scene/data/cues.h"
#include "scene/data/scene_data_entry.h"
#include "scene/data/scenery.h"
#include "scene/data/spawns.h"
#include "scene/data/spots.h"

namespace Game::Scene {
namespace {

// Registers T with ISceneObjData as its base and binds the inherited id under idField.
// Data<FishSpotData>(types, "FishSpotData", "objectId") yields the type "Game.Scene.FishSpotData"
// with its id named "objectId"; without the last argument the name is "id". The description is
// returned so that the caller can chain the members of T itself.
template <class T>
engine::Description<T> Data(engine::Types& types, const std::string& name, std::string_view idField = "id") {
  return types.Component<T, ISceneObjData>("Game.Scene." + name).Member(idField, &T::id);
}

void RegisterSpots(engine::Types& types) {
  // FishSpotGroup and CollectItem are also constants of SceneObjectType. They are separate enums
  // with separate registered names, so a number from one must not be compared with a number from
  // the other.
  types.Enum<TriggerType>("Game.Scene.TriggerType")
      .Constant("FishingSpot", TriggerType::FishingSpot)
      .Constant("FishSpotGroup", TriggerType::FishSpotGroup)
      .Constant("CollectItem", TriggerType::CollectItem);
  // Registered directly and not through Data, so it has no ISceneObjData base here and its number
  // is bound as triggerId. CheckIdsExistRepeated likewise keeps trigger ids in a set apart from
  // object ids.
  types.Component<SceneTriggerData>("Game.Scene.SceneTriggerData")
      .Member("triggerId", &SceneTriggerData::triggerId)
      .Member("triggerType", &SceneTriggerData::triggerType)
      .Method("GetId", &SceneTriggerData::GetId)
      .Method("GetTriggerTypeNum", &SceneTriggerData::GetTriggerTypeNum);
  // Only the bound name is "objectId", here and for SpawnEntityData; the C++ field is still id,
  // which GetId and the check for repeated ids read. The other Data calls keep "id".
  Data<FishSpotData>(types, "FishSpotData", "objectId")
      .Member("spotNum", &FishSpotData::spotNum)
      .Member("fishingPosGo", &FishSpotData::fishingPosGo)
      .Member("triggerGo", &FishSpotData::triggerGo)
      .Member("avatarDestPosGo", &FishSpotData::avatarDestPosGo)
      .Member("fishPlatformPivot", &FishSpotData::fishPlatformPivot)
      .ReadOnly("FishRodDir", &FishSpotData::FishRodDir)
      .ReadOnly("TriggerData", &FishSpotData::TriggerData);
  // Registered without a base, so to the registry an item is no scene object: it has no id and no
  // object type.
  types.Component<FishSpotGroupItem>("Game.Scene.FishSpotGroupItem")
      .Member("spotNum", &FishSpotGroupItem::spotNum)
      .Member("spotPositionTrans", &FishSpotGroupItem::spotPositionTrans)
      .Member("spotForwardTrans", &FishSpotGroupItem::spotForwardTrans)
      .Member("fishPlatformPivot", &FishSpotGroupItem::fishPlatformPivot);
  // groupNum is a number of its own beside id. A group with id 5 and groupNum 5 does not clash
  // with itself, since the two are checked in different sets.
  Data<FishSpotGroupData>(types, "FishSpotGroupData")
      .Member("groupNum", &FishSpotGroupData::groupNum)
      .Member("fishSpotItemList", &FishSpotGroupData::fishSpotItemList)
      .Member("spotGroupTrigger", &FishSpotGroupData::spotGroupTrigger);
  Data<CollectItemData>(types, "CollectItemData")
      .Member("collectId", &CollectItemData::collectId)
      .Member("trigger", &CollectItemData::trigger)
      .Member("modelPivotGo", &CollectItemData::modelPivotGo);
}

// Both enums are nested in SpawnEntityData, yet their registered names leave the outer class out:
// "Game.Scene.EntityClearType". Another type in the namespace must therefore not be registered
// under the same name.
void RegisterSpawns(engine::Types& types) {
  using EntityClearType = SpawnEntityData::EntityClearType;
  using EntityClearPhaseType = SpawnEntityData::EntityClearPhaseType;
  types.Enum<EntityClearType>("Game.Scene.EntityClearType")
      .Constant("Destroy", EntityClearType::Destroy)
      .Constant("Hide", EntityClearType::Hide);
  types.Enum<EntityClearPhaseType>("Game.Scene.EntityClearPhaseType")
      .Constant("None", EntityClearPhaseType::None)
      .Constant("StartFish", EntityClearPhaseType::StartFish);
  Data<SpawnPlayerData>(types, "SpawnPlayerData")
      .Member("pointIndexNum", &SpawnPlayerData::pointIndexNum)
      .Member("spawnRangeGo", &SpawnPlayerData::spawnRangeGo)
      .Member("playerForwardAndYTrans", &SpawnPlayerData::playerForwardAndYTrans)
      .ReadOnly("PlayerForward", &SpawnPlayerData::PlayerForward)
      .ReadOnly("SpawnPosY", &SpawnPlayerData::SpawnPosY)
      .ReadOnly("RangeCenter", &SpawnPlayerData::RangeCenter)
      .Method("GenerateRandomPos", &SpawnPlayerData::GenerateRandomPos);
  // Bound with Field, as are SceneNodeRefPath and EntityAnimPlayAttribute, where the other
  // components use Member. All three are attributes without an ISceneObjData base.
  types.Component<SpecifyPathWalkAttribute>("Game.Scene.SpecifyPathWalkAttribute")
      .Field("entityParent", &SpecifyPathWalkAttribute::entityParent)
      .Field("pathPointList", &SpecifyPathWalkAttribute::pathPointList);
  // clearType and clearPhaseType are each bound twice, as the enum itself and through a Get...Num
  // method. A new enum member of this kind needs both bindings to match its neighbours.
  Data<SpawnEntityData>(types, "SpawnEntityData", "objectId")
      .Member("resName", &SpawnEntityData::resName)
      .Member("entityId", &SpawnEntityData::entityId)
      .Member("isPlayer", &SpawnEntityData::isPlayer)
      .Member("spawnPointList", &SpawnEntityData::spawnPointList)
      .Member("enablePathWalk", &SpawnEntityData::enablePathWalk)
      .Member("pathWalkAttrList", &SpawnEntityData::pathWalkAttrList)
      .Member("clearType", &SpawnEntityData::clearType)
      .Member("clearPhaseType", &SpawnEntityData::clearPhaseType)
      .Method("GetPathWalkAttrCount", &SpawnEntityData::GetPathWalkAttrCount)
      .Method("GetPathWalkParent", &SpawnEntityData::GetPathWalkParent)
      .Method("GetPathWalkPathPointList", &SpawnEntityData::GetPathWalkPathPointList)
      .Method("GetClearTypeNum", &SpawnEntityData::GetClearTypeNum)
      .Method("GetClearPhaseTypeNum", &SpawnEntityData::GetClearPhaseTypeNum);
  Data<PreloadAssetGoPosData>(types, "PreloadAssetGoPosData")
      .Member("posPoint", &PreloadAssetGoPosData::posPoint)
      .Member("assetName", &PreloadAssetGoPosData::assetName)
      .ReadOnly("Position", &PreloadAssetGoPosData::Position);
}

void RegisterScenery(engine::Types& types) {
  types.Enum<DisableObjectStageType>("Game.Scene.DisableObjectStageType")
      .Constant("OnStartFishing", DisableObjectStageType::OnStartFishing)
      .Constant("OnShowFightSettle", DisableObjectStageType::OnShowFightSettle)
      .Constant("OnEnterScene", DisableObjectStageType::OnEnterScene);
  types.Enum<ChangeImgControllerType>("Game.Scene.ChangeImgControllerType")
      .Constant("VPZRaceCountDown", ChangeImgControllerType::VPZRaceCountDown);
  types.Enum<SetPosPhaseType>("Game.Scene.SetPosPhaseType").Constant("StartFish", SetPosPhaseType::StartFish);
  // RefSceneNode is left out, because it is not authored: InitRefGo or InitRefGoWithRelativePath
  // fills it from refPath.
  types.Component<SceneNodeRefPath>("Game.Scene.SceneNodeRefPath")
      .Field("refPath", &SceneNodeRefPath::refPath)
      .Field("isRelativePath", &SceneNodeRefPath::isRelativePath);
  // The list of references can be written, while disableObjectList is bound as read-only.
  // SetSceneRoot is bound by name as well; in C++, SceneDataEntry calls the method of that name on
  // data that is an ISceneRootInitializer.
  Data<DisableObjectData>(types, "DisableObjectData")
      .Member("disableObjectRefList", &DisableObjectData::disableObjectRefList)
      .Member("stageType", &DisableObjectData::stageType)
      .ReadOnly("disableObjectList", &DisableObjectData::disableObjectList)
      .Method("GetStageTypeNum", &DisableObjectData::GetStageTypeNum)
      .Method("SetSceneRoot", &DisableObjectData::SetSceneRoot);
  // The member is bound as changeImgCtrllerType, the enum as ChangeImgControllerType. The
  // spellings differ, and a lookup by name has to use each exactly as it is written here.
  Data<ChangeImageCtrlData>(types, "ChangeImageCtrlData")
      .Member("changeImgCtrllerType", &ChangeImageCtrlData::changeImgCtrllerType)
      .Member("meshGoRefList", &ChangeImageCtrlData::meshGoRefList)
      .Method("GetControllerTypeNum", &ChangeImageCtrlData::GetControllerTypeNum)
      .Method("GetMeshGoList", &ChangeImageCtrlData::GetMeshGoList);
  Data<SetPositionActionData>(types, "SetPositionActionData")
      .Member("srcObjectRef", &SetPositionActionData::srcObjectRef)
      .Member("targetPosObject", &SetPositionActionData::targetPosObject)
      .Member("phaseType", &SetPositionActionData::phaseType)
      .ReadOnly("srcObject", &SetPositionActionData::srcObject)
      .Method("GetPhaseTypeNum", &SetPositionActionData::GetPhaseTypeNum);
  Data<SceneObjTouchData>(types, "SceneObjTouchData").Member("objList", &SceneObjTouchData::objList);
}

void RegisterCues(engine::Types& types) {
  types.Enum<ScenePhaseType>("Game.Scene.ScenePhaseType")
      .Constant("EnterMainScene", ScenePhaseType::EnterMainScene)
      .Constant("EnterPrizeScene", ScenePhaseType::EnterPrizeScene);
  types.Enum<PlayerAnimType>("Game.Scene.PlayerAnimType")
      .Constant("Celebrate1", PlayerAnimType::Celebrate1)
      .Constant("Celebrate2", PlayerAnimType::Celebrate2);
  // GetScenePhaseTypeNum gives the enum as an int: 1 for EnterMainScene and 2 for EnterPrizeScene.
  Data<CameraTweenPathData>(types, "CameraTweenPathData")
      .Member("scenePhaseType", &CameraTweenPathData::scenePhaseType)
      .Member("tweenPathConfigName", &CameraTweenPathData::tweenPathConfigName)
      .Member("tweenDuration", &CameraTweenPathData::tweenDuration)
      .Method("GetScenePhaseTypeNum", &CameraTweenPathData::GetScenePhaseTypeNum);
  // PlayerAnimName is not bound here. It is computed in OnCreate and reached through
  // PlayerWinAnimData's GetPlayerAnimName.
  types.Component<EntityAnimPlayAttribute>("Game.Scene.EntityAnimPlayAttribute")
      .Field("isPlayer", &EntityAnimPlayAttribute::isPlayer)
      .Field("playerAnimType", &EntityAnimPlayAttribute::playerAnimType);
  Data<PlayerWinAnimData>(types, "PlayerWinAnimData")
      .Member("rankOrder", &PlayerWinAnimData::rankOrder)
      .Member("animPlayAttribute", &PlayerWinAnimData::animPlayAttribute)
      .Method("GetPlayerAnimName", &PlayerWinAnimData::GetPlayerAnimName);
  // GetOneAudioFromList is more than a getter: a call may pick another source than the last and
  // may register it with the sound manager.
  Data<PlaySceneAudioData>(types, "PlaySceneAudioData")
      .Member("audioSourceList", &PlaySceneAudioData::audioSourceList)
      .Method("GetOneAudioFromList", &PlaySceneAudioData::GetOneAudioFromList);
}

}  // namespace
}  // namespace Game::Scene

// Belongs to namespace scene, so it stands outside Game::Scene; the using directive makes the data
// types and the helpers of the unnamed namespace visible.
void scene::RegisterDataTypes(engine::Types& types) {
  using namespace Game::Scene;
  // FishSpot is 1 and SpawnEntity is 3, and the rest count on from there, so DisableObject is 4
  // and CollectItem is 14. An enumerator inserted in the middle would shift the numbers that
  // GetObjectTypeNum gives for those after it; append new ones, and add a constant here.
  types.Enum<SceneObjectType>("Game.Scene.SceneObjectType")
      .Constant("FishSpot", SceneObjectType::FishSpot)
      .Constant("SpawnEntity", SceneObjectType::SpawnEntity)
      .Constant("DisableObject", SceneObjectType::DisableObject)
      .Constant("SpawnPlayer", SceneObjectType::SpawnPlayer)
      .Constant("ChangeImageCtrl", SceneObjectType::ChangeImageCtrl)
      .Constant("PreloadAssetGoPos", SceneObjectType::PreloadAssetGoPos)
      .Constant("CameraTweenPath", SceneObjectType::CameraTweenPath)
      .Constant("PlayerWinAnim", SceneObjectType::PlayerWinAnim)
      .Constant("SetPositionAction", SceneObjectType::SetPositionAction)
      .Constant("PlaySceneAudio", SceneObjectType::PlaySceneAudio)
      .Constant("SceneObjTouch", SceneObjectType::SceneObjTouch)
      .Constant("FishSpotGroup", SceneObjectType::FishSpotGroup)
      .Constant("CollectItem", SceneObjectType::CollectItem);
  // The base comes before the helpers because each Data call names it. GetObjectType is virtual,
  // so this one binding gives the derived class's own type, and the data classes need not bind it
  // again.
  types.Component<ISceneObjData>("Game.Scene.ISceneObjData")
      .Method("GetId", &ISceneObjData::GetId)
      .Method("GetObjectType", &ISceneObjData::GetObjectType)
      .Method("GetObjectTypeNum", &ISceneObjData::GetObjectTypeNum);
  // Bound without members: the collected data leaves the entry through the event it raises on
  // creation.
  types.Component<SceneDataEntry>("Game.Scene.SceneDataEntry");
  RegisterSpots(types);
  RegisterSpawns(types);
  RegisterScenery(types);
  RegisterCues(types);
}
