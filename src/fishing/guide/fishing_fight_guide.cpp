/*
 * Ties a camera to a texture that is made on demand and dropped on dispose.
 */
#include "fishing/guide/fishing_fight_guide.h"

#include <utility>

namespace Fishing::Guide {

void FishingFightGuide::InitGuide() {
  if (_Camera) _Camera->targetTexture = GetRT();
}

void FishingFightGuide::DisposeGuide() {
  // The camera lets go first, so it never targets a destroyed texture. Emptying `_RT` makes a
  // second dispose harmless.
  if (_Camera) _Camera->targetTexture = nullptr;
  if (const auto texture = std::exchange(_RT, nullptr)) texture->Destroy();
}

const std::shared_ptr<engine::RenderTexture>& FishingFightGuide::GetRT() {
  if (!_RT) {
    // Size and format are read only here; later changes wait for the next texture.
    _RT = std::make_shared<engine::RenderTexture>(rt_width, rt_height, rt_depth, rt_Format);
    _RT->name = "_FishingFightGuide_RT";
    _RT->wrap = engine::TextureWrap::Clamp;
    _RT->filter = engine::TextureFilter::Bilinear;
  }
  return _RT;
}

void FishingFightGuide::PlayGuideAnimation(const std::string& name) {
  if (_Animator) _Animator->Play(name);
}

}  // namespace Fishing::Guide
