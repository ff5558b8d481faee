/*
 * Opens Mesa's surfaceless EGL platform, creates an OpenGL ES 3 context and makes it current with
 * no surface, so drawing has to go to framebuffer objects.
 */
#include "engine/render/gl/offscreen_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/core.h>

#include "engine/core/errors.h"

namespace engine {

OffscreenContext::OffscreenContext()
    : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
  constexpr EGLint kVersion[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  if (display_ && eglInitialize(display_, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
    context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion);
  }
  if (context_ && eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) return;
  // Read before the clean-up, since the next EGL call replaces the error.
  const EGLint error = eglGetError();
  if (context_) eglDestroyContext(display_, context_);
  throw InvalidOperationError(
      fmt::format("cannot draw: EGL offers no OpenGL ES 3 without a display (error {:#x}); try --no-render", error));
}

// The display belongs to the process and stays initialised, which spares the next run the driver's start-up.
OffscreenContext::~OffscreenContext() {
  // EGL puts off destroying a context that is still current, so it is released first.
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display_, context_);
}

}  // namespace engine
