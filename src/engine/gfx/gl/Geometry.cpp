/*
 * Keeps triangles in GL buffers and draws them, once or as many instances. The vertex array
 * remembers the attributes, the buffers they read and the index buffer, so a draw has only to bind
 * that array. Vertices and indices can be filled anew at any time, but SetInstanceLayout must come
 * before SetInstances, as it makes the buffer.
 */
#include "engine/gfx/gl/Geometry.h"

#include <GLES3/gl3.h>

namespace velliora::gl {
namespace {

Handle MakeBuffer() {
    GLuint name = 0;
    glGenBuffers(1, &name);
    return {name, [](GLuint buffer) { glDeleteBuffers(1, &buffer); }};
}

Handle MakeVertexArray() {
    GLuint name = 0;
    glGenVertexArrays(1, &name);
    return {name, [](GLuint array) { glDeleteVertexArrays(1, &array); }};
}

// Replaces the buffer's whole storage, so the new contents may differ in size from the old.
void Fill(GLenum target, const Handle& buffer, std::span<const std::byte> bytes, GLenum usage) {
    glBindBuffer(target, buffer.Name());
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

Geometry::Geometry(std::span<const Attribute> layout, std::size_t vertexSize, Usage usage)
    : vertexArray(MakeVertexArray()),
      vertexBuffer(MakeBuffer()),
      indexBuffer(MakeBuffer()),
      usage(usage == Usage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW) {
    Describe(vertexBuffer, layout, vertexSize, 0);
}

// Needs no vertex array bound: the attributes refer to the buffer itself, and this binding point
// is not part of the array's state.
void Geometry::SetVertices(std::span<const std::byte> bytes) {
    Fill(GL_ARRAY_BUFFER, vertexBuffer, bytes, usage);
}

void Geometry::SetIndices(std::span<const std::uint32_t> indices) {
    // The index buffer's binding belongs to the bound vertex array, so without this line it would
    // be attached to whichever array was bound last.
    glBindVertexArray(vertexArray.Name());
    Fill(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, std::as_bytes(indices), usage);
    indexCount = static_cast<int>(indices.size());
}

void Geometry::SetInstanceLayout(std::span<const Attribute> layout, std::size_t instanceSize) {
    instanceBuffer = MakeBuffer();
    Describe(instanceBuffer, layout, instanceSize, 1);
}

void Geometry::SetInstances(std::span<const std::byte> bytes) {
    Fill(GL_ARRAY_BUFFER, instanceBuffer, bytes, GL_STREAM_DRAW);
}

void Geometry::Draw(DrawCount& count, int firstIndex, int indices) const {
    // Leaves before anything is counted, so that an empty range does not add to the draws.
    if (indices == 0) return;
    glBindVertexArray(vertexArray.Name());
    // GL wants the start in bytes: index 6 begins at byte 24.
    glDrawElements(GL_TRIANGLES, indices, GL_UNSIGNED_INT, BufferOffset(firstIndex * sizeof(std::uint32_t)));
    count.draws += 1;
    count.triangles += indices / 3;
}

void Geometry::DrawInstances(DrawCount& count, int instances) const {
    if (indexCount == 0 || instances == 0) return;
    glBindVertexArray(vertexArray.Name());
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, instances);
    count.draws += 1;
    // 36 indices and 10 instances count as 120 triangles in one draw.
    count.triangles += indexCount / 3 * instances;
}

void Geometry::Describe(const Handle& buffer, std::span<const Attribute> layout, std::size_t stride, unsigned divisor) {
    glBindVertexArray(vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Name());
    for (const Attribute& attribute : layout) {
        // The count runs on between calls: if the vertices take locations 0 to 2, the instances
        // begin at 3.
        const GLuint location = attributeCount++;
        glEnableVertexAttribArray(location);
        // This ties the attribute to the buffer bound above. All types reach the shader as floats;
        // the flag for UnitByte makes 255 arrive as 1, where a Byte arrives as 255.
        glVertexAttribPointer(
            location, attribute.components, attribute.type == Attribute::Type::Float ? GL_FLOAT : GL_UNSIGNED_BYTE,
            attribute.type == Attribute::Type::UnitByte, static_cast<GLsizei>(stride), BufferOffset(attribute.offset));
        // 0 steps on with each vertex, 1 with each instance.
        glVertexAttribDivisor(location, divisor);
    }
}

}  // namespace velliora::gl
