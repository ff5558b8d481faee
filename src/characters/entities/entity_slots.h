#pragma once

#include <memory>

#include "characters/entities/entity_avatar.h"
#include "engine/core/ordered_map.h"
#include "engine/core/text.h"

// What an entity's avatar wears. A request that cannot be met gives nothing, without an error line of its own.
namespace Core::Entities {

class EntityAvatarCtrl;

/// Pooled things under numbers of the scripts' choosing.
template <class Item>
class SlotCtrl : public engine::Object {
 public:
  explicit SlotCtrl(engine::Ref<EntityAvatarCtrl> owner) : Owner(std::move(owner)) {}

 protected:
  Item Get(int index) const {
    const Item* item = items.Find(index);
    return item ? *item : nullptr;
  }

  void Clear(int index) {
    const Item item = Get(index);
    items.erase(index);
    if (item) ReturnToPool(item);
  }

  void ClearAll() {
    for (const int index : items.Keys()) Clear(index);
  }

  engine::Ref<EntityAvatarCtrl> Owner;
  engine::OrderedMap<int, Item> items;

 private:
  virtual void ReturnToPool(const Item& item) = 0;
};

class FashionCtrl final : public SlotCtrl<engine::Ref<EntityAvatar>> {
 public:
  using SlotCtrl::SlotCtrl;

  /// The piece stands beside the avatar, which must be skinned, and takes the first of its bones of each name.
  engine::Ref<EntityAvatar> SetFashion(int index, const engine::MaybeText& name);
  engine::Ref<EntityAvatar> GetFashion(int index) const { return Get(index); }
  /// The piece's own copy.
  std::shared_ptr<engine::Material> GetMaterial(int index) const;
  void ClearFashion(int index) { Clear(index); }
  void ClearAllFashion() { ClearAll(); }

 private:
  void ReturnToPool(const engine::Ref<EntityAvatar>& piece) override;
};

class AccessoryCtrl final : public SlotCtrl<std::shared_ptr<EntityAvatarCtrl>> {
 public:
  using SlotCtrl::SlotCtrl;

  /// On the accessory point of that number; 0 is refused. Gives the slot's controller even when no model loads.
  std::shared_ptr<EntityAvatarCtrl> SetAccessory(int index, const engine::MaybeText& name);
  std::shared_ptr<EntityAvatarCtrl> GetAccessory(int index) const { return Get(index); }
  void ClearAccessory(int index) { Clear(index); }
  void ClearAllAccessory() { ClearAll(); }

 private:
  void ReturnToPool(const std::shared_ptr<EntityAvatarCtrl>& accessory) override;
};

class EffectCtrl final : public SlotCtrl<engine::Ref<engine::Node>> {
 public:
  using SlotCtrl::SlotCtrl;

  /// On the effect point of that number.
  engine::Ref<engine::Node> SetEffect(int index, const engine::MaybeText& name);
  engine::Ref<engine::Node> GetEffect(int index) const { return Get(index); }
  void ClearEffect(int index) { Clear(index); }
  void ClearAllEffect() { ClearAll(); }

 private:
  void ReturnToPool(const engine::Ref<engine::Node>& effect) override;
};

}  // namespace Core::Entities
