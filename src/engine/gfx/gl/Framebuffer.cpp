#include "engine/gfx/gl/Framebuffer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

namespace velliora::gl {
namespace {

Handle Attach(GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    GLuint name = 0;
    glGenRenderbuffers(1, &name);
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, name);
    return {name, [](GLuint buffer) { glDeleteRenderbuffers(1, &buffer); }};
}

}  // namespace

Framebuffer::Framebuffer(glm::ivec2 size, int samples) : size(size) {
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    framebuffer = Handle(name, [](GLuint old) { glDeleteFramebuffers(1, &old); });
    Bind();
    colour = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    depth = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("the graphics driver cannot draw a picture of this size");
    }
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glViewport(0, 0, size.x, size.y);
}

void Framebuffer::Clear(glm::vec4 fill) const {
    Bind();
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(fill.r, fill.g, fill.b, fill.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Framebuffer::CopyTo(const Framebuffer& target) const {
    Blit(target.framebuffer.Name());
}

void Framebuffer::CopyToWindow() const {
    Blit(0);
}

Bitmap Framebuffer::Read() const {
    Bitmap bitmap(size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    for (int y = 0; y < size.y / 2; ++y) {
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + size.x, &bitmap.At(0, size.y - 1 - y));
    }
    return bitmap;
}

void Framebuffer::Blit(unsigned target) const {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace velliora::gl
