#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/gpu_name.h"
#include "engine/render/shader_source.h"

namespace engine {

/// One input of a linked program, and where its value comes from.
struct Uniform {
  enum class Source {
    View,
    ObjectToWorld,
    ObjectToClip,
    WorldToProjector,
    ShadowMap,
    SceneDepth,
    Property,
    Tiling,  ///< Of the texture that `key` names, as is the next.
    Texel,
  };

  int location;
  unsigned type;
  Source source;
  ShaderKey key;
  std::size_t viewOffset = 0;  ///< Into ViewUniforms.
};

/// A shader's passes as the device runs them: one program for each set of keywords that has been drawn with.
class ShaderPrograms {
 public:
  struct Program {
    const ShaderPass* pass;
    std::uint32_t keywords;
    GpuName name;
    std::vector<Uniform> uniforms;
  };

  explicit ShaderPrograms(const ShaderSource& source) : source_(source) {}

  /// `keywords` has a bit for each that the source lists. Null, after one error line, once any has failed to compile.
  const Program* Get(Gpu& gpu, const ShaderPass& pass, std::uint32_t keywords);
  bool failed() const { return failed_; }

 private:
  Program Build(Gpu& gpu, const ShaderPass& pass, std::uint32_t keywords) const;

  const ShaderSource& source_;
  std::vector<Program> programs_;
  bool failed_ = false;
};

}  // namespace engine
