#pragma once

namespace engine {

/// The locations of the vertex inputs, as shaders/snippets/common.glsl declares them.
enum VertexInput : unsigned {
  kPositionInput,
  kNormalInput,
  kTangentInput,
  kColorInput,
  kUvInput,
  kUv1Input,
  kUv2Input,
  kUv3Input,
};

}  // namespace engine
