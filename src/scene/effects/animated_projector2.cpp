/*
 * Steps through the cells of a texture sheet at a fixed rate, whatever the frame rate.
 */
#include "scene/effects/animated_projector2.h"

#include "engine/world/clock.h"

using namespace engine;

void AnimatedProjector2::OnCreate() {
  if (!_projector || !IsAlive(_projector->material)) return;
  // Both point to the copy, so the moving offset shows on this projector but not on others that
  // share the material.
  _material = _projector->material = std::make_shared<Material>(*_projector->material);
}

void AnimatedProjector2::OnUpdate() {
  if (!IsAlive(_material) || _fps <= 0 || _colCount <= 0 || _rowCount <= 0) return;
  _elapsedTime += Time().deltaTime();
  const float step = 1 / static_cast<float>(_fps);
  const int frames = Truncate(_elapsedTime / step);
  if (frames == 0) return;
  // Keeps the part of a step not yet used: at 10 fps, 0.25 s gives 2 frames and leaves about 0.05
  // s. The maximum stops rounding from making it negative.
  _elapsedTime = std::max(_elapsedTime - step * static_cast<float>(frames), 0.f);
  // Multiplied in 64 bits, so large counts cannot overflow.
  _currIndex = (_currIndex + frames) % (std::int64_t{_rowCount} * _colCount);

  const Vector2 sheet = _maxOffset - _minOffset;
  const Vector2 cellSize{sheet.x / static_cast<float>(_colCount), sheet.y / static_cast<float>(_rowCount)};
  // In a 4 by 4 sheet, index 5 is column 1 and row 2 from the bottom, so the default offsets give
  // (0.25, 0.5).
  const Vector2 cell{static_cast<float>(_currIndex % _colCount),
                     static_cast<float>(_rowCount - 1 - _currIndex / _colCount)};
  _material->SetTextureOffset(_propertyName, _minOffset + Scale(cellSize, cell));
}
