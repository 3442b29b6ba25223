#include "engine/gfx/Target.h"

namespace velliora {
namespace {

constexpr int kSamples = 4;

}  // namespace

void Target::Begin(glm::ivec2 size, bool antiAlias, glm::vec4 background) {
    if (!plain || plain->Size() != size) plain.emplace(size);
    if (!antiAlias) {
        smooth.reset();
    } else if (!smooth || smooth->Size() != size) {
        smooth.emplace(size, kSamples);
    }
    (smooth ? smooth : plain)->Clear(background);
}

const gl::Framebuffer& Target::Resolve() {
    if (smooth) smooth->CopyTo(*plain);
    plain->Bind();
    return *plain;
}

}  // namespace velliora
