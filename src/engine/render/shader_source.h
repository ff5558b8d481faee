#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "engine/render/shader.h"

namespace engine {

struct ShaderProperty {
  enum class Kind { Float, Vector, Color, Matrix, Texture };

  std::string name;
  ShaderKey key;
  Kind kind;
  Vector4 initial;  ///< For a texture, the colour that stands in for a missing one.
};

struct ShaderPass {
  enum class Blend { Off, Alpha, Additive, Premultiplied, Multiply };
  enum class Cull { Back, Front, Off };

  Blend blend = Blend::Off;
  Cull cull = Cull::Back;
  bool depthWrite = true;
  bool depthTest = true;
  bool depthBias = false;  ///< Wins against what lies in the same place, as a decal must.

  bool hasVertexMain = false;
  std::string vertex, fragment;
};

/// What a .glsl file declares, with its snippets included.
struct ShaderSource {
  static constexpr std::size_t kMostKeywords = 32;

  struct Level {
    int lod = 0;
    std::vector<ShaderPass> passes;
  };
  struct Keyword {
    std::string name;
    ShaderKey key;
  };

  /// Throws a ContentError that names the line.
  static ShaderSource Parse(std::string_view text);

  const ShaderProperty* FindProperty(ShaderKey key) const;
  bool HasKeyword(ShaderKey key) const;
  /// The most detailed level that is not above `maximumLod`, or else the plainest.
  const Level& LevelFor(int maximumLod) const;

  std::string name;
  int queue = DrawOrder::kOpaque;
  std::vector<ShaderProperty> properties;
  std::vector<Keyword> keywords;
  std::vector<Level> levels;  ///< The plainest first. There is at least one, and each has a pass.
};

/// A .glsl file that is compiled into the engine.
struct EmbeddedShader {
  std::string_view file;
  std::string_view text;
};

}  // namespace engine
