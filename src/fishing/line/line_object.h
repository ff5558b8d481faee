#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "characters/avatar/avatar.h"
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/render/render_hooks.h"
#include "fishing/line/line_fight_fx.h"
#include "fishing/view/base_object.h"

namespace Fishing {
class FishingObject;
}

namespace Fishing::Line {

/// The fishing line, drawn as plain segments after the fishing camera has rendered: along the rod's line bones while
/// it hangs from the rod, from the rod tip to the fish from the hit on. In the fight it carries the effects that the
/// scripts launch along it. It sits beside the fishing camera.
class LineObject : public BaseObject, public engine::AfterCamera {
 public:
  static constexpr int kBoneCount = 25;
  /// Where the line bones start among the rod avatar's fashion bones.
  static constexpr int kFirstRodBone = 22;

  engine::Ref<FishingObject> fishingObject;
  engine::Ref<engine::Transform> root;
  std::shared_ptr<engine::Shader> lineShader;
  /// Bone 0 is where the line leaves the rod. Empty until the rod binds its avatar.
  std::vector<engine::Ref<engine::Transform>> boneList;
  std::shared_ptr<engine::Material> lineMat;
  engine::Color lineColor{1, 0, 0, 1};
  bool isRendererEnable = false;
  /// In launch order.
  std::vector<engine::Ref<LineFightFX>> listFightFx;

  LineObject& SetRodAvatar(const engine::Ref<Core::CharacterX::Avatar>& avatar);
  /// The line is always opaque.
  LineObject& SetColor(engine::Color color);
  /// An HTML colour; white when it does not parse.
  LineObject& SetColor(const std::string& text);
  LineObject& SetRendererEnable(bool enable);
  /// In Fight the effect starts at the rod tip; in any other status, or with no line bones, it is destroyed at once.
  /// Neither calls back.
  void AddLineFightFX(int index, const engine::Ref<LineFightFX>& fx, engine::Callback<void(int)> callback, float time);
  /// Destroys every travelling effect without calling back.
  void ClearFightFxList();
  /// Moves the effects from the last to the first, and reports and destroys those that have arrived.
  void UpdateFightFxList();
  engine::Vector3 GetLineRootPosition() const;
  /// Adds a segment of the world to the line being drawn.
  void DrawLine(engine::Vector3 begin, engine::Vector3 end);

  /// The bones are bound and their model still lives.
  bool HasBones() const;
  /// The ends of the segments drawn last, two a segment.
  const std::vector<engine::Vector3>& drawnSegments() const { return batch_; }

 protected:
  void OnInit() override;
  void OnDispose() override { ClearFightFxList(); }
  void OnPause() override {}
  void OnResume() override {}
  void OnReset() override {}
  void OnSetStatus(States::FISHING_STATUS status, int type) override;
  void OnUpdateStatus() override;

 private:
  void OnAfterCamera(engine::Camera& camera) override;
  /// The segments of the current status.
  void EmitSegments();
  /// The head of hook `index`, when it has one.
  engine::Ref<engine::Transform> HookHead(int index) const;

  std::vector<engine::Vector3> batch_;
  /// Counts the clears and walks of the effect list, so that a walk sees when a callback has changed it.
  std::uint64_t revision_ = 0;
};

}  // namespace Fishing::Line
