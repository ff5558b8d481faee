#pragma once

#include "engine/core/callback.h"
#include "engine/core/context.h"
#include "engine/world/component.h"
#include "engine/world/ui_rect.h"

namespace engine {
class Image;
class Text;
class UiEvent;
}  // namespace engine

/// The free points that all point-allocation bars share, and each bar's extra allowance by its place among the
/// bars (the position of its parent among its siblings).
struct MMSCommonData {
  float com_latent = 0;
  float pv = 0, lv = 0, mv = 0, tv = 0, rv = 0;

  static MMSCommonData& Instance() { return engine::State<MMSCommonData>(); }
};

/// A point-allocation bar for one attribute: fixed points, points added earlier, and the points being added now,
/// which the plus and minus buttons (held down, they repeat) and the thumb change within the shared pool.
class MultiMapSlider : public engine::Component {
 public:
  /// Gets the widget's node, the free points and the points being added.
  using ChangeFunc = engine::Callback<void(engine::Node&, float, int)>;

  engine::Ref<engine::UiRect> minus, plus, slip;
  engine::Ref<engine::Image> fill1, fill2, fill3, background;
  engine::Ref<engine::Text> nowText, nowText1;
  float _fixedAttribute = 0, _addedAttribute = 0, _addingAttribute = 0;
  float _canUsePoint = 0, _maxAttribute = 1;
  ChangeFunc _valueChangeCall;
  float _min = 0, _max = 0, _step = 0, _range = 0, _cachVarValue = 0, _curVarValue = 0;
  engine::Ref<engine::UiRect> _rt;
  float _width = 0;
  bool _isPress = false, _isPressThumb1 = false;
  float _startPressPosX = 0;

  /// `step` is not used: the thumb always moves smoothly.
  void Init(float fixedAttribute, float addedAttribute, float canUsePoint, float maxAttribute, float step,
            const ChangeFunc& valueChangeFunc);

  /// One press of plus (+1) or minus (-1).
  void Change(int d);

 private:
  void OnCreate() override;

  float XOf(float points) const { return points / _maxAttribute * _width; }
  float thumbWidth() const;
  void SetThumbX(float x) const;
  float Settled() const { return _fixedAttribute + _addedAttribute; }
  /// The pool's limit on what one bar may add.
  void LimitToPool();
  void UpdateFill();
  void UpdateTexts() const;

  void OnPress();
  void OnDrag(const engine::UiEvent* event);
};
