#pragma once

#include <string>
#include <string_view>

#include "characters/controller.h"
#include "engine/render/renderer.h"

namespace Core::CharacterX {

/// A slot for one renderer of an avatar. It changes that renderer's own copy of its material, and keeps its four
/// switches from one renderer to the next. An effect's keyword is on while its switch is on and it has a texture.
class Render : public engine::Object, public IDispose {
 public:
  static constexpr std::string_view PROPERTY_FINAL_COLOR = "_FinalColor";
  static constexpr std::string_view PROPERTY_STAMP = "_StampMap";
  static constexpr std::string_view PROPERTY_FLOW = "_FlowMap";
  static constexpr std::string_view PROPERTY_CUBE = "_CubeMap";
  static constexpr std::string_view KEYWORD_STAMP = "_STAMPMAP";
  static constexpr std::string_view KEYWORD_FLOW = "_FLOWMAP";
  static constexpr std::string_view KEYWORD_CUBE = "_CUBEMAP";

  const Ref<engine::Renderer>& Renderer() const { return renderer; }
  bool ShadowEnable() const { return shadowEnable; }
  bool IsStamp() const { return isStamp; }
  bool IsFlow() const { return isFlow; }
  bool IsCube() const { return isCube; }
  // What was last applied by name. Asking for the same again does nothing; a new material forgets the textures.
  const MaybeText& MaterialName() const { return materialName; }
  const MaybeText& StampTextureName() const { return stampTextureName; }
  const MaybeText& FlowTextureName() const { return flowTextureName; }

  /// Gives it the slot's shadow setting.
  void SetRenderer(const Ref<engine::Renderer>& value);
  void ClearRenderer();
  void Dispose() override { ClearRenderer(); }

  void SetEnable(bool enable);
  /// Also swaps the shader for its "_SC" variant, or back. Only such a swap brings the three keywords up to date.
  void SetShadowEnable(bool enable);
  /// It is not kept for another material or renderer.
  void SetFinalColor(Color color);
  void SetStampEnable(bool enable) { ApplyKeyword(isStamp = enable, KEYWORD_STAMP, PROPERTY_STAMP); }
  void SetFlowEnable(bool enable) { ApplyKeyword(isFlow = enable, KEYWORD_FLOW, PROPERTY_FLOW); }
  void SetCubeEnable(bool enable) { ApplyKeyword(isCube = enable, KEYWORD_CUBE, PROPERTY_CUBE); }

  // A failure is an error line and changes nothing. A material that lacks the property is left alone.
  void SetMaterial(const MaybeText& name);
  void SetStampTexture(const MaybeText& name);
  void SetFlowTexture(const MaybeText& name);
  void SetMaterialTexture(const MaybeText& name, bool enable, const std::string& keyword, const std::string& property);

 private:
  struct TextureUse {
    bool enable;
    std::string keyword, property;
    bool recorded;
  };

  /// Empty without a renderer or a material.
  std::shared_ptr<engine::Material> OwnMaterial() const;
  void ApplyKeyword(bool enable, std::string_view keyword, std::string_view property) const;
  void MatchShaderToShadow();
  void RequestTexture(const MaybeText& name, TextureUse use);
  void ApplyTexture(const std::string& name, std::shared_ptr<engine::Texture> texture, const TextureUse& use);
  // Each says whether to go on, after an error line if not.
  bool MayRequest(std::string_view kind, const MaybeText& name) const;
  bool MayApply(std::string_view kind, const std::string& name, bool loaded) const;

  Ref<engine::Renderer> renderer;
  bool shadowEnable = false;
  bool isStamp = true;
  bool isFlow = true;
  bool isCube = false;
  MaybeText materialName, stampTextureName, flowTextureName;
};

}  // namespace Core::CharacterX
