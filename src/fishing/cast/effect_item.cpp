/*
 * A first play without a root or a live asset keeps nothing, so a later play tries again; stopping
 * before the first play does nothing.
 */
#include "fishing/cast/effect_item.h"

namespace Fishing {

void EffectItem::PlayEffect() {
  if (!_Effect) {
    if (!_Root || !engine::IsAlive(_Asset)) return;
    engine::Node& effect = engine::Instantiate(*_Asset, &_Root->node());
    effect.transform().ResetLocalPose();
    effect.SetLayerRecursively(_Root->node().layer());
    _Effect = effect;
  }
  _Effect->SetActive(true);
}

void EffectItem::StopEffect() {
  if (_Effect) _Effect->SetActive(false);
}

}  // namespace Fishing
