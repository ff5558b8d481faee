/*
 * Stores a material's values in short lists by key, one list each for vectors, matrices and
 * textures. Floats and colours share the vectors' list, so a colour can be read back as a vector.
 * Setters add a missing entry; getters leave the lists alone and fall back on defaults.
 */
#include "engine/render/material.h"

#include <algorithm>

#include "engine/core/ref.h"
#include "engine/render/shader_source.h"

namespace engine {
namespace {

// Gives null for an unknown key. The pointer is good only until an entry is added, which may move
// the list.
template <class Entries>
auto* Find(Entries& entries, ShaderKey key) {
  const auto found = std::ranges::find_if(entries, [key](const auto& entry) { return entry.key == key; });
  return found == entries.end() ? nullptr : &found->value;
}

template <class Entries>
auto& FindOrAdd(Entries& entries, ShaderKey key) {
  if (auto* value = Find(entries, key)) return *value;
  // The new value has its type's defaults, so a texture slot made by setting only an offset still
  // has a scale of one.
  entries.push_back({key, {}});
  return entries.back().value;
}

}  // namespace

bool Keywords::Has(ShaderKey keyword) const { return std::ranges::find(on_, keyword) != on_.end(); }

void Keywords::Set(ShaderKey keyword, bool on) {
  // Removed first, so that a keyword switched on twice is held once and one Set can switch it off.
  std::erase(on_, keyword);
  if (on) on_.push_back(keyword);
}

Material::Material(std::shared_ptr<Shader> shader) : shader(std::move(shader)) {
  // Plain `shader` would be the parameter, which has been moved from.
  if (this->shader) name = this->shader->name;
}

bool Material::HasProperty(ShaderKey property) const { return IsAlive(shader) && shader->HasProperty(property); }

int Material::passCount() const { return IsAlive(shader) ? shader->passCount() : 0; }

int Material::queue() const { return queue_ >= 0 ? queue_ : shader ? shader->queue() : DrawOrder::kOpaque; }

Vector4 Material::GetVector(ShaderKey property) const {
  if (const Vector4* value = Find(vectors_, property)) return *value;
  const ShaderProperty* declared = shader ? shader->source().FindProperty(property) : nullptr;
  return declared ? declared->initial : Vector4{};
}

Color Material::GetColor(ShaderKey property) const {
  const auto [r, g, b, a] = GetVector(property);
  return {r, g, b, a};
}

Matrix4 Material::GetMatrix(ShaderKey property) const {
  const Matrix4* value = Find(matrices_, property);
  return value ? *value : Matrix4::Identity();
}

void Material::SetVector(ShaderKey property, Vector4 value) { FindOrAdd(vectors_, property) = value; }

void Material::SetMatrix(ShaderKey property, const Matrix4& value) { FindOrAdd(matrices_, property) = value; }

// A destroyed texture stays in its slot, so the scale and offset remain readable.
std::shared_ptr<Texture> Material::GetTexture(ShaderKey property) const {
  const TextureSlot* slot = Find(textures_, property);
  return slot && IsAlive(slot->texture) ? slot->texture : nullptr;
}

Vector2 Material::GetTextureScale(ShaderKey property) const {
  const TextureSlot* slot = Find(textures_, property);
  return slot ? slot->scale : Vector2::One();
}

Vector2 Material::GetTextureOffset(ShaderKey property) const {
  const TextureSlot* slot = Find(textures_, property);
  return slot ? slot->offset : Vector2::Zero();
}

void Material::SetTexture(ShaderKey property, std::shared_ptr<Texture> texture) {
  FindOrAdd(textures_, property).texture = std::move(texture);
}

void Material::SetTextureScale(ShaderKey property, Vector2 scale) { FindOrAdd(textures_, property).scale = scale; }

void Material::SetTextureOffset(ShaderKey property, Vector2 offset) { FindOrAdd(textures_, property).offset = offset; }

// Releases the textures, and drops their scales and offsets with them. Vectors and matrices stay.
void Material::OnDestroy() { textures_.clear(); }

}  // namespace engine
