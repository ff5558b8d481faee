/*
 * Makes controllers on demand, tears them down in Dispose and answers for those that do not exist
 * yet. The Add operations hand a component to a new controller on their first call only, and later
 * calls return what that controller holds. Where a controller is missing, most functions here test
 * its pointer themselves and use no blank one.
 */
#include "characters/character.h"

#include "characters/avatar/character_util.h"
#include "characters/placement.h"

namespace Core::CharacterX {

using CharacterUtil::RequireComponent;

void Character::Dispose() {
  DisposeAll(_AvatarCtrl, _NavCtrl, _ColliderCtrl, _AudioCtrl, _FuncObjectsCtrl);
  engine::Destroy(SceneNode());
  // Comes last, because SceneNode() returns null once this is set and the line above would have
  // nothing to destroy.
  disposed = true;
}

const AvatarControllers& Character::controllers() const {
  // Static because a reference is returned: a local would be gone by the time the caller read it.
  static const AvatarControllers none;
  return _AvatarCtrl ? _AvatarCtrl->controllers() : none;
}

void Character::SetLayer(int layer, bool isRecursively) { ChangeLayer(*SceneNode(), layer, isRecursively); }

std::shared_ptr<Fashion> Character::SetFashion(int index, const MaybeText& avatarName) {
  return _AvatarCtrl ? _AvatarCtrl->SetFashion(index, avatarName) : nullptr;
}

std::shared_ptr<Accessory> Character::SetAccessory(int index, const MaybeText& avatarName) {
  return _AvatarCtrl ? _AvatarCtrl->SetAccessory(index, avatarName) : nullptr;
}

std::shared_ptr<Effect> Character::SetEffect(int index, const MaybeText& effectName) {
  return _AvatarCtrl ? _AvatarCtrl->SetEffect(index, effectName) : nullptr;
}

std::optional<SlotList<Fashion>> Character::GetAllFashion() const {
  // Before SetAvatar this is an optional that holds an empty list, not an absent one, so
  // has_value() is true.
  return _AvatarCtrl ? _AvatarCtrl->GetAllFashion() : SlotList<Fashion>();
}

Ref<engine::NavAgent> Character::AddNavmeshAgent() {
  if (!_NavCtrl) Obtain(_NavCtrl, this)->SetNavMeshAgent(RequireComponent<engine::NavAgent>(*this));
  return _NavCtrl->NavMeshAgent();
}

Ref<engine::BoxCollider> Character::AddBoxCollider() {
  if (!_ColliderCtrl) {
    Obtain(_ColliderCtrl, this)->SetBoxCollider(RequireComponent<engine::BoxCollider>(*this));
    // Obtain has just filled the field, so it can be used directly. Box and body are both set in
    // this one pass; a later call skips the block.
    _ColliderCtrl->SetRigidbody(RequireComponent<engine::RigidBody>(*this));
  }
  return _ColliderCtrl->BoxCollider();
}

Ref<Audio::CharacterPlayer> Character::AddAudioPlayer() {
  if (!_AudioCtrl) Obtain(_AudioCtrl)->SetAudioPlayer(RequireComponent<Audio::CharacterPlayer>(*this));
  return _AudioCtrl->AudioPlayer();
}

void Character::PlayAudio(const MaybeText& audioClipName, bool playOnAwake, bool loop, float volume, float pitch) {
  if (_AudioCtrl) _AudioCtrl->PlayAudio(audioClipName, playOnAwake, loop, volume, pitch);
}

void Character::OnStart() {
  // Hands the controller's speed back to its own setter when the component starts. A controller
  // added after that does not get this.
  if (_NavCtrl) _NavCtrl->SetNavSpeed(_NavCtrl->Speed());
}

void Character::Report(std::string_view kind) const {
  if (_ColliderCtrl) _ColliderCtrl->CallBack(characterId, kind);
}

}  // namespace Core::CharacterX
