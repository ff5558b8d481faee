#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/resource.h"

namespace engine {

struct ShaderSource;
class ShaderPrograms;

/// The name of a shader property or keyword, hashed. Any text converts to one.
struct ShaderKey {
  constexpr ShaderKey(std::string_view name) {
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
  }
  constexpr ShaderKey(const char* name) : ShaderKey(std::string_view(name)) {}
  ShaderKey(const std::string& name) : ShaderKey(std::string_view(name)) {}

  constexpr bool operator==(const ShaderKey&) const = default;

  std::uint64_t hash = 0xcbf29ce484222325;
};

/// A .glsl file: properties, and passes at one or more levels of detail (see docs/content.md). Its `name` is the one
/// that the file declares. A pass is compiled when it is first drawn; if that fails, there is one error line and the
/// shader draws nothing.
class Shader final : public Resource {
 public:
  /// Throws a ContentError for a bad directive.
  explicit Shader(std::string_view text);
  ~Shader() override;

  /// One of the engine's own, or the app's built-in resource "Shaders/<name>". Empty when there is none. The engine's:
  /// "Unlit/Color", "Unlit/Texture", "Unlit/Transparent", "Lit", "Lit/Transparent", "Particles/Alpha",
  /// "Particles/Additive", "Projector", "Sky/Gradient", "UI/Default", "Effects/Copy", "Effects/Blur", "Effects/Bloom".
  static std::shared_ptr<Shader> Find(std::string_view name);

  bool HasProperty(ShaderKey property) const;
  /// At the current level of detail.
  int passCount() const;
  int queue() const;
  /// False once it is destroyed or has failed to compile.
  bool isSupported() const;

  const ShaderSource& source() const { return *source_; }

 private:
  friend class Gpu;

  std::unique_ptr<const ShaderSource> source_;
  std::unique_ptr<ShaderPrograms> programs_;
};

/// Lower queues are drawn first. From kFirstBlended on, far things are drawn before near ones, and after the sky.
namespace DrawOrder {
inline constexpr int kBackground = 1000;
inline constexpr int kOpaque = 2000;
inline constexpr int kFirstBlended = 2500;
inline constexpr int kTransparent = 3000;
inline constexpr int kOverlay = 4000;
}  // namespace DrawOrder

}  // namespace engine
