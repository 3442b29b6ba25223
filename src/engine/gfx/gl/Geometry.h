#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/gfx/gl/Handle.h"

namespace velliora::gl {

/// One input of a vertex shader. Its place in the layout is its `layout(location = n)`.
struct Attribute {
    enum class Type { Float, UnitByte, Byte };  // a UnitByte arrives as 0..1, a Byte as 0..255

    int components;
    Type type;
    std::size_t offset;
};

/// What a frame has cost so far.
struct DrawCount {
    int draws = 0;
    int triangles = 0;
};

/// Indexed triangles on the graphics card, and optionally one record for each instance of them.
class Geometry {
public:
    enum class Usage { Static, Stream };

    Geometry(std::span<const Attribute> layout, std::size_t vertexSize, Usage usage = Usage::Static);

    void SetVertices(std::span<const std::byte> bytes);
    void SetIndices(std::span<const std::uint32_t> indices);
    void Upload(const auto& vertices, std::span<const std::uint32_t> indices) {
        SetVertices(std::as_bytes(std::span(vertices)));
        SetIndices(indices);
    }

    /// The locations of these attributes follow those of the vertices.
    void SetInstanceLayout(std::span<const Attribute> layout, std::size_t instanceSize);
    void SetInstances(std::span<const std::byte> bytes);

    void Draw(DrawCount& count) const { Draw(count, 0, indexCount); }
    void Draw(DrawCount& count, int firstIndex, int indices) const;
    void DrawInstances(DrawCount& count, int instances) const;

private:
    void Describe(const Handle& buffer, std::span<const Attribute> layout, std::size_t stride, unsigned divisor);

    Handle vertexArray, vertexBuffer, indexBuffer, instanceBuffer;
    unsigned usage;
    unsigned attributeCount = 0;
    int indexCount = 0;
};

}  // namespace velliora::gl
