/*
 * Builds a program from two sources and sets its uniforms. The constructor compiles both stages,
 * links them and throws with the driver's log if a step fails. Each Set finds its uniform through
 * Location, which asks GL once and then remembers the answer, and writes to the program in use, so
 * Use must come first.
 */
#include "engine/gfx/gl/Shader.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>
#include <string>

namespace velliora::gl {
namespace {

constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";
using InfoLog = std::array<char, 2048>;

Handle Compile(GLenum stage, std::string_view source) {
    Handle shader(glCreateShader(stage), glDeleteShader);
    // The joined copy also ends in a null, which GL relies on as it is given no length.
    const std::string text = std::string(kPreamble).append(source);
    const char* characters = text.c_str();
    glShaderSource(shader.Name(), 1, &characters, nullptr);
    glCompileShader(shader.Name());

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.Name(), GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        // A longer log is cut to fit and still ends in a null.
        InfoLog log{};
        glGetShaderInfoLog(shader.Name(), log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("cannot compile a shader: ") + log.data());
    }
    return shader;
}

}  // namespace

Shader::Shader(std::string_view vertexSource, std::string_view fragmentSource)
    : program(glCreateProgram(), glDeleteProgram) {
    // Both stages are needed only until the link. Their handles then ask for deletion, which GL
    // puts off while the program still has them attached.
    const Handle vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    const Handle fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    glAttachShader(program.Name(), vertex.Name());
    glAttachShader(program.Name(), fragment.Name());
    glLinkProgram(program.Name());

    GLint linked = GL_FALSE;
    glGetProgramiv(program.Name(), GL_LINK_STATUS, &linked);
    if (!linked) {
        InfoLog log{};
        glGetProgramInfoLog(program.Name(), log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("cannot link a shader: ") + log.data());
    }
}

void Shader::Use() const {
    glUseProgram(program.Name());
}

void Shader::Set(const char* uniform, int value) const {
    glUniform1i(Location(uniform), value);
}

void Shader::Set(const char* uniform, float value) const {
    glUniform1f(Location(uniform), value);
}

void Shader::Set(const char* uniform, glm::vec2 value) const {
    glUniform2fv(Location(uniform), 1, &value.x);
}

void Shader::Set(const char* uniform, glm::vec3 value) const {
    glUniform3fv(Location(uniform), 1, &value.x);
}

void Shader::Set(const char* uniform, glm::vec4 value) const {
    glUniform4fv(Location(uniform), 1, &value.x);
}

void Shader::Set(const char* uniform, const glm::mat4& value) const {
    Set(uniform, std::span(&value, 1));
}

void Shader::Set(const char* uniform, std::span<const glm::mat4> values) const {
    // There must be at least one matrix, since the first is dereferenced. GLM stores columns one
    // after another as GL expects, so nothing is transposed.
    glUniformMatrix4fv(Location(uniform), static_cast<GLsizei>(values.size()), GL_FALSE, &values.front()[0].x);
}

int Shader::Location(const char* uniform) const {
    for (const auto& [name, location] : locations) {
        // Compares addresses, not letters, which is why names must be literals that outlive the
        // shader. The same name at another address merely gets an entry of its own.
        if (name == uniform) return location;
    }
    // A missing uniform is remembered as -1, which glUniform calls silently ignore.
    return locations.emplace_back(uniform, glGetUniformLocation(program.Name(), uniform)).second;
}

}  // namespace velliora::gl
