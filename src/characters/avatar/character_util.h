#pragma once

#include <functional>
#include <memory>
#include <string>

#include "characters/avatar/avatar.h"
#include "engine/audio/audio_clip.h"
#include "engine/world/template.h"

namespace Core::CharacterX::CharacterUtil {

// Each loader calls `OnLoad` before it returns, unless someone else has the asset in the queue. For an asset that is
// missing or of another kind it writes an error line and passes nothing.
template <class T>
using OnLoaded = std::function<void(std::shared_ptr<T>)>;

void LoadAvatar(const std::string& name, OnLoaded<engine::Template> OnLoad);
void LoadMaterial(const std::string& name, OnLoaded<engine::Material> OnLoad);
void LoadTexture(const std::string& name, OnLoaded<engine::Texture> OnLoad);
void LoadAudioClip(const std::string& name, OnLoaded<engine::AudioClip> OnLoad);
void LoadEffect(const std::string& name, OnLoaded<engine::Template> OnLoad);

/// Names an instance and places it. Its descendants get the layer only when its root did not have it.
void ResetTransform(const Ref<engine::Node>& instance, const std::string& name, const Ref<engine::Transform>& parent,
                    int layer, Vector3 localPosition = {}, Vector3 localEulerAngles = {},
                    Vector3 localScale = Vector3::One());

/// The last of the avatar's fashion bones that has this name. The names are indexed once for each avatar name.
Ref<engine::Transform> GetFashionBone(const Avatar& avatar, const std::string& boneName);

/// The `T` on the character's own node, which is added when there is none.
template <class T, class Character>
T& RequireComponent(const Character& character) {
  return character.SceneNode()->template GetOrAddComponent<T>();
}

/// -1 for an absent or empty name. The name is remembered for GetCurrentAnimationName.
int GetAnimationNameHash(const MaybeText& name);
/// Empty without an animator; absent when the state's name has never been through GetAnimationNameHash.
MaybeText GetCurrentAnimationName(const Ref<engine::Animator>& animator, int layerIndex);
bool IsEqualCurrentAnimationName(const Ref<engine::Animator>& animator, const MaybeText& name, int layerIndex);
bool IsEqualCurrentAnimationName(const Ref<engine::Animator>& animator, int hash, int layerIndex);

}  // namespace Core::CharacterX::CharacterUtil
