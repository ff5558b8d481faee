/*
 * Dresses a wearer in the skinned mesh of another avatar's template. The slot kind loads the
 * template and calls Wear, which checks it, removes the old fashion, copies the renderer's node
 * under the wearer and ties the copy to the wearer's bones. The base class then holds the renderer
 * and applies looks to it.
 */
#include "characters/slots/fashion.h"

#include <fmt/core.h>

#include <algorithm>

#include "characters/slots/slot_kind.h"
#include "engine/animation/spring_bone.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace Core::CharacterX {
namespace {

using engine::SkinnedMeshRenderer;
using engine::SpringBone;

constexpr SlotKind kFashion{"Fashion", "Fashion Name is Null or Empty", &CharacterUtil::LoadAvatar};

/// What keeps a template from being worn; empty when nothing does.
std::string_view ProblemOf(const Ref<Avatar>& model) {
  // The checks build on each other: each one dereferences what those before it have found present.
  if (!model) return "Avatar Component is not Exist";
  const auto skin = model->_MainRenderer.As<SkinnedMeshRenderer>();
  if (!skin) return "SkinnedMeshRenderer Component is not Exist";
  if (!skin->rootBone) return "Root Bone is Null";
  // Reskin reads the name of each bone and spring root, so empty ones must be caught before
  // anything is changed.
  if (std::ranges::any_of(skin->bones, [](const auto& bone) { return !bone; })) return "Bone is Null";
  const auto isRootless = [](const auto& spring) { return !spring->root(); };
  if (std::ranges::any_of(skin->node().GetComponents<SpringBone>(), isRootless)) return "Spring Bone Root is Null";
  return {};
}

void Reskin(SkinnedMeshRenderer& copy, const SkinnedMeshRenderer& original, const Avatar& wearer) {
  const auto counterpart = [&wearer](const Ref<engine::Transform>& bone) {
    return CharacterUtil::GetFashionBone(wearer, bone->name());
  };
  for (const auto& spring : copy.node().GetComponents<SpringBone>()) spring->SetRoot(counterpart(spring->root()));
  copy.rootBone = counterpart(original.rootBone);
  copy.bones.clear();
  // Skin weights refer to bones by position, so a bone without a counterpart must still take its
  // place. If the wearer lacks the second of three, the list becomes first, empty, third.
  for (const auto& bone : original.bones) copy.bones.push_back(counterpart(bone));
}

}  // namespace

void Fashion::SetFashion(const MaybeText& name) { kFashion.Fill(*this, name, avatarName, &Fashion::Wear); }

void Fashion::ClearFashion() {
  avatarName.reset();
  // The node is reached through the renderer, so it has to go before ClearRenderer forgets it.
  if (Renderer()) engine::Destroy(Renderer()->node());
  ClearRenderer();
}

void Fashion::Dispose() {
  owner = nullptr;
  ClearFashion();
}

void Fashion::Wear(const Avatar& wearer, const engine::Template& model, const std::string& name) {
  const Ref<Avatar> parts = model.root().GetComponent<Avatar>();
  if (const auto problem = ProblemOf(parts); !problem.empty()) {
    return kFashion.Fail(fmt::format("{} ({})", problem, name));
  }
  const SkinnedMeshRenderer& original = *parts->_MainRenderer.As<SkinnedMeshRenderer>();

  ClearFashion();
  avatarName = name;
  engine::Node& copy = engine::Instantiate(original.node(), wearer.node());
  const engine::Transform& pose = original.transform();
  CharacterUtil::ResetTransform(copy, original.name(), wearer.transform(), wearer.node().layer(), pose.localPosition(),
                                pose.localEulerAngles(), pose.localScale());
  const auto skin = copy.GetComponent<SkinnedMeshRenderer>();
  Reskin(*skin, original, wearer);
  // This also gives the new renderer the shadow choice, which outlives ClearFashion.
  SetRenderer(skin);
}

}  // namespace Core::CharacterX
