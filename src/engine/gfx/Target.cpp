/*
 * Keeps a plain buffer always and an anti-aliased one on demand, both of one size, so that
 * `Resolve` can copy the whole picture across.
 */
#include "engine/gfx/Target.h"

namespace velliora {

const gl::Framebuffer& Target::Begin(glm::ivec2 size, bool antiAlias) {
    if (!plain || plain->Size() != size) plain.emplace(size);
    if (!antiAlias) {
        smooth.reset();
    } else if (!smooth || smooth->Size() != size) {
        smooth.emplace(size, kSamples);
    }
    return smooth ? *smooth : *plain;
}

const gl::Framebuffer& Target::Resolve() {
    if (smooth) smooth->CopyTo(*plain, plain->Whole());
    plain->Bind();
    return *plain;
}

}  // namespace velliora
