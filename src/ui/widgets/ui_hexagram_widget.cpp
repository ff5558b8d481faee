/*
 * Turns six values into a filled hexagon. SetPropList computes the target corners, OnUpdate grows
 * the current corners towards them, and BuildMesh draws the current ones as a fan. A change to the
 * corners has to be followed by SetVerticesDirty to become visible.
 */
#include "ui/widgets/ui_hexagram_widget.h"

#include "engine/world/clock.h"
#include "foundation/logging/game_log_manager.h"

using namespace engine;

void UIHexagramWidget::SetPropList(const std::vector<float>& values, bool withAnimation) {
  if (_maxPropVector.empty()) {
    // The sine of 60 degrees, which together with 0.5 gives an axis of length 1.
    constexpr float kSide = 0.8660254f;
    _maxPropVector = {{0, 1}, {kSide, 0.5f}, {kSide, -0.5f}, {0, -1}, {-kSide, -0.5f}, {-kSide, 0.5f}};
  }
  if (values.size() < MAX_PROP_COUNT) {
    GameLogManager::Instance().LogFormat("TQ", Color::Yellow(), "必须提供6个属性");
    return;
  }
  const Rect area = PixelAdjustedRect();
  const Vector2 half{area.width * 0.5f, area.height * 0.5f};
  for (int i = 0; i < MAX_PROP_COUNT; ++i) {
    const Vector2 axis = _maxPropVector[i];
    // In a 200 by 100 rectangle at scale 1, a value of 0.5 on axis 1 gives (43.3, 12.5).
    _propList[i] = Vector2{half.x * axis.x, half.y * axis.y} * (values[i] * _widgetScale);
  }
  if (withAnimation) {
    PlayAnimation();
  } else {
    _currentList = _propList;
  }
  SetVerticesDirty();
}

void UIHexagramWidget::PlayAnimation() {
  _isAnimation = true;
  _startTime = Time().time();
}

void UIHexagramWidget::OnUpdate() {
  if (!_isAnimation) return;
  const float t = Time().time() - _startTime;
  if (t < ANIMATION_TIME) {
    for (int i = 0; i < MAX_PROP_COUNT; ++i) _currentList[i] = _propList[i] * (t / ANIMATION_TIME);
  } else {
    _currentList = _propList;
    _isAnimation = false;
  }
  SetVerticesDirty();
}

void UIHexagramWidget::BuildMesh(UiMesh& mesh) {
  const Color32 color = Color32::From(this->color());
  mesh.Clear();
  constexpr Vector2 kCornerUvs[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {1, 0}};
  mesh.AddVertex({0, 0}, color, {0.5f, 0.5f});
  for (int i = 0; i < MAX_PROP_COUNT; ++i) mesh.AddVertex(_currentList[i], color, kCornerUvs[i]);
  // For i = 6 the last index is 6 % 6 + 1 = 1, which closes the fan.
  for (int i = 1; i <= MAX_PROP_COUNT; ++i) mesh.AddTriangle(0, i, i % MAX_PROP_COUNT + 1);
}
