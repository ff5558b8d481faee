#pragma once

#include "scene/data/scene_node_ref_path.h"
#include "scene/data/scene_obj_data.h"

// Nodes of the scene that the scripts hide, repaint, move or make tappable.
namespace Game::Scene {

enum class DisableObjectStageType { OnStartFishing = 1, OnShowFightSettle, OnEnterScene };
enum class ChangeImgControllerType { VPZRaceCountDown = 1 };
enum class SetPosPhaseType { StartFish = 1 };

class DisableObjectData final : public SceneObjData<SceneObjectType::DisableObject>, public ISceneRootInitializer {
 public:
  RefList<SceneNodeRefPath> disableObjectRefList;
  DisableObjectStageType stageType = DisableObjectStageType::OnStartFishing;
  /// Computed: a slot for each reference. Those of relative paths are filled by SetSceneRoot.
  RefList<engine::Node> disableObjectList;

  int GetStageTypeNum() const { return static_cast<int>(stageType); }
  void SetSceneRoot(const engine::Ref<engine::Node>& root) override;

 private:
  std::string ZeroIdFault() const override { return "[DisableObjectData] 隐藏物体行为的id不能为0"; }
  void Prepare() override;
  /// Resolves the references of one kind, up to the first that fails.
  bool Resolve(bool relative, const engine::Ref<engine::Node>& root);
};

class ChangeImageCtrlData final : public SceneObjData<SceneObjectType::ChangeImageCtrl> {
 public:
  ChangeImgControllerType changeImgCtrllerType = ChangeImgControllerType::VPZRaceCountDown;
  RefList<SceneNodeRefPath> meshGoRefList;

  int GetControllerTypeNum() const { return static_cast<int>(changeImgCtrllerType); }
  /// A slot for each reference. Relative ones are never resolved, and stay empty.
  std::vector<engine::Ref<engine::Node>> GetMeshGoList() const;

 private:
  std::string ZeroIdFault() const override { return "ChangeImageCtrlData的Id不能为0！该组件的物体的名字为: " + name(); }
  void Prepare() override;
};

class SetPositionActionData final : public SceneObjData<SceneObjectType::SetPositionAction> {
 public:
  engine::Ref<SceneNodeRefPath> srcObjectRef;  ///< Taken as absolute, whatever it says.
  engine::Ref<engine::Transform> targetPosObject;
  SetPosPhaseType phaseType = SetPosPhaseType::StartFish;
  engine::Ref<engine::Transform> srcObject;  ///< Computed.

  int GetPhaseTypeNum() const { return static_cast<int>(phaseType); }

 private:
  std::string ZeroIdFault() const override { return "设置物体位置行为的id不能为0"; }
  void Prepare() override;
};

class SceneObjTouchData final : public SceneObjData<SceneObjectType::SceneObjTouch> {
 public:
  RefList<engine::Node> objList;

 private:
  std::string ZeroIdFault() const override { return "设置物体点击行为的id不能为0"; }
};

}  // namespace Game::Scene
