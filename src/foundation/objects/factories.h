#pragma once

#include "engine/render/material.h"
#include "foundation/objects/object_factory.h"

namespace GameCore::FactoryExt {

class SceneObjectFactory final : public ObjectFactoryOf<engine::Node> {
 public:
  /// The arguments, all optional, are the node's name and then the type names of its components. Anything else
  /// throws a CastError, and nothing is made.
  engine::Ref<engine::Node> CreateTyped(engine::Arguments args) override;
  void DestroyTyped(const engine::Ref<engine::Node>& object) override { engine::Destroy(object); }
};

class MaterialFactory final : public ObjectFactoryOf<engine::Material> {
 public:
  /// The one argument is a material to copy or a shader to use.
  std::shared_ptr<engine::Material> CreateTyped(engine::Arguments args) override;
  void DestroyTyped(const std::shared_ptr<engine::Material>& material) override { engine::Destroy(material); }
};

}  // namespace GameCore::FactoryExt
