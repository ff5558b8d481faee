#pragma once

#include <memory>

namespace engine {

/// The desktop window, resizable, with a current OpenGL ES 3 context. `State<Window>()` opens it at the Screen's size,
/// and must come before anything is drawn. From then on it feeds the Input, keeps the Screen's size, tells the world
/// about its focus, and quits the Application when it is closed.
class Window {
 public:
  /// Throws an InvalidOperationError that says what to try instead.
  Window();
  ~Window();

  /// Shows what has been drawn.
  void Swap();

 private:
  struct Native;

  void Poll();

  std::unique_ptr<Native> native_;
};

}  // namespace engine
