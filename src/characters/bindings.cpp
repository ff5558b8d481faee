/*
 * Describes characters, their controllers and the character registry to the type table, and starts
 * the registration of the whole group. The list of a character's members is written once and run
 * twice: over the description of Character, where it adds the members themselves, and over a ById,
 * where it adds forms that take a character id first. ById turns the member's name into a registry
 * name and sends the call through CharacterManager::Forward. Methods that the registry implements
 * itself are listed by hand, and must not also appear in the shared list.
 */
#include "characters/bindings.h"

#include "characters/character_manager.h"
#include "characters/member_lists.h"

namespace Core::CharacterX {
namespace {

using engine::Overload;
using engine::Types;

/// "SetPosition" becomes "SetCharacterPosition", with a few exceptions that scripts rely on.
std::string RegistryName(std::string_view member) {
  // Kept as it is: SetAllRenderShadowEnable has the same name on the registry, with the id as an
  // extra first argument.
  if (member.ends_with("RenderShadowEnable")) return std::string(member);
  // The rule at the end would give LookCharacterAt.
  if (member == "LookAt") return "SetCharacterLookAt";
  // The doubled n is part of the name that scripts call, so it has to stay.
  if (member == "IsAnimatorInTransition") return "IsCharacterAnimatorInTransitionn";
  // The rule would give AddCharacterAudioPlayer.
  if (member == "AddAudioPlayer") return "AddCharacterAudioSource";
  // Finds the second word: the search starts at 1 to pass the first capital, and stops at the next
  // character that is not a small letter. In SetPosition that is P at 3; in IsNavMoving it is N at
  // 2, which gives IsCharacterNavMoving. A name of one word would give npos, and insert would
  // throw std::out_of_range, so a listed name needs a second word or a case of its own above.
  const std::size_t afterVerb = member.find_first_not_of("abcdefghijklmnopqrstuvwxyz", 1);
  return std::string(member).insert(afterVerb, "Character");
}

/// Takes a list of a character's members and gives the registry each of them by id. For a character that is missing
/// such a member does nothing, and its result is the zero of its type.
class ById {
 public:
  explicit ById(engine::Description<CharacterManager> registry) : registry(registry) {}

  // The class is deduced and not fixed to Character, because a pointer to an inherited member has
  // the type of the class that declares it: &Character::SetAnimatorSpeed points to a member of
  // AvatarFacade.
  template <class R, class C, class... P>
  ById& Method(std::string_view name, R (C::*method)(P...)) {
    return Add<R, P...>(name, method);
  }
  // A pointer to a const method is a type of its own, so the getters need this second form.
  template <class R, class C, class... P>
  ById& Method(std::string_view name, R (C::*method)(P...) const) {
    return Add<R, P...>(name, method);
  }

 private:
  template <class R, class... P, class Member>
  ById& Add(std::string_view name, Member method) {
    // The id goes in front of the member's own parameters. SetScale with a float becomes
    // SetCharacterScale, and a call with 7 and 2 ends as Forward(7, method, 2).
    registry.Method(RegistryName(name), [method](CharacterManager& self, int characterId, P... arguments) -> R {
      return self.Forward(characterId, method, arguments...);
    });
    // Lets the lists chain calls on a ById just as they do on a Description.
    return *this;
  }

