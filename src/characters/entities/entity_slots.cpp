/*
 * Fills the numbered slots of an avatar. The Set methods first check that the wearer can take the
 * item, keep an item that already has the requested name, and otherwise empty the slot before
 * loading, so a failed load leaves nothing worn. Fashions are set beside the wearer and driven by
 * its bones, while accessories and effects hang from its points. Emptying a slot goes through the
 * base class, which calls ReturnToPool here.
 */
#include "characters/entities/entity_slots.h"

#include <algorithm>

#include "characters/entities/entity_manager.h"
#include "characters/placement.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace Core::Entities {
namespace {

using engine::MaybeText;
using engine::Node;
using engine::Ref;
using engine::SkinnedMeshRenderer;
using engine::Transform;
using Points = EntityAvatar::Points;

Ref<EntityAvatar> WearerOf(const Ref<EntityAvatarCtrl>& owner) { return owner ? owner->EntityAvatar() : nullptr; }

// Gives null for a missing wearer or an index outside the list. With three points, effects can use
// 0 to 2, but accessories only 1 and 2, since SetAccessory turns 0 away beforehand.
Ref<Transform> PointOf(const Ref<EntityAvatarCtrl>& owner, Points EntityAvatar::*kind, int index) {
  const Ref<EntityAvatar> wearer = WearerOf(owner);
  if (!wearer) return nullptr;
  const Points& points = (*wearer).*kind;
  return index >= 0 && index < std::ssize(points) ? points[index] : nullptr;
}

/// For each of `bones`, the first of `skeleton` that has its name.
Points MatchByName(const Points& bones, const Points& skeleton) {
  Points matches;
  for (const Ref<Transform>& bone : bones) {
    const auto match = std::ranges::find_if(
        skeleton, [&bone](const Ref<Transform>& other) { return bone && other && bone->name() == other->name(); });
    // An unmatched bone still takes a place, because the skin finds its bones by position. Bones
    // {hip, tail} against a skeleton {arm, hip} give {hip, null}.
    matches.push_back(match == skeleton.end() ? nullptr : *match);
  }
  return matches;
}

}  // namespace

Ref<EntityAvatar> FashionCtrl::SetFashion(int index, const MaybeText& name) {
  const Ref<EntityAvatar> wearer = WearerOf(Owner);
  if (!wearer || !wearer->_Renderer.As<SkinnedMeshRenderer>()) return nullptr;
  if (const auto worn = Get(index); worn && worn->name() == name) return worn;
  Clear(index);

  const Ref<EntityAvatar> piece = EntityManager::Instance().LoadEntityAvatar(name);
  if (!piece) return nullptr;
  // The piece becomes a sibling of the wearer, so clearing the avatar has to clear the fashions
  // separately.
  const Ref<Node> parent = wearer->node().parent();
  piece->node().SetParent(parent);
  piece->node().SetActive(true);
  if (parent) ChangeLayer(piece->node(), parent->layer());
  if (const auto skin = piece->_Renderer.As<SkinnedMeshRenderer>()) {
    // The piece keeps its own mesh but follows the wearer's transforms, and so moves with the
    // wearer's animation.
    skin->bones = MatchByName(piece->_FashionBones, wearer->_FashionBones);
  }
  return items[index] = piece;
}

std::shared_ptr<engine::Material> FashionCtrl::GetMaterial(int index) const {
  const Ref<EntityAvatar> piece = Get(index);
  return piece && piece->_Renderer ? piece->_Renderer->material() : nullptr;
}

void FashionCtrl::ReturnToPool(const Ref<EntityAvatar>& piece) { EntityManager::Instance().UnloadEntityAvatar(piece); }

std::shared_ptr<EntityAvatarCtrl> AccessoryCtrl::SetAccessory(int index, const MaybeText& name) {
  const Ref<Transform> point = index > 0 ? PointOf(Owner, &EntityAvatar::_AccessoryPoints, index) : nullptr;
  if (!point) return nullptr;
  // The controller stays in its slot when the name changes, so a reference that a script holds
  // remains good until the slot is cleared. After that, the next call makes a new one.
  if (!items.contains(index)) items.Add(index, std::make_shared<EntityAvatarCtrl>());
  const auto accessory = Get(index);
  accessory->SetEntityAvatar(name, *point);
  return accessory;
}

// An accessory can wear things of its own, and this clears them as well, down through nested
// accessories.
void AccessoryCtrl::ReturnToPool(const std::shared_ptr<EntityAvatarCtrl>& accessory) { accessory->ClearEntityAvatar(); }

Ref<Node> EffectCtrl::SetEffect(int index, const MaybeText& name) {
  const Ref<Transform> point = PointOf(Owner, &EntityAvatar::_EffectPoints, index);
  if (!point) return nullptr;
  if (const auto shown = Get(index); shown && shown->name == name) return shown;
  Clear(index);

  const Ref<Node> effect = EntityManager::Instance().LoadEffect(name);
  if (!effect) return nullptr;
  // The name test above reads the node's own name, so renaming a shown effect makes the next
  // request for it load again.
  items[index] = effect;
  Mount(*effect, *point);
  effect->SetActive(true);
  return effect;
}

void EffectCtrl::ReturnToPool(const Ref<Node>& effect) { EntityManager::Instance().UnloadEffect(effect); }

}  // namespace Core::Entities
