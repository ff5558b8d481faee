/*
 * Turns resource files into textures, shaders, sprites and materials, and registers a loader for
 * each file suffix. Sprites and materials are JSON that refers to other resources, which are read
 * through the same DataReader. A material's shader decides how each of its properties is read.
 */
#include "engine/render/loaders.h"

#include "engine/assets/loaders.h"
#include "engine/core/data.h"
#include "engine/render/material.h"
#include "engine/render/shader_source.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

std::shared_ptr<Resource> LoadPicture(const ResourceFile& file) { return Texture2D::Decode(file.bytes, true); }

std::shared_ptr<Resource> LoadShader(const ResourceFile& file) { return std::make_shared<Shader>(file.bytes); }

std::shared_ptr<Resource> LoadSprite(const ResourceFile& file) {
  std::shared_ptr<Sprite> sprite;
  file.ReadJson([&](const DataReader& data) {
    data.AllowOnly({"texture", "rect", "pivot", "border", "pixelsPerUnit"});
    // The texture is read as a sprite, which supplies both the texture and the default rectangle.
    const auto whole = Read<std::shared_ptr<Sprite>>(data["texture"]);
    if (!whole) data.Fail("a sprite needs a texture");
    sprite = std::make_shared<Sprite>(whole->texture, data.Has("rect") ? Read<Rect>(data["rect"]) : whole->rect);
    if (data.Has("pivot")) sprite->pivot = Read<Vector2>(data["pivot"]);
    if (data.Has("border")) sprite->border = Read<Vector4>(data["border"]);
    if (data.Has("pixelsPerUnit")) sprite->pixelsPerUnit = Read<float>(data["pixelsPerUnit"]);
  });
  return sprite;
}

std::shared_ptr<Shader> ReadShader(const DataReader& data) {
  // Text that ends in ".glsl" names a shader file, and other text a built-in shader.
  if (data.Text().ends_with(".glsl")) return Read<std::shared_ptr<Shader>>(data);
  std::shared_ptr<Shader> shader = Shader::Find(data.Text());
  if (!shader) data.Fail("there is no built-in shader of that name");
  return shader;
}

void ReadTexture(const DataReader& data, ShaderKey key, Material& material) {
  // The short form sets the texture alone; the object form below can place it too.
  if (data.isNull() || data.isText()) return material.SetTexture(key, Read<std::shared_ptr<Texture>>(data));
  data.AllowOnly({"texture", "scale", "offset", "wrap"});
  const auto texture = data.Has("texture") ? Read<std::shared_ptr<Texture>>(data["texture"]) : nullptr;
  material.SetTexture(key, texture);
  if (data.Has("scale")) material.SetTextureScale(key, Read<Vector2>(data["scale"]));
  if (data.Has("offset")) material.SetTextureOffset(key, Read<Vector2>(data["offset"]));
  // Wrap is a setting of the texture itself, not of this material, so it shows wherever else that
  // texture is used.
  if (data.Has("wrap") && texture) texture->wrap = Read<TextureWrap>(data["wrap"]);
}

// The JSON does not say what type a value has, so the shader's declaration picks the reader. The
// material must have its shader by now.
void ReadProperty(const DataReader& data, ShaderKey key, Material& material) {
  const ShaderProperty* property = material.shader->source().FindProperty(key);
  if (!property) data.Fail("the shader has no such property");
  switch (property->kind) {
    case ShaderProperty::Kind::Float: return material.SetFloat(key, Read<float>(data));
    case ShaderProperty::Kind::Vector: return material.SetVector(key, Read<Vector4>(data));
    case ShaderProperty::Kind::Color: return material.SetColor(key, Read<Color>(data));
    case ShaderProperty::Kind::Texture: return ReadTexture(data, key, material);
    case ShaderProperty::Kind::Matrix: data.Fail("a matrix is set by code");
  }
}

std::shared_ptr<Resource> LoadMaterial(const ResourceFile& file) {
  const auto material = std::make_shared<Material>();
  file.ReadJson([&](const DataReader& data) {
    data.AllowOnly({"shader", "queue", "keywords", "properties"});
    // Comes before the properties, whatever their order in the file, because ReadProperty looks
    // them up in this shader.
    material->shader = ReadShader(data["shader"]);
    if (data.Has("queue")) material->SetQueue(Read<int>(data["queue"]));
    if (data.Has("keywords")) {
      // A file can only switch keywords on; those it leaves out stay off.
      for (const DataReader& keyword : data["keywords"].Items()) material->keywords.Set(keyword.Text(), true);
    }
    if (data.Has("properties")) {
      for (const std::string& name : data["properties"].Keys()) ReadProperty(data["properties"][name], name, *material);
    }
  });
  return material;
}

}  // namespace

// Has to run before the first file with one of these suffixes is loaded.
void RegisterRenderLoaders() {
  RegisterLoader({".png", &LoadPicture});
  RegisterLoader({".jpg", &LoadPicture});
  RegisterLoader({".sprite.json", &LoadSprite});
  RegisterLoader({".glsl", &LoadShader});
  RegisterLoader({".material.json", &LoadMaterial});
}

}  // namespace engine
