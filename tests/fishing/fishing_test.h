#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "fishing/camera/camera_object.h"
#include "fishing/cast/cast_ctrl.h"
#include "fishing/cast/input_ctrl.h"
#include "fishing/facade/fishing_manager.h"
#include "fishing/fish/fish_object.h"
#include "fishing/floats/floats_object.h"
#include "fishing/line/box_object.h"
#include "fishing/line/line_object.h"
#include "fishing/rod/rod_object.h"
#include "fishing/skills/buff_ctrl.h"
#include "fishing/skills/skill_ctrl.h"
#include "support/shell_test.h"

namespace testing_support {

using Core::Asset::AssetType;
using engine::AudioSource;
using engine::Node;
using engine::Ref;
using engine::Vector3;
using Fishing::FishingObject;
using Fishing::States::FISHING_STATUS;

/// The fishing manager with a view loaded from `ViewJson` (or a test's own template) and initialised. Frames are a
/// quarter of a second, so that the records' times fall on whole frames.
class FishingTest : public ShellTest {
 protected:
  static constexpr float kQuarter = 0.25f;

  /// A root with its content pivot and one audio source per sound the actions play.
  static std::string ViewJson() {
    return R"({"components": [{"type": "Fishing.FishingObject", "_Root": "Content",
        "actionCast": {"castAniTime": 1, "rodCastResultPlayer": "Sounds/Result", "sprayFXSoundPlayer": "Sounds/Spray",
                       "rodCastResultTime": 0.5, "sprayFXTime": 1},
        "actionFailure": {"FailureSFXPlayer": "Sounds/Failure"},
        "actionSuccess": {"T_SlowBeginTime": 0.5, "T_SlowValue": 0.25, "T_RoleSFXPlayer": "Sounds/Role",
                          "N_RoleSFXPlayer": "Sounds/Role", "T_RoleSFXBeginTime": 0.25, "N_RoleSFXBeginTime": 0.25}}],
      "children": [{"name": "Content"},
                   {"name": "Sounds", "children": [
                     {"name": "Result", "components": [{"type": "AudioSource", "playOnLoad": false}]},
                     {"name": "Spray", "components": [{"type": "AudioSource", "playOnLoad": false}]},
                     {"name": "Failure", "components": [{"type": "AudioSource", "playOnLoad": false}]},
                     {"name": "Role", "components": [{"type": "AudioSource", "playOnLoad": false}]}]}]})";
  }

  /// Loads `json` as the view's template and initialises the view, as start-up and the scripts do.
  void OpenView(const std::string& json = ViewJson()) {
    AddTemplate(AssetType::Fishing, "Fishing", json);
    FishingManager::Init();
    manager().InitBasic();
    manager().InitFishing();
  }

  static FishingManager& manager() { return FishingManager::Instance(); }
  static FishingObject& root() { return *manager().fishingObject; }

  std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
    return Load(AssetType::Audio, name).Get<engine::AudioClip>();
  }

  AudioSource& Source(const std::string& name) const {
    return *root().node().transform().Find("Sounds/" + name)->node().GetComponent<AudioSource>();
  }

  void Quarters(int count) { Step(count, kQuarter); }
};

}  // namespace testing_support
