/*
 * Supplies the GLSL lighting functions that shaders share and the uniforms that feed them.
 * WithLighting builds the source, and UseLit then sets the view and blends each light between its
 * night and day colours for the frame.
 */
#include "engine/gfx/passes/LitShader.h"

#include "engine/gfx/Frame.h"

namespace velliora {
namespace {

/// A colour of the light, by night and by day.
struct Light {
    const char* uniform;
    Vec3 night, day;
};

constexpr Light kDaylight[] = {
    {"sky", {0.24f, 0.33f, 0.70f}, {0.71f, 0.74f, 0.87f}},
    {"bounce", {0.28f, 0.27f, 0.52f}, {0.94f, 0.84f, 0.84f}},
    {"sun", {0.07f, 0.11f, 0.15f}, {0.38f, 0.32f, 0.17f}},
    {"glass", {0.25f, 0.30f, 0.55f}, {1, 1, 1}},
};
// The negative blue at night takes a little blue away from lit surfaces, which warms them further.
constexpr Light kLamps{"lamp", {1.02f, 0.68f, -0.04f}, {0.04f, 0.03f, 0}};

// Shade compares the surface with the bare numbers 1, 2 and 3, so reordering the enum has to fail
// here.
static_assert(static_cast<int>(Surface::Glow) == 1 && static_cast<int>(Surface::Bulb) == 2 &&
              static_cast<int>(Surface::Glass) == 3);

// Shade is tinted with the surface's own colour: grey occlusion looks dirty.
constexpr std::string_view kLighting = R"(
uniform mat4 view;
uniform vec3 sky, bounce, sun, lamp, glass;
uniform float lamplight;

vec3 Lit(vec3 colour, vec4 light) {
    vec3 ambient = mix(bounce, sky, light.w) * (light.y + (1.0 - light.y) * colour * vec3(0.5, 0.36, 0.55));
    return colour * (ambient + sun * light.x + lamp * light.z);
}

vec3 Shade(vec4 colour, vec4 light) {
    int surface = int(colour.a * 255.0 + 0.5);
    if (surface == 3) return colour.rgb * glass;
    return mix(Lit(colour.rgb, light), colour.rgb, surface == 1 ? 1.0 : surface == 2 ? lamplight : 0.0);
}
)";

}  // namespace

std::string WithLighting(std::string_view source) {
    return std::string(kLighting).append(source);
}

void UseLit(const gl::Shader& shader, const Frame& frame) {
    shader.Use();
    shader.Set("view", frame.view.Matrix());
    shader.Set("lamplight", frame.lamplight);
    // Lamps follow lamplight and not daylight: 0 gives the day colour, 1 the night colour.
    shader.Set(kLamps.uniform, Lerp(kLamps.day, kLamps.night, frame.lamplight));
    for (const Light& light : kDaylight) shader.Set(light.uniform, Lerp(light.night, light.day, frame.daylight));
}

}  // namespace velliora
