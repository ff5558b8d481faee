#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {

/// The keywords that are switched on, of one material or of the whole run.
class Keywords {
 public:
  bool Has(ShaderKey keyword) const;
  void Set(ShaderKey keyword, bool on);

 private:
  std::vector<ShaderKey> on_;
};

/// A shader with values for its properties; a .material.json file. It remembers every value it is given, whether or
/// not the shader has that property, so the values outlast a change of shader. A property without a value reads as
/// the shader's default, or as zero. Copy one with `std::make_shared<Material>(original)`.
class Material final : public Resource {
 public:
  static constexpr ShaderKey kMainTexture = "_MainTex";
  static constexpr ShaderKey kMainColor = "_Color";

  /// Without a shader it draws nothing.
  explicit Material(std::shared_ptr<Shader> shader = nullptr);

  std::shared_ptr<Shader> shader;
  Keywords keywords;

  bool HasProperty(ShaderKey property) const;
  int passCount() const;
  /// The shader's, until another is set; a negative one goes back to that.
  int queue() const;
  void SetQueue(int queue) { queue_ = queue; }

  float GetFloat(ShaderKey property) const { return GetVector(property).x; }
  Vector4 GetVector(ShaderKey property) const;
  Color GetColor(ShaderKey property) const;
  Matrix4 GetMatrix(ShaderKey property) const;
  void SetFloat(ShaderKey property, float value) { SetVector(property, {value}); }
  void SetVector(ShaderKey property, Vector4 value);
  void SetColor(ShaderKey property, Color value) { SetVector(property, {value.r, value.g, value.b, value.a}); }
  void SetMatrix(ShaderKey property, const Matrix4& value);

  /// Empty when there is none or it has been destroyed.
  std::shared_ptr<Texture> GetTexture(ShaderKey property) const;
  Vector2 GetTextureScale(ShaderKey property) const;
  Vector2 GetTextureOffset(ShaderKey property) const;
  void SetTexture(ShaderKey property, std::shared_ptr<Texture> texture);
  void SetTextureScale(ShaderKey property, Vector2 scale);
  void SetTextureOffset(ShaderKey property, Vector2 offset);

 private:
  template <class T>
  struct Entry {
    ShaderKey key;
    T value;
  };
  struct TextureSlot {
    std::shared_ptr<Texture> texture;
    Vector2 scale = Vector2::One();
    Vector2 offset;
  };

  void OnDestroy() override;

  std::vector<Entry<Vector4>> vectors_;
  std::vector<Entry<Matrix4>> matrices_;
  std::vector<Entry<TextureSlot>> textures_;
  int queue_ = -1;
};

}  // namespace engine
