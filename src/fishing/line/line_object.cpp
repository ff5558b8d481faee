#include "fishing/line/line_object.h"

#include <algorithm>

#include "engine/render/graphics.h"
#include "engine/world/clock.h"
#include "engine/world/node.h"
#include "fishing/fish/fish_object.h"
#include "fishing/view/fishing_object.h"

namespace Fishing::Line {

using engine::Ref;
using engine::Transform;
using engine::Vector3;
using States::FISHING_STATUS;

LineObject& LineObject::SetRodAvatar(const Ref<Core::CharacterX::Avatar>& avatar) {
  boneList.assign(kBoneCount, nullptr);
  if (!avatar) return *this;
  const auto& bones = avatar->_FashionBones;
  for (int k = 0; k < kBoneCount && kFirstRodBone + k < static_cast<int>(bones.size()); ++k) {
    boneList[k] = bones[kFirstRodBone + k];
  }
  return *this;
}

LineObject& LineObject::SetColor(engine::Color color) {
  lineColor = {color.r, color.g, color.b, 1};
  return *this;
}

LineObject& LineObject::SetColor(const std::string& text) {
  return SetColor(engine::Color::FromHtml(text).value_or(engine::Color{1, 1, 1, 1}));
}

LineObject& LineObject::SetRendererEnable(bool enable) {
  isRendererEnable = enable;
  return *this;
}

bool LineObject::HasBones() const {
  if (boneList.empty()) return false;
  // The rod's dispose destroys the model with these bones; until it binds another they count as none.
  return std::all_of(boneList.begin(), boneList.end(), [](const Ref<Transform>& bone) { return bool(bone); });
}

void LineObject::AddLineFightFX(int index, const Ref<LineFightFX>& fx, engine::Callback<void(int)> callback,
                                float time) {
  if (!fx) return;
  // Without bones, or outside the fight, the effect has nowhere to go: it goes at once rather than linger.
  if (!HasBones() || fishingStatus != FISHING_STATUS::Fight) {
    engine::Destroy(&fx->node());
    return;
  }
  fx->transform().SetParent(transform().parent());
  fx->transform().SetPosition(boneList[0]->position());
  fx->id = index;
  fx->time = time;
  fx->callback = std::move(callback);
  listFightFx.push_back(fx);
}

void LineObject::ClearFightFxList() {
  ++revision_;
  // Emptied first, so that nothing called from a destroy finds the old effects.
  const auto cleared = std::exchange(listFightFx, {});
  for (const auto& fx : cleared) {
    if (fx) engine::Destroy(&fx->node());
  }
}

void LineObject::UpdateFightFxList() {
  const Ref<Transform> fishRoot = fishingObject && fishingObject->fish ? fishingObject->fish->root : nullptr;
  if (listFightFx.empty() || !HasBones() || !fishRoot) return;
  const Vector3 target = fishRoot->position();
  const Vector3 dir = (target - boneList[0]->position()).normalized();
  const float deltaTime = engine::Time().deltaTime();

  // An arrival's callback may leave the fight or dispose the view, which clears the list, or walk it itself. Either
  // ends this walk: the cleared effects do not call back, and the others have had their step. Effects launched
  // meanwhile go to the end of the list, past the part still to walk.
  const std::uint64_t walk = ++revision_;
  for (std::size_t i = listFightFx.size(); i-- > 0;) {
    const Ref<LineFightFX> fx = listFightFx[i];
    if (!fx) {
      listFightFx.erase(listFightFx.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (!fx->To(boneList[0]->position(), target, dir, deltaTime)) continue;
    listFightFx.erase(listFightFx.begin() + static_cast<std::ptrdiff_t>(i));
    if (const auto callback = fx->callback) callback(fx->id);
    if (fx) engine::Destroy(&fx->node());
    if (revision_ != walk || !HasBones()) return;
  }
}

Vector3 LineObject::GetLineRootPosition() const { return root->position(); }

void LineObject::DrawLine(Vector3 begin, Vector3 end) {
  batch_.push_back(begin);
  batch_.push_back(end);
}

Ref<Transform> LineObject::HookHead(int index) const {
  const auto& hooks = fishingObject->fish->hookObjectList;
  if (index < 0 || index >= static_cast<int>(hooks.size()) || !hooks[index]) return nullptr;
  return hooks[index]->Head;
}

void LineObject::EmitSegments() {
  const int count = static_cast<int>(boneList.size());
  const auto hanging = [&] {
    // The last two bones are not joined.
    for (int i = 0; i + 1 < count - 2; ++i) DrawLine(boneList[i]->position(), boneList[i + 1]->position());
  };
  switch (fishingStatus) {
    case FISHING_STATUS::Idle:
    case FISHING_STATUS::Cast:
    case FISHING_STATUS::Watch:
    case FISHING_STATUS::Failure: hanging(); return;
    default: break;
  }
  if (!fishingObject || !fishingObject->fish || !fishingObject->fish->root) return;
  const Fish::FishObject& fish = *fishingObject->fish;
  const Vector3 tip = boneList[0]->position();
  const Vector3 anchor = fish.root->position();
  switch (fishingStatus) {
    case FISHING_STATUS::Hit: DrawLine(tip, anchor); break;
    case FISHING_STATUS::Fight: {
      const Ref<Transform> head = HookHead(0);
      const bool hooked = !fish.fishList.empty() && fish.fishList[0];
      DrawLine(tip, hooked && head && head->position().y >= anchor.y ? head->position() : anchor);
      break;
    }
    case FISHING_STATUS::Success:
    case FISHING_STATUS::Show:
      if (fishingStatus == FISHING_STATUS::Success && fishingObject->SuccessType != 0) break;
      DrawLine(tip, anchor);
      // Only as far as there are hooks, whatever count the scripts announced.
      for (int b = 0; b < fish.fishCount && b < static_cast<int>(fish.hookObjectList.size()); ++b) {
        if (const Ref<Transform> head = HookHead(b)) DrawLine(anchor, head->position());
      }
      break;
    default: break;
  }
}

void LineObject::OnAfterCamera(engine::Camera&) {
  batch_.clear();
  if (!isRendererEnable || !HasBones() || !lineMat) return;
  EmitSegments();
  lineMat->SetColor(engine::Material::kMainColor, lineColor);
  if (!batch_.empty()) engine::DrawLines(batch_, *lineMat);
}

void LineObject::OnInit() {
  lineColor = {1, 0, 0, 1};
  lineMat = std::make_shared<engine::Material>(lineShader);
  // A second Init finds the effects of the last bout still travelling.
  ClearFightFxList();
}

void LineObject::OnSetStatus(FISHING_STATUS status, int) {
  if (status != FISHING_STATUS::Fight) ClearFightFxList();
  isRendererEnable = true;
}

void LineObject::OnUpdateStatus() {
  if (fishingStatus == FISHING_STATUS::Fight && !listFightFx.empty()) UpdateFightFxList();
}

}  // namespace Fishing::Line
