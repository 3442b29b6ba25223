#pragma once

#include <glm/glm.hpp>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/gfx/gl/Handle.h"

namespace velliora::gl {

/// A linked GLSL ES 3.00 program. The sources come without the version and precision lines.
class Shader {
public:
    /// Throws with the compiler's log.
    Shader(std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const;

    /// The shader must be in use. Names are string literals; one that the program lacks is ignored.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, glm::vec2 value) const;
    void Set(const char* uniform, glm::vec3 value) const;
    void Set(const char* uniform, glm::vec4 value) const;
    void Set(const char* uniform, const glm::mat4& value) const;
    void Set(const char* uniform, std::span<const glm::mat4> values) const;

private:
    int Location(const char* uniform) const;

    Handle program;
    mutable std::vector<std::pair<const char*, int>> locations;
};

}  // namespace velliora::gl
