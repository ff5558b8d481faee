#pragma once

#include <memory>

namespace engine {

class Gpu;

/// Owns one object of the graphics context. It counts as empty once that context is gone, so a resource may outlive
/// a run.
class GpuName {
 public:
  enum class Kind { Texture, Renderbuffer, Framebuffer, Buffer, VertexArray, Program };

  GpuName() = default;
  GpuName(Gpu& gpu, Kind kind);
  GpuName(GpuName&& other) noexcept = default;
  GpuName& operator=(GpuName&& other) noexcept;
  ~GpuName();

  explicit operator bool() const { return !owner_.expired(); }
  unsigned id() const { return id_; }

 private:
  std::weak_ptr<Gpu> owner_;
  Kind kind_ = Kind::Texture;
  unsigned id_ = 0;
};

}  // namespace engine
