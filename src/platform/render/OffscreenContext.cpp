/*
 * Opens a surfaceless EGL display, makes a context on it current, and releases both claims in
 * reverse on destruction.
 */
#include "platform/render/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <stdexcept>

namespace Platform {

OffscreenContext::OffscreenContext() {
    constexpr EGLint Attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 3, EGL_NONE};
    _display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (eglInitialize(_display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API))
        _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, Attributes);
    // A failed initialisation or API binding leaves _context null, so this one test covers every
    // step. With no surface bound, drawing has to go to a framebuffer object.
    if (!_context || !eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context))
        throw std::runtime_error("OpenGL ES 3 is not available without a window; Mesa's EGL driver provides it.");
}

// The display stays initialised: it belongs to the process, and terminating it would unload the driver.
OffscreenContext::~OffscreenContext() {
    // Released first, because EGL puts off destroying a context that is still current.
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_display, _context);
}

} // namespace Platform
