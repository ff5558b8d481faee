/*
 * Loads the fishing view from its template, shares it with the rest of the world and forwards
 * script calls to it. InitBasic must have placed the view before the other calls have an effect;
 * InitFishing then shows and starts it, and DisposeFishing stops and hides it without destroying
 * it, so the pair can be repeated. Calls to the view go mostly through WithView, which skips them
 * while there is none. Sounds and effects asked for by name are loaded first and finish in a
 * callback.
 */
#include "fishing/facade/fishing_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/world/node.h"
#include "engine/world/template.h"
#include "fishing/camera/camera_object.h"
#include "fishing/cast/cast_ctrl.h"
#include "fishing/line/line_fight_fx.h"
#include "scene/camera/camera_manager.h"
#include "scene/world_cameras.h"
#include "shell/assets/asset_manager.h"

using Core::Asset::AssetManager;
using Core::Asset::AssetType;
using Fishing::FishingObject;
using Fishing::States::FISHING_STATUS;

void FishingManager::InitBasic() {
  const auto placed = [self = engine::Ref(this)](Core::Asset::Asset& asset) {
    const auto original = asset.Get<engine::Template>();
    if (!self || !original) return;
    // Looks for the component on the template's own root before copying, so a template without it
    // leaves no stray node behind.
    const engine::Ref<FishingObject> root = original->root().GetComponent<FishingObject>();
    if (!root) return;
    engine::Node& view = engine::Instantiate(*original, self->node());
    view.transform().ResetLocalPose();
    // Stays hidden until InitFishing activates it.
    view.SetActive(false);
    self->fishingObject = view.GetComponent<FishingObject>();
    // Must follow the assignment above, because ShareView copies the reference as it stands at
    // that moment.
    self->ShareView();
  };
  AssetManager::Instance().LoadAsset(AssetType::Fishing, std::string(Template_Fishing), placed, false);
}

void FishingManager::ShareView() const {
  const engine::Ref<FishingObject> view = fishingObject;
  // Each entry is a function that looks at the view when asked, so the answers follow its current
  // state. They capture the view reference and not this manager, and each tests it before use.
  scene::SetFishingViewFacts({
      .camera = [view] { return view ? view->FishingCamera() : nullptr; },
      .shown = [view] { return view && view->node().activeInHierarchy(); },
      .inUse = [view] { return view && view->isActive(); },
      .castRange = [view]() -> std::optional<engine::Ray> {
        // No ray without a cast control; otherwise it starts at the current range position and
        // points along the control's forward axis.
        if (!view || !view->_CastCtrl) return std::nullopt;
        const Fishing::CastCtrl& cast = *view->_CastCtrl;
        return engine::Ray{cast.GetCurrentRangePosition(), cast.transform().forward()};
      },
      .catchPhoto = [view]() -> std::shared_ptr<engine::Texture> {
        return view && view->cameraX ? view->cameraX->GetPhoto() : nullptr;
      },
  });
}

void FishingManager::DestroyAvatarObject() {
  if (avatarObject) engine::Destroy(avatarObject);
  avatarObject = nullptr;
}

void FishingManager::InitFishing() {
  if (!fishingObject) return;
  FishingObject& root = *fishingObject;
  // Exists is asked first, so Instance is called only when there is a camera manager to tell.
  if (Game::CameraX::CameraManager::Exists()) {
    Game::CameraX::CameraManager::Instance().SetFishCamera(root.FishingCamera());
  }
  DestroyAvatarObject();
  // Activated before Init runs; DisposeFishing likewise hides the node before it calls Dispose.
  root.node().SetActive(true);
  root.Init();
}

void FishingManager::DisposeFishing() {
  if (fishingObject) {
    fishingObject->node().SetActive(false);
    fishingObject->Dispose();
    if (Game::CameraX::CameraManager::Exists()) Game::CameraX::CameraManager::Instance().SetFishCamera(nullptr);
  }
  // Outside the test above, so the avatar goes even when no view was ever placed.
  DestroyAvatarObject();
}

void FishingManager::PauseFishing() {
  WithView([](FishingObject& root) { root.Pause(); });
}

void FishingManager::ResumeFishing() {
  WithView([](FishingObject& root) { root.Resume(); });
}

void FishingManager::SetStatus(int status, int type) {
  // The number is cast as it comes, with no range check here, so callers must pass a value that
  // FISHING_STATUS has.
  WithView([=](FishingObject& root) { root.SetStatus(static_cast<FISHING_STATUS>(status), type); });
}

void FishingManager::SetAniType(int type) {
  WithView([=](FishingObject& root) { root.SetAniType(type); });
}

void FishingManager::SetCastSpeedFactor(float castSpeedFactor) {
  WithView([=](FishingObject& root) { root.castSpeedFactor = castSpeedFactor; });
}

void FishingManager::SetCastTime(float castTime) {
  WithView([=](FishingObject& root) { root.castTime = castTime; });
}

void FishingManager::SetCastPosition(engine::Vector3 position) {
  WithView([=](FishingObject& root) { root.castPosition = position; });
}

void FishingManager::SetCastCameraDistance(float distance) {
  WithView([=](FishingObject& root) { root.castCameraDistance = distance; });
}

