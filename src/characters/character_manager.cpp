/*
 * Hands out ids, keeps the characters under them and answers questions about a character by id.
 * Most operations go through Living or Forward, so a character whose node is gone gets the same
 * neutral answer as an id that was never used. GetCharacter is an exception: it looks only at the
 * map and can return a disposed character.
 */
#include "characters/character_manager.h"

#include "characters/avatar/character_util.h"

namespace Core::CharacterX {

Character& CharacterManager::AddCharacter(const Ref<engine::Transform>& parent) {
  // Counts up before use, so the first id is 1 and 0 stays free for characters made outside the
  // registry.
  const int id = ++lastId;
  auto& character = engine::Node::Create(std::to_string(id)).AddComponent<Character>();
  character.SetCharacterId(id);
  // Must come before SetCharacterParent, which finds the character through this map and would do
  // nothing without the entry.
  CharacterDict.Add(id, character);
  SetCharacterParent(id, parent);
  return character;
}

void CharacterManager::RemoveCharacter(int characterId) {
  // Goes first, since Forward needs the entry that the next line erases.
  Forward(characterId, &Character::Dispose);
  CharacterDict.erase(characterId);
}

Ref<Character> CharacterManager::GetCharacter(int characterId) const {
  const Ref<Character>* entry = CharacterDict.Find(characterId);
  return entry ? *entry : nullptr;
}

void CharacterManager::SetCharacterParent(int characterId, const Ref<engine::Transform>& parent) {
  Forward(characterId, &Character::SetParent, parent ? parent : Ref(transform()));
}

bool CharacterManager::IsCharacterActiveSelf(int characterId) const {
  const auto node = GetSceneNode(characterId);
  return node && node->activeSelf();
}

bool CharacterManager::IsCharacterActiveInHierarchy(int characterId) const {
  const auto node = GetSceneNode(characterId);
  return node && node->activeInHierarchy();
}

bool CharacterManager::IsCharacterParentEqual(int characterId, const Ref<engine::Transform>& compareParent) const {
  const auto pose = GetTransform(characterId);
  return pose && pose->parent() == compareParent;
}

bool CharacterManager::IsCharacterSceneNodeEqual(int characterId, const Ref<engine::Node>& compareGo) const {
  // Without the test of compareGo, a missing character's null node would equal a null argument and
  // the answer would be true.
  return compareGo && GetSceneNode(characterId) == compareGo;
}

int CharacterManager::GetCharacterCurrentAnimationNameHash(int characterId, int layerIndex) const {
  const auto character = Living(characterId);
  return character ? GetCharacterAnimationNameHash(character->GetCurrentAnimationName(layerIndex)) : 0;
}

int CharacterManager::GetCharacterAnimationNameHash(const MaybeText& name) const {
  return CharacterUtil::GetAnimationNameHash(name);
}

Vector3 CharacterManager::GetCharacterForward(int characterId) const {
  const auto character = Living(characterId);
  return character ? character->GetForward() : Vector3::Forward();
}

MaybeText CharacterManager::GetCharacterCurrentAnimationName(int characterId, int layerIndex) const {
  const auto character = Living(characterId);
  return character ? character->GetCurrentAnimationName(layerIndex) : "";
}

std::optional<SlotList<Fashion>> CharacterManager::GetCharacterAllFashion(int characterId) const {
  const auto character = Living(characterId);
  // For a missing character this is an optional that holds an empty list, not an absent one.
  return character ? character->GetAllFashion() : SlotList<Fashion>();
}

int CharacterManager::AddCharacterFunctionObject(int characterId, const Ref<engine::Node>& go) {
  const auto character = Living(characterId);
  return character ? character->AddFunctionObject(*go) : -1;
}

Ref<Character> CharacterManager::Living(int characterId) const {
  Ref<Character> character = GetCharacter(characterId);
  // Asks the character itself for its node. GetSceneNode would come back here through Forward and
  // never end.
  return character && character->SceneNode() ? character : nullptr;
}

}  // namespace Core::CharacterX
