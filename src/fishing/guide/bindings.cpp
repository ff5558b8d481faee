/*
 * Exposes the fight guide to the scripts: they drive it through the manager, while the two
 * components publish only what is set up on them or called by name.
 */
#include "fishing/bindings.h"

#include "engine/core/describe.h"
#include "fishing/guide/fishing_fight_guide_event.h"
#include "fishing/guide/fishing_fight_guide_manager.h"

namespace Fishing {

void RegisterGuideTypes(engine::Types& types) {
  using namespace Guide;
  // These calls may come before the guide has loaded; "GetRT" then gives an empty result.
  types.Singleton<FishingFightGuideManager>("FishingFightGuideManager")
      .StaticProperty("ASSET_NAME", [] { return FishingFightGuideManager::ASSET_NAME; })
      .Method("InitGuide", &FishingFightGuideManager::InitGuide)
      .Method("DisposeGuide", &FishingFightGuideManager::DisposeGuide)
      .Method("SetGuideAnimation", &FishingFightGuideManager::SetGuideAnimation)
      .Method("GetRT", &FishingFightGuideManager::GetRT);
  // Data only: showing, disposing and playing go through the manager.
  types.Component<FishingFightGuide>("Fishing.Guide.FishingFightGuide")
      .Field("_Animator", &FishingFightGuide::_Animator)
      .Field("_Camera", &FishingFightGuide::_Camera)
      .Field("rt_width", &FishingFightGuide::rt_width)
      .Field("rt_height", &FishingFightGuide::rt_height)
      .Field("rt_depth", &FishingFightGuide::rt_depth)
      .Field("rt_Format", &FishingFightGuide::rt_Format);
  // Animation events find these handlers by name, so the strings must match the events in the
  // guide animation.
  types.Component<FishingFightGuideEvent>("Fishing.Guide.FishingFightGuideEvent")
      .Field("_FishAnimator", &FishingFightGuideEvent::_FishAnimator)
      .Handler("FishSwim", &FishingFightGuideEvent::FishSwim)
      .Handler("FishJump", &FishingFightGuideEvent::FishJump)
      .Handler("FishIdle", &FishingFightGuideEvent::FishIdle);
}

}  // namespace Fishing