  engine::Description<CharacterManager> registry;
};

// `T` is the class whose members are taken, and `Type` is whatever collects them. The list runs
// for NavCtrl, for Character and for the registry, so a line added here needs a method of that
// name on both classes, and brings the registry a new name: SetNavStop gives SetCharacterNavStop.
template <class T, class Type>
void ListNavigation(Type& type) {
  type.Method("SetNavTarget", &T::SetNavTarget)
      .Method("SetNavMove", &T::SetNavMove)
      .Method("SetNavMoveTarget", &T::SetNavMoveTarget)
      .Method("SetNavStop", &T::SetNavStop)
      .Method("SetNavEnable", &T::SetNavEnable)
      .Method("SetNavSpeed", &T::SetNavSpeed)
      .Method("SetNavHeight", &T::SetNavHeight)
      .Method("SetNavRadius", &T::SetNavRadius)
      .Method("SetNavAvoidancePriority", &T::SetNavAvoidancePriority)
      .Method("SetNavObstacleAvoidanceType", &T::SetNavObstacleAvoidanceType)
      .Method("SetNavCallBack", &T::SetNavCallBack)
      .Method("UpdateNavMove", &T::UpdateNavMove)
      .Method("UpdateNavAutoFindPath", &T::UpdateNavAutoFindPath)
      .Method("ProcessNotOnNavMesh", &T::ProcessNotOnNavMesh)
      .Method("GetNavAutoFindPathState", &T::GetNavAutoFindPathState)
      .Method("IsOnNavMesh", &T::IsOnNavMesh);
}

template <class T, class Type>
void ListCollider(Type& type) {
  type.Method("SetColliderEnable", &T::SetColliderEnable)
      .Method("SetColliderCenter", &T::SetColliderCenter)
      .Method("SetColliderSize", &T::SetColliderSize)
      .Method("SetColliderTriggerCallBack", &T::SetColliderTriggerCallBack);
}

/// All that the registry forwards without more ado.
template <class Type>
void ListCharacter(Type& type) {
  // Both forms of SetScale end up as SetCharacterScale on the registry, told apart by the argument
  // after the id.
  type.Method("SetScale", Overload<float>(&Character::SetScale))
      .Method("SetScale", Overload<Vector3>(&Character::SetScale))
      .Method("SetActive", &Character::SetActive)
      .Method("SetLayer", &Character::SetLayer)
      .Method("SetPosition", &Character::SetPosition)
      .Method("GetPosition", &Character::GetPosition)
      .Method("SetLocalPosition", &Character::SetLocalPosition)
      .Method("GetLocalPosition", &Character::GetLocalPosition)
      .Method("SetForward", &Character::SetForward)
      .Method("SetEulerAngles", &Character::SetEulerAngles)
      .Method("GetEulerAngles", &Character::GetEulerAngles)
      .Method("SetLocalEulerAngles", &Character::SetLocalEulerAngles)
      .Method("GetLocalEulerAngles", &Character::GetLocalEulerAngles)
      .Method("SetRotation", &Character::SetRotation)
      .Method("GetRotation", &Character::GetRotation)
      .Method("SetLocalRotation", &Character::SetLocalRotation)
      .Method("GetLocalRotation", &Character::GetLocalRotation)
      .Method("LookAt", &Character::LookAt)
      .Method("SetAvatar", &Character::SetAvatar)
      .Method("AddNavmeshAgent", &Character::AddNavmeshAgent)
      .Method("IsNavMoving", &Character::IsNavMoving)
      .Method("AddBoxCollider", &Character::AddBoxCollider)
      .Method("AddAudioPlayer", &Character::AddAudioPlayer)
      .Method("SetAudioSourceEnable", &Character::SetAudioSourceEnable)
      .Method("PlayAudio", &Character::PlayAudio)
      .Method("SetAudioSpatialBlend", &Character::SetAudioSpatialBlend)
      .Method("SetAudioMinDistance", &Character::SetAudioMinDistance)
      .Method("SetAudioMaxDistance", &Character::SetAudioMaxDistance)
      .Method("SetAudioMute", &Character::SetAudioMute)
      .Method("SetAudioLoop", &Character::SetAudioLoop)
      .Method("SetAudioVolume", &Character::SetAudioVolume)
      .Method("SetAudioPitch", &Character::SetAudioPitch)
      .Method("IsAudioPlaying", &Character::IsAudioPlaying)
      .Method("GetFunctionObject", &Character::GetFunctionObject);
  ListAvatar<Character>(type);
  ListNavigation<Character>(type);
  ListCollider<Character>(type);
}

void DescribeControllers(Types& types) {
  auto nav = types.Class<NavCtrl>("Core.CharacterX.NavCtrl");
  nav.Constructor<Ref<Character>>()
      .ReadOnly("NavMeshAgent", &NavCtrl::NavMeshAgent)
      .ReadOnly("Target", &NavCtrl::Target)
      .ReadOnly("Speed", &NavCtrl::Speed)
      .ReadOnly("Height", &NavCtrl::Height)
      .ReadOnly("Radius", &NavCtrl::Radius)
      .ReadOnly("Enable", &NavCtrl::Enable)
      .ReadOnly("IsMoving", &NavCtrl::IsMoving)
      .Method("Dispose", &NavCtrl::Dispose)
      .Method("SetNavMeshAgent", &NavCtrl::SetNavMeshAgent);
  ListNavigation<NavCtrl>(nav);

  auto collider = types.Class<ColliderCtrl>("Core.CharacterX.ColliderCtrl");
  collider.Property("CallBack", &ColliderCtrl::CallBack)
      .ReadOnly("BoxCollider", &ColliderCtrl::BoxCollider)
      .ReadOnly("Rigidbody", &ColliderCtrl::Rigidbody)
      .ReadOnly("Enable", &ColliderCtrl::Enable)
      .Method("Dispose", &ColliderCtrl::Dispose)
      .Method("SetBoxCollider", &ColliderCtrl::SetBoxCollider)
      .Method("SetRigidbody", &ColliderCtrl::SetRigidbody);
  ListCollider<ColliderCtrl>(collider);

  // Scripts can hold one, but they play through the character.
  types.Class<AudioCtrl>("Core.CharacterX.AudioCtrl");

  types.Class<FunctionObjectsCtrl>("Core.CharacterX.FunctionObjectsCtrl")
      .Method("AddFunctionObject", &FunctionObjectsCtrl::AddFunctionObject)
      .Method("GetFunctionObject", &FunctionObjectsCtrl::GetFunctionObject)
      .Method("Dispose", &FunctionObjectsCtrl::Dispose);
}

void DescribeCharacter(Types& types) {
  auto character = types.Component<Character>("Core.CharacterX.Character");
  // SetParent, GetForward, GetCurrentAnimationName, GetAllFashion and AddFunctionObject stand here
  // and not in ListCharacter, since the registry has hand-written forms of them. In the list they
  // would claim the same names again: GetForward becomes GetCharacterForward.
  character.ReadOnly("CharacterId", &Character::CharacterId)
      .ReadOnly("SceneNode", &Character::SceneNode)
      .ReadOnly("Transform", &Character::Transform)
      .ReadOnly("AvatarCtrl", &Character::AvatarCtrl)
      .ReadOnly("NavCtrl", &Character::NavCtrl)
      .ReadOnly("ColliderCtrl", &Character::ColliderCtrl)
      .ReadOnly("AudioCtrl", &Character::AudioCtrl)
      .ReadOnly("FunctionObjectsCtrl", &Character::FunctionObjectsCtrl)
      .Method("SetCharacterId", &Character::SetCharacterId)
      .Method("Dispose", &Character::Dispose)
      .Method("SetParent", &Character::SetParent)
      .Method("GetForward", &Character::GetForward)
      .Method("GetCurrentAnimationName", &Character::GetCurrentAnimationName)
      .Method("GetAllFashion", &Character::GetAllFashion)
      .Method("AddFunctionObject", &Character::AddFunctionObject);
  // Run for the object itself and not for the registry, which offers getters such as
  // GetCharacterAvatar instead.
  ListAvatarProperties(character);
  ListCharacter(character);
}

void DescribeRegistry(Types& types) {
  auto registry = types.Singleton<CharacterManager>("Core.CharacterX.CharacterManager");
  // These are methods of CharacterManager itself, so their names are given in full and do not pass
  // through RegistryName.
  registry.ReadOnly("characterCount", &CharacterManager::characterCount)
      .Method("AddCharacter", &CharacterManager::AddCharacter, {nullptr})
      .Method("RemoveCharacter", &CharacterManager::RemoveCharacter)
      .Method("GetCharacter", &CharacterManager::GetCharacter)
      .Method("GetCharacterList", &CharacterManager::GetCharacterList)
      .Method("HasCharacter", &CharacterManager::HasCharacter)
      .Method("GetSceneNode", &CharacterManager::GetSceneNode)
      .Method("GetTransform", &CharacterManager::GetTransform)
      .Method("SetCharacterParent", &CharacterManager::SetCharacterParent)
      .Method("IsCharacterActiveSelf", &CharacterManager::IsCharacterActiveSelf)
      .Method("IsCharacterActiveInHierarchy", &CharacterManager::IsCharacterActiveInHierarchy)
      .Method("IsCharacterParentEqual", &CharacterManager::IsCharacterParentEqual)
      .Method("IsCharacterSceneNodeEqual", &CharacterManager::IsCharacterSceneNodeEqual)
      .Method("GetCharacterForward", &CharacterManager::GetCharacterForward)
      .Method("GetCharacterCurrentAnimationName", &CharacterManager::GetCharacterCurrentAnimationName)
      .Method("GetCharacterCurrentAnimationNameHash", &CharacterManager::GetCharacterCurrentAnimationNameHash)
      .Method("GetCharacterAnimationNameHash", &CharacterManager::GetCharacterAnimationNameHash)
      .Method("GetCharacterAllFashion", &CharacterManager::GetCharacterAllFashion)
      .Method("AddCharacterFunctionObject", &CharacterManager::AddCharacterFunctionObject);

  ById byId(registry);
  ListCharacter(byId);
  // These names change on the way too: GetNavCtrl is registered as GetCharacterNavCtrl. An id
  // without a character gives null.
  byId.Method("GetAvatarCtrl", &Character::AvatarCtrl)
      .Method("GetAvatar", &Character::Avatar)
      .Method("GetAnimatorCtrl", &Character::AnimatorCtrl)
      .Method("GetRenderCtrl", &Character::RenderCtrl)
      .Method("GetFashionCtrl", &Character::FashionCtrl)
      .Method("GetAccessoryCtrl", &Character::AccessoryCtrl)
      .Method("GetEffectCtrl", &Character::EffectCtrl)
      .Method("GetNavCtrl", &Character::NavCtrl)
      .Method("GetColliderCtrl", &Character::ColliderCtrl)
      .Method("GetAudioCtrl", &Character::AudioCtrl)
      .Method("GetFunctionObjectsCtrl", &Character::FunctionObjectsCtrl);
}

}  // namespace
}  // namespace Core::CharacterX

// The entry point for the whole group. The Describe functions are in an unnamed namespace, so they
// can be called from here but from no other source file. Audio, effect and avatar types come
// before the characters that use them, and a new group should fit into that order.
void RegisterCharacterTypes(engine::Types& types) {
  Core::Audio::RegisterAudioTypes(types);
  Core::EffectX::RegisterEffectTypes(types);
  Core::CharacterX::RegisterAvatarTypes(types);
  Core::CharacterX::DescribeControllers(types);
  Core::CharacterX::DescribeCharacter(types);
  Core::CharacterX::DescribeRegistry(types);
  Core::Entities::RegisterEntityTypes(types);
  RegisterArtTypes(types);
}
