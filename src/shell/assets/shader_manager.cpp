/*
 * Keeps the bundle's shaders by name and makes materials from them on demand. InitShaders fills
 * the index through a load callback; GetMaterial then goes through GetShader.
 */
#include "shell/assets/shader_manager.h"

#include "engine/core/log.h"
#include "shell/assets/asset_manager.h"

namespace Core::ShaderX {

void ShaderManager::InitShaders() {
  using namespace Core::Asset;
  const auto index = [self = engine::Ref(this)](Core::Asset::Asset& bundle) {
    for (const auto& shader : bundle.GetAssets().value_or(Resources())) {
      self->_ShaderDict[shader->name] = std::dynamic_pointer_cast<engine::Shader>(shader);
    }
  };
  // Must precede the load, whose callback may already have filled the index when LoadAsset
  // returns.
  _ShaderDict.clear();
  AssetManager::Instance().LoadAsset(AssetType::Shader, std::string(AssetURL::SHADER_ASSET_NAME), index, false);
  _materialDict.clear();
  engine::LogInfo("InitShaders");
}

std::shared_ptr<engine::Shader> ShaderManager::GetShader(const std::string& name) const {
  const auto* bundled = _ShaderDict.Find(name);
  return bundled ? *bundled : engine::Shader::Find(name);
}

std::shared_ptr<engine::Material> ShaderManager::GetMaterial(const std::string& shaderName) {
  if (const auto* made = _materialDict.Find(shaderName)) return *made;
  const auto shader = GetShader(shaderName);
  // A missing shader is not remembered, so a later call looks it up again.
  return shader ? _materialDict.Add(shaderName, std::make_shared<engine::Material>(shader)) : nullptr;
}

}  // namespace Core::ShaderX
