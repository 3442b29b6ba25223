#pragma once

#include <string>
#include <string_view>

#include "engine/gfx/gl/Shader.h"

namespace velliora {

struct Frame;

/// Puts the lighting that all of the world shares before a shader stage's own source:
///
///     vec3 Lit(vec3 colour, vec4 light)       light is (sun, ambient, lamps, how far it faces up)
///     vec3 Shade(vec4 colour, vec4 light)     the same, but minding the `Surface` in the colour's alpha
std::string WithLighting(std::string_view source);

/// The fragment stage of whatever is lit at its vertices.
inline constexpr std::string_view kShadedFragment = R"(
in vec3 shaded;
out vec4 fragment;
void main() { fragment = vec4(shaded, 1); }
)";

/// Uses a shader made `WithLighting`, and gives it the frame's view and light.
void UseLit(const gl::Shader& shader, const Frame& frame);

}  // namespace velliora
