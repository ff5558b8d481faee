#pragma once

#include <memory>
#include <string>

#include "engine/render/projector.h"

/// Leafs through a sheet of pictures by moving a texture's offset: left to right, and the rows from the top down.
/// It does nothing unless the rate and both counts are above 0.
class AnimatedProjector2 : public engine::Component {
 public:
  int _fps = 60;
  /// With a `_projector`, a private copy of that one's material takes its place.
  std::shared_ptr<engine::Material> _material;
  std::string _propertyName;
  int _colCount = 4;
  int _rowCount = 4;
  engine::Vector2 _minOffset;
  engine::Vector2 _maxOffset = engine::Vector2::One();
  engine::Ref<engine::Projector> _projector;

  void SetMaterial(std::shared_ptr<engine::Material> material) { _material = std::move(material); }
  void SetPropertyName(std::string name) { _propertyName = std::move(name); }

 private:
  void OnCreate() override;
  void OnUpdate() override;

  std::int64_t _currIndex = 0;
  float _elapsedTime = 0;
};