float FishingManager::GetFishingStatusDuration(int status) const {
  return WithView(0.f,
                  [=](FishingObject& root) { return root.GetStatusDuration(static_cast<FISHING_STATUS>(status)); });
}

void FishingManager::SetFishingPosition(engine::Vector3 position) {
  WithView([=](FishingObject& root) { root.transform().SetPosition(position); });
}

void FishingManager::SetFishingForward(engine::Vector3 forward) {
  WithView([=](FishingObject& root) { root.transform().SetForward(forward); });
}

void FishingManager::SetFishingEulerAngles(engine::Vector3 eulerAngles) {
  WithView([=](FishingObject& root) { root.transform().SetEulerAngles(eulerAngles); });
}

engine::Vector3 FishingManager::GetFishingEulerAngles() const {
  return WithView(engine::Vector3{}, [](FishingObject& root) { return root.transform().eulerAngles(); });
}

namespace {

/// The clip at `index` of `list`, when there is one.
Fishing::Actions::Clip ClipAt(const Fishing::Actions::ClipList& list, int index) {
  // With three clips, 0 to 2 give a clip, while -1 and 3 give null, which the callers treat as
  // nothing to play.
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : nullptr;
}

}  // namespace

void FishingManager::PlayFightSound(int index) {
  WithView([=](FishingObject& root) {
    const auto& fight = root.actionFight;
    if (const auto clip = ClipAt(fight.FightAudioList, index); clip && fight.FightAudioPlayer) {
      FishingObject::PlaySound(fight.FightAudioPlayer, clip);
    }
  });
}

void FishingManager::PlayFightBGM(int index) {
  WithView([=](FishingObject& root) {
    const auto& fight = root.actionFight;
    if (const auto clip = ClipAt(fight.FightBGMList, index); clip && fight.FightBGMPlayer) {
      // Music starts through the camera part, so without one nothing plays; StopFightBGM stops the
      // player directly.
      if (root.cameraX) root.cameraX->PlayBGM(fight.FightBGMPlayer, clip);
    }
  });
}

void FishingManager::StopFightBGM() {
  WithView([](FishingObject& root) {
    if (root.actionFight.FightBGMPlayer) root.actionFight.FightBGMPlayer->Stop();
  });
}

void FishingManager::PlaySound(const Fishing::Actions::Source& player, const Fishing::Actions::Clip& sound) {
  // The view itself is not used: WithView only keeps the sound from playing without one. Capturing
  // by reference works because the call runs before WithView returns.
  WithView([&](FishingObject&) { FishingObject::PlaySound(player, sound); });
}

void FishingManager::PlayFX(const Fishing::Actions::Effect& effect, const engine::Ref<engine::Transform>& parent,
                            float time, engine::Vector3 localPos, engine::Vector3 localEuler,
                            engine::Vector3 localScale) {
  WithView([&](FishingObject&) { FishingObject::PlayFX(effect, parent, time, localPos, localEuler, localScale); });
}

void FishingManager::PlayEffectAudio(const std::string& audioName) {
  if (!fishingObject || audioName.empty() || audioName == "0") return;
  // The view is captured by reference handle and tested again in the callback, since it was only
  // known to exist when the load was asked for.
  const auto played = [root = fishingObject](Core::Asset::Asset& asset) {
    if (const auto clip = asset.Get<engine::AudioClip>(); clip && root) root->PlayEffectSound(clip);
  };
  AssetManager::Instance().LoadAsset(AssetType::Audio, audioName, played, false);
}

void FishingManager::SetBGMVolume(float volume) {
  // Stored even without a view, so BGMVolume gives back the last value set.
  _BGMVolume = volume;
  WithView([=](FishingObject& root) { root.SetBGMVolume(volume); });
}

void FishingManager::SetSFXVolume(float volume) {
  _SFXVolume = volume;
  WithView([=](FishingObject& root) { root.SetSFXVolume(volume); });
}

void FishingManager::AddLineFightFX(int index, const std::string& effectName, const std::string& soundName,
                                    engine::Callback<void(int)> callback, float time) {
  // The extra 0 is the shake, and it makes six arguments, which selects the other form instead of
  // calling this one again.
  AddLineFightFX(index, effectName, soundName, std::move(callback), 0, time);
}

void FishingManager::AddLineFightFX(int index, const std::string& effectName, const std::string& soundName,
                                    engine::Callback<void(int)> callback, float shake, float time) {
  if (!fishingObject) return;
  // Played before the effect name is looked at, so an empty effect name still gives the sound;
  // `callback` is then not passed on.
  PlayEffectAudio(soundName);
  if (effectName.empty()) return;
  // Copies what it needs, because the parameters are gone once this function returns.
  const auto sent = [root = fishingObject, index, callback, shake, time](Core::Asset::Asset& asset) {
    const auto original = asset.Get<engine::Template>();
    if (!original || !root) return;
    engine::Node& fx = engine::Instantiate(*original);
    fx.SetActive(true);
    // The copy gets its LineFightFX here, so the effect's template need not carry one.
    root->AddLineFightFX(index, fx.AddComponent<Fishing::Line::LineFightFX>(), callback, shake, time);
  };
  AssetManager::Instance().LoadAsset(AssetType::Effect, effectName, sent, false);
}
