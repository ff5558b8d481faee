/*
 * Applies looks to one renderer: shadows, colour, material and textures. Materials and textures
 * are requested by name, checked once before the load and again in its callback, since the
 * renderer may have gone in between. The names last applied are kept so that a repeated request
 * can be skipped, and the shader is kept in step with the shadow choice.
 */
#include "characters/slots/render.h"

#include <fmt/core.h>

#include "characters/avatar/character_util.h"
#include "engine/core/log.h"
#include "shell/assets/shader_manager.h"

namespace Core::CharacterX {
namespace {

constexpr std::string_view kShadowSuffix = "_SC";

// Gives false so that a check can log its problem and fail in one expression.
bool Refuse(std::string_view kind, std::string_view problem) {
  engine::LogError(fmt::format("Set {} Error: {}", kind, problem));
  return false;
}

}  // namespace

void Render::SetRenderer(const Ref<engine::Renderer>& value) {
  renderer = value;
  SetShadowEnable(shadowEnable);
}

void Render::ClearRenderer() {
  renderer = nullptr;
  // With the names kept, asking for the same material on the next renderer would look needless and
  // be skipped.
  materialName = stampTextureName = flowTextureName = std::nullopt;
}

void Render::SetEnable(bool enable) {
  if (renderer) renderer->SetEnabled(enable);
}

void Render::SetShadowEnable(bool enable) {
  shadowEnable = enable;
  if (!renderer) return;
  renderer->castShadows = renderer->receiveShadows = enable;
  MatchShaderToShadow();
}

void Render::SetFinalColor(Color color) {
  const auto material = OwnMaterial();
  if (material && material->HasProperty(PROPERTY_FINAL_COLOR)) material->SetColor(PROPERTY_FINAL_COLOR, color);
}

void Render::SetMaterial(const MaybeText& name) {
  // MayRequest comes first because it rules out an absent name, which is dereferenced below.
  if (!MayRequest("Material", name) || name == materialName) return;
  // `kept` holds this object until the callback has run, as the callback uses `this`.
  CharacterUtil::LoadMaterial(*name, [this, kept = Share(*this), name = *name](auto material) {
    if (!MayApply("Material", name, material != nullptr)) return;
    materialName = name;
    // The textures belonged to the old material, so their names no longer hold for the new one.
    stampTextureName = flowTextureName = std::nullopt;
    renderer->SetSharedMaterial(std::move(material));
    MatchShaderToShadow();
  });
}

void Render::SetStampTexture(const MaybeText& name) {
  if (name == stampTextureName) return;
  RequestTexture(name, {isStamp, std::string(KEYWORD_STAMP), std::string(PROPERTY_STAMP), true});
}

void Render::SetFlowTexture(const MaybeText& name) {
  if (name == flowTextureName) return;
  RequestTexture(name, {isFlow, std::string(KEYWORD_FLOW), std::string(PROPERTY_FLOW), true});
}

void Render::SetMaterialTexture(const MaybeText& name, bool enable, const std::string& keyword,
                                const std::string& property) {
  RequestTexture(name, {enable, keyword, property, false});
}

std::shared_ptr<engine::Material> Render::OwnMaterial() const {
  // A renderer's material() is its own copy, so it is asked for only when there is a live shared
  // material to start from.
  return renderer && engine::IsAlive(renderer->sharedMaterial()) ? renderer->material() : nullptr;
}

void Render::ApplyKeyword(bool enable, std::string_view keyword, std::string_view property) const {
  if (const auto material = OwnMaterial()) {
    // The keyword goes on only if the material has the property and a texture in it; in any other
    // case it is turned off.
    material->keywords.Set(keyword, enable && material->HasProperty(property) && material->GetTexture(property));
  }
}

void Render::MatchShaderToShadow() {
  // Looking at the shared material spares a renderer that is already right a copy of its own.
  const auto shared = renderer->sharedMaterial();
  if (!engine::IsAlive(shared) || !shared->shader) return;
  const std::string& name = shared->shader->name;
  // The suffix tells which variant is in use. With shadows on, "Hero" becomes "Hero_SC"; with
  // shadows off, "Hero_SC" loses its last three characters. A name that already fits ends the
  // method here.
  if (name.ends_with(kShadowSuffix) == shadowEnable) return;

  auto variant = ShaderX::ShaderManager::Instance().GetShader(
      shadowEnable ? name + std::string(kShadowSuffix) : name.substr(0, name.size() - kShadowSuffix.size()));
  // Without such a variant the present shader stays.
  if (!variant) return;
  renderer->material()->shader = std::move(variant);
  SetStampEnable(isStamp);
  SetFlowEnable(isFlow);
  SetCubeEnable(isCube);
}

void Render::RequestTexture(const MaybeText& name, TextureUse use) {
  if (!MayRequest("Texture", name)) return;
  CharacterUtil::LoadTexture(*name, [this, kept = Share(*this), name = *name, use = std::move(use)](auto texture) {
    if (MayApply("Texture", name, texture != nullptr)) ApplyTexture(name, std::move(texture), use);
  });
}

void Render::ApplyTexture(const std::string& name, std::shared_ptr<engine::Texture> texture, const TextureUse& use) {
  const auto material = OwnMaterial();
  if (!material || !material->HasProperty(use.property)) return;
  material->SetTexture(use.property, std::move(texture));
  ApplyKeyword(use.enable, use.keyword, use.property);

  // A name that is no longer true must not make a later request for it look needless.
  const MaybeText record = use.recorded ? MaybeText(name) : std::nullopt;
  // Both records are checked by property, because SetMaterialTexture can write to the stamp or
  // flow property too.
  if (use.property == PROPERTY_STAMP) stampTextureName = record;
  if (use.property == PROPERTY_FLOW) flowTextureName = record;
}

bool Render::MayRequest(std::string_view kind, const MaybeText& name) const {
  if (engine::IsAbsentOrEmpty(name)) return Refuse(kind, fmt::format("{} Name is Null or Empty", kind));
  return renderer || Refuse(kind, "Renderer is Null");
}

bool Render::MayApply(std::string_view kind, const std::string& name, bool loaded) const {
  if (!loaded) return Refuse(kind, fmt::format("{} is Null ({})", kind, name));
  return renderer || Refuse(kind, "Renderer has been destroy");
}

}  // namespace Core::CharacterX
