/*
 * Draws into a colour and a depth renderbuffer, which cannot be sampled as textures, so a picture
 * leaves only through Read or one of the copies. The copies all go through Blit, which changes the
 * bound framebuffers and turns the scissor off. Bind must therefore come again before drawing goes
 * on; both forms of Clear do it themselves.
 */
#include "engine/gfx/gl/Framebuffer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

namespace velliora::gl {
namespace {

// Attaches to whichever framebuffer is bound, so the constructor binds first. With 0 samples the
// storage is a plain one.
Handle Attach(GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    GLuint name = 0;
    glGenRenderbuffers(1, &name);
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, name);
    return {name, [](GLuint buffer) { glDeleteRenderbuffers(1, &buffer); }};
}

void ClearBound(glm::vec4 fill) {
    // glClear obeys the depth mask, which SetMode turns off for blended drawing; without this the
    // old depths would stay.
    glDepthMask(GL_TRUE);
    glClearColor(fill.r, fill.g, fill.b, fill.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

Framebuffer::Framebuffer(glm::ivec2 size, int samples) : size(size) {
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    // Owned at once, so that the throw below still deletes it.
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
    glDisable(GL_SCISSOR_TEST);
}

void Framebuffer::Clear(glm::vec4 fill) const {
    Bind();
    ClearBound(fill);
}

void Framebuffer::Clear(glm::vec4 fill, const Region& region) const {
    Bind();
    glEnable(GL_SCISSOR_TEST);
    // The scissor takes a size, not a far corner: a region from 10 to 30 is 20 wide.
    glScissor(region.min.x, region.min.y, region.max.x - region.min.x, region.max.y - region.min.y);
    ClearBound(fill);
}

void Framebuffer::CopyTo(const Framebuffer& target, const Region& region) const {
    Blit(target.framebuffer.Name(), region, region, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Framebuffer::CopyWithDepthTo(const Framebuffer& target, glm::ivec2 shift) const {
    // Keeps the part that is still inside after the move. With a width of 100 and a shift of 5,
    // columns 0 to 95 go to 5 to 100, and the target's first 5 columns keep what they had.
    const Region from = Whole().Within(Whole().Moved(-shift));
    Blit(target.framebuffer.Name(), from, from.Moved(shift), GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

void Framebuffer::CopyScaledWithDepthTo(const Framebuffer& target, const Region& to) const {
    // Two passes, because GL refuses to blend depths between neighbours.
    Blit(target.framebuffer.Name(), Whole(), to, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    Blit(target.framebuffer.Name(), Whole(), to, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

void Framebuffer::CopyToWindow() const {
    Blit(0, Whole(), Whole(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Framebuffer::Read() const {
    Bitmap bitmap(size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL hands over the bottom row first, so rows are swapped end for end. Of 5 rows, 0 and 4
    // change places, then 1 and 3, and the middle one stays.
    for (int y = 0; y < size.y / 2; ++y) {
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + size.x, &bitmap.At(0, size.y - 1 - y));
    }
    return bitmap;
}

void Framebuffer::Blit(unsigned target, const Region& from, const Region& to, unsigned buffers, unsigned filter) const {
    // A scissor left on by Clear would cut the copy short.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glBlitFramebuffer(from.min.x, from.min.y, from.max.x, from.max.y, to.min.x, to.min.y, to.max.x, to.max.y, buffers,
                      filter);
}

}  // namespace velliora::gl
