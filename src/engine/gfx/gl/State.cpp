/*
 * Switches GL between the ways of drawing, setting every state it governs on each call, so that no
 * mode depends on the one before.
 */
#include "engine/gfx/gl/State.h"

#include <GLES3/gl3.h>

#include <string_view>

namespace velliora::gl {
namespace {

void Enable(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

}  // namespace

void SetMode(Mode mode) {
    Enable(GL_DEPTH_TEST, mode != Mode::Overlay);
    Enable(GL_CULL_FACE, mode == Mode::Solid);
    Enable(GL_BLEND, mode != Mode::Solid);
    glDepthMask(mode == Mode::Solid);
    glFrontFace(GL_CW);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Finish() {
    glFinish();
}

bool IsSoftware() {
    // Mesa's software renderers give themselves away by name.
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

}  // namespace velliora::gl
