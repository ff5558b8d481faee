#pragma once

#include "engine/core/callback.h"
#include "engine/world/component.h"
#include "engine/world/ui_rect.h"

namespace engine {
class Image;
class Text;
class UiEvent;
}  // namespace engine

/// A range slider: two thumbs on one track, with the fill between them. Values move smoothly, or in steps from the
/// pressed thumb's value, and each change of the low or the high value goes to its script function. Either thumb
/// may be the lower one; the values stay ordered.
class BiSlider : public engine::Component {
 public:
  using ChangeFunc = engine::Callback<void(float)>;

  engine::Ref<engine::UiRect> thumb1, thumb2;
  engine::Ref<engine::Image> fill, background;
  engine::Ref<engine::Text> minText, maxText;
  float _min = 0, _max = 1, _step = 0;
  float _small = 0, _big = 0;
  ChangeFunc _smallChangeFunc, _bigChangeFunc;
  engine::Ref<engine::UiRect> _rt;
  float _width = 0;
  bool _isPress = false, _isPressThumb1 = false, _isPressThumb2 = false;
  float _range = 1;
  float _cachVarValue = 0, _cachFixValue = 0;
  float _curVarValue = 0;
  float _startPressPosX = 0;

  /// Places the thumbs and the fill; calls no script function.
  void Init(float min, float max, float step, float small, float big, const ChangeFunc& smallChangeFunc,
            const ChangeFunc& bigChangeFunc);
  float Small() const { return _small; }
  float Big() const { return _big; }
  // Without a script call.
  void SetSmall(float value);
  void SetBig(float value);

  /// Where a value lies on the track.
  float ValueToX(float value) const;

 private:
  void OnCreate() override;

  engine::UiRect& Lower() const;
  engine::UiRect& Upper() const;
  float Limit(float value) const;
  /// Stores the low or the high value, and moves its thumb and text.
  void SetEnd(float& stored, engine::UiRect& (BiSlider::*thumb)() const, const engine::Ref<engine::Text>& text,
              float value);
  void UpdateFill() const;
  void UpdateValues(float low, float high);

  void OnPress(int thumb);
  void OnRelease(int thumb);
  void OnDrag(int thumb, const engine::UiEvent* event);
};
