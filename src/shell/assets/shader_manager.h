#pragma once

#include <memory>
#include <string>

#include "engine/core/ordered_map.h"
#include "engine/render/material.h"
#include "foundation/singleton/singleton_component.h"

namespace Core::ShaderX {

/// The shaders of the shader bundle by name, and one shared material for each.
class ShaderManager : public Utils::Singleton::SingletonComponent<ShaderManager> {
 public:
  /// Indexes the shader bundle, which must have been loaded through the queue, and forgets the materials made so far.
  void InitShaders();
  /// The bundle's, or else a built-in one. Empty when there is neither.
  std::shared_ptr<engine::Shader> GetShader(const std::string& name) const;
  /// Every caller gets the same material. Empty when there is no such shader.
  std::shared_ptr<engine::Material> GetMaterial(const std::string& shaderName);

  engine::OrderedMap<std::string, std::shared_ptr<engine::Shader>> _ShaderDict;
  engine::OrderedMap<std::string, std::shared_ptr<engine::Material>> _materialDict;
};

}  // namespace Core::ShaderX
