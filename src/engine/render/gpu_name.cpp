/*
 * Creates an OpenGL object, counts it in the Gpu's tally by kind, and deletes it when its owner
 * goes. The weak handle tells whether the context still exists, so nothing is deleted after that.
 */
#include "engine/render/gpu_name.h"

#include <GLES3/gl3.h>

#include <utility>

#include "engine/render/gl/gpu.h"

namespace engine {

GpuName::GpuName(Gpu& gpu, Kind kind) : owner_(gpu.handle()), kind_(kind) {
  ++gpu.held_[static_cast<std::size_t>(kind)];
  // clang-format off
  switch (kind) {
    case Kind::Texture: glGenTextures(1, &id_); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &id_); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &id_); break;
    case Kind::Buffer: glGenBuffers(1, &id_); break;
    case Kind::VertexArray: glGenVertexArrays(1, &id_); break;
    case Kind::Program: id_ = glCreateProgram(); break;
  }
  // clang-format on
}

// The old object passes to `other` and is deleted when that is destroyed. The tally stays right,
// as no object is made or lost here.
GpuName& GpuName::operator=(GpuName&& other) noexcept {
  std::swap(owner_, other.owner_);
  std::swap(kind_, other.kind_);
  std::swap(id_, other.id_);
  return *this;
}

GpuName::~GpuName() {
  // A name that is default-made or moved from has no owner either, and returns here.
  const std::shared_ptr<Gpu> gpu = owner_.lock();
  if (!gpu) return;
  --gpu->held_[static_cast<std::size_t>(kind_)];
  // clang-format off
  switch (kind_) {
    case Kind::Texture: glDeleteTextures(1, &id_); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id_); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &id_); break;
    case Kind::Buffer: glDeleteBuffers(1, &id_); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &id_); break;
    case Kind::Program: glDeleteProgram(id_); break;
  }
  // clang-format on
}

}  // namespace engine
