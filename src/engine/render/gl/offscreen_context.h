#pragma once

namespace engine {

/// An OpenGL ES 3 context that needs no display, current for as long as it lives.
class OffscreenContext {
 public:
  /// Throws an InvalidOperationError when the machine offers none.
  OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;
  ~OffscreenContext();

 private:
  void* display_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace engine
