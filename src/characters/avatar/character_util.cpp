/*
 * Loads avatar assets by name, places new instances, and looks up bones and animation states by
 * name. The lookups share the tables in engine::State, which fill as names are met: an animation
 * hash can be turned back into a name after GetAnimationNameHash has seen that name, and not
 * before.
 */
#include "characters/avatar/character_util.h"

#include <fmt/core.h>

#include <unordered_map>

#include "characters/load_asset.h"
#include "characters/placement.h"
#include "engine/core/log.h"

namespace Core::CharacterX::CharacterUtil {
namespace {

using Asset::AssetType;

/// Never emptied.
struct Tables {
  // Avatar name, then bone name, to a position in _FashionBones. Positions are kept and not bones,
  // as one entry serves every instance of that name; such instances must therefore list their
  // bones in the same order.
  std::unordered_map<std::string, std::unordered_map<std::string, std::size_t>> AvatarFashionBoneMap;
  std::unordered_map<std::string, int> AnimationNameToHashDict;
  /// Of several names with one hash, the first that was seen.
  std::unordered_map<int, std::string> AnimationHashToNameDict;
};

template <class T>
void Load(AssetType type, std::string_view kind, const std::string& name, OnLoaded<T> OnLoad) {
  // The name is copied, as the callback may run after the caller's string is gone. The kind is a
  // view, so it has to be text that lasts, such as the literals below.
  LoadMainObject<T>(type, name, [kind, name, OnLoad = std::move(OnLoad)](std::shared_ptr<T> object) {
    if (!object) engine::LogError(fmt::format("Load {0} Asset Error: {0} Asset is not Exist ({1})", kind, name));
    // Runs after an error too, with null, so the receiver has to test what it gets.
    OnLoad(std::move(object));
  });
}

}  // namespace

void LoadAvatar(const std::string& name, OnLoaded<engine::Template> OnLoad) {
  Load(AssetType::Avatar_Prefab, "Avatar", name, std::move(OnLoad));
}

void LoadMaterial(const std::string& name, OnLoaded<engine::Material> OnLoad) {
  Load(AssetType::Avatar_Material, "Material", name, std::move(OnLoad));
}

void LoadTexture(const std::string& name, OnLoaded<engine::Texture> OnLoad) {
  Load(AssetType::Avatar_Texture, "Texture", name, std::move(OnLoad));
}

void LoadAudioClip(const std::string& name, OnLoaded<engine::AudioClip> OnLoad) {
  Load(AssetType::Audio, "AudioClip", name, std::move(OnLoad));
}

void LoadEffect(const std::string& name, OnLoaded<engine::Template> OnLoad) {
  Load(AssetType::Effect, "Effect", name, std::move(OnLoad));
}

void ResetTransform(const Ref<engine::Node>& instance, const std::string& name, const Ref<engine::Transform>& parent,
                    int layer, Vector3 localPosition, Vector3 localEulerAngles, Vector3 localScale) {
  if (!instance) return;
  engine::Node& node = *instance;
  node.name = name;
  // The parent comes first, since the local values that follow are relative to it.
  node.transform().SetParent(parent, engine::Keep::LocalPose);
  node.transform().SetLocalPosition(localPosition);
  node.transform().SetLocalEulerAngles(localEulerAngles);
  node.transform().SetLocalScale(localScale);
  ChangeLayer(node, layer);
}

Ref<engine::Transform> GetFashionBone(const Avatar& avatar, const std::string& boneName) {
  const Avatar::Points& bones = avatar._FashionBones;
  const auto [entry, isNew] = engine::State<Tables>().AvatarFashionBoneMap.try_emplace(avatar.name());
  auto& positions = entry->second;
  // Fills a new entry and skips an old one. A later bone overwrites an earlier one of the same
  // name: Hip, null, Hand, Hip gives Hip 3 and Hand 2.
  for (std::size_t i = 0; isNew && i < bones.size(); ++i) {
    if (bones[i]) positions[bones[i]->name()] = i;
  }
  const auto found = positions.find(boneName);
  // The position may come from another instance with more bones, so it is checked against this
  // one's list.
  return found != positions.end() && found->second < bones.size() ? bones[found->second] : nullptr;
}

int GetAnimationNameHash(const MaybeText& name) {
  if (engine::IsAbsentOrEmpty(name)) return -1;
  Tables& tables = engine::State<Tables>();
  const auto [entry, isNew] = tables.AnimationNameToHashDict.try_emplace(*name);
  if (isNew) {
    entry->second = engine::NameHash(*name);
    tables.AnimationHashToNameDict.try_emplace(entry->second, *name);
  }
  return entry->second;
}

MaybeText GetCurrentAnimationName(const Ref<engine::Animator>& animator, int layerIndex) {
  if (!animator) return "";
  const auto& names = engine::State<Tables>().AnimationHashToNameDict;
  const auto found = names.find(animator->CurrentState(layerIndex).nameHash);
  return found == names.end() ? MaybeText() : found->second;
}

bool IsEqualCurrentAnimationName(const Ref<engine::Animator>& animator, const MaybeText& name, int layerIndex) {
  if (!animator || engine::IsAbsentOrEmpty(name)) return false;
  // Asking also records the name for GetCurrentAnimationName.
  return IsEqualCurrentAnimationName(animator, GetAnimationNameHash(name), layerIndex);
}

bool IsEqualCurrentAnimationName(const Ref<engine::Animator>& animator, int hash, int layerIndex) {
  return animator && animator->CurrentState(layerIndex).nameHash == hash;
}

}  // namespace Core::CharacterX::CharacterUtil
