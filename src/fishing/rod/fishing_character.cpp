/*
 * Makes a character once per slot and dresses it, placing it through HangAt both times.
 */
#include "fishing/rod/fishing_character.h"

#include "engine/world/node.h"

namespace Fishing::Rod {

using engine::Ref;
using engine::Transform;

namespace {

void HangAt(FishingCharacter& character, Transform& parent) {
  Transform& own = character.transform();
  // Only position and rotation are reset below, so the scale of 1 given at creation is left alone.
  own.SetParent(&parent, engine::Keep::LocalPose);
  own.SetLocalPosition({});
  own.SetLocalRotation({});
  character.node().SetLayerRecursively(parent.node().layer());
}

}  // namespace

FishingCharacter& ObtainCharacter(Ref<FishingCharacter>& slot, Transform& root, const std::string& name) {
  if (slot) return *slot;
  engine::Node& node = engine::Node::Create(name);
  FishingCharacter& character = node.AddComponent<FishingCharacter>();
  HangAt(character, root);
  node.transform().SetLocalScale(engine::Vector3::One());
  slot = &character;
  return character;
}

void WearAvatar(FishingCharacter& character, const engine::MaybeText& avatarName, const Ref<Transform>& parent) {
  character.SetAvatar(avatarName);
  // Hung after dressing, so that the parent's layer reaches the new model's nodes too.
  if (parent) HangAt(character, *parent);
}

}  // namespace Fishing::Rod
