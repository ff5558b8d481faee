#pragma once

#include <functional>

#include "characters/character.h"
#include "engine/core/ordered_map.h"
#include "foundation/singleton/singleton_component.h"

namespace Core::CharacterX {

/// The registry of characters. Ids start at 1 and are never used again. A character whose node is gone keeps its entry
/// until it is removed, but counts as missing for all else: nothing is done to it, and its answers are neutral.
///
/// Scripts get every operation of a Character by id, with "Character" after the verb: `SetCharacterPosition(id, p)`.
/// bindings.cpp makes those from `Forward`; the ones written out here differ from that rule or have callers in C++.
class CharacterManager : public Utils::Singleton::SingletonComponent<CharacterManager> {
 public:
  /// How many ids have been handed out.
  int characterCount() const { return lastId; }

  /// It stands at the world's origin, under `parent` or else under the registry.
  Character& AddCharacter(const Ref<engine::Transform>& parent);
  void RemoveCharacter(int characterId);
  bool HasCharacter(int characterId) const { return CharacterDict.contains(characterId); }
  Ref<Character> GetCharacter(int characterId) const;
  std::vector<Ref<Character>> GetCharacterList() const { return CharacterDict.Values(); }

  /// Calls a member of that character. For a missing one the result is the zero of its type.
  template <class Member, class... Arguments>
  auto Forward(int characterId, Member member, Arguments&&... arguments) const {
    using Result = std::invoke_result_t<Member, Character&, Arguments...>;
    const Ref<Character> character = Living(characterId);
    return character ? std::invoke(member, *character, std::forward<Arguments>(arguments)...) : Result();
  }

  Ref<engine::Node> GetSceneNode(int characterId) const { return Forward(characterId, &Character::SceneNode); }
  Ref<engine::Transform> GetTransform(int characterId) const { return Forward(characterId, &Character::Transform); }
  Vector3 GetCharacterPosition(int characterId) const { return Forward(characterId, &Character::GetPosition); }
  Vector3 GetCharacterEulerAngles(int characterId) const { return Forward(characterId, &Character::GetEulerAngles); }

  /// No parent means the registry.
  void SetCharacterParent(int characterId, const Ref<engine::Transform>& parent);
  bool IsCharacterActiveSelf(int characterId) const;
  bool IsCharacterActiveInHierarchy(int characterId) const;
  bool IsCharacterParentEqual(int characterId, const Ref<engine::Transform>& compareParent) const;
  bool IsCharacterSceneNodeEqual(int characterId, const Ref<engine::Node>& compareGo) const;
  /// 0 for a missing character, and -1 for a state without a known name.
  int GetCharacterCurrentAnimationNameHash(int characterId, int layerIndex) const;
  int GetCharacterAnimationNameHash(const MaybeText& name) const;

  // For a missing character: +z, empty text, an empty list, -1.
  Vector3 GetCharacterForward(int characterId) const;
  MaybeText GetCharacterCurrentAnimationName(int characterId, int layerIndex) const;
  std::optional<SlotList<Fashion>> GetCharacterAllFashion(int characterId) const;
  int AddCharacterFunctionObject(int characterId, const Ref<engine::Node>& go);

 private:
  Ref<Character> Living(int characterId) const;

  int lastId = 0;
  engine::OrderedMap<int, Ref<Character>> CharacterDict;
};

}  // namespace Core::CharacterX
