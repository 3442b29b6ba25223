/*
 * Allocates RGBA8 storage for level 0 alone and fills rectangles of it from bitmaps. The bitmap
 * constructor delegates to the size constructor, so the storage exists before Write copies into
 * it.
 */
#include "engine/gfx/gl/Texture.h"

#include <GLES3/gl3.h>

namespace velliora::gl {

Texture::Texture(const Bitmap& bitmap) : Texture(bitmap.size) {
    Write({0, 0}, bitmap);
}

Texture::Texture(glm::ivec2 size) : size(size) {
    GLuint name = 0;
    glGenTextures(1, &name);
    texture = Handle(name, [](GLuint old) { glDeleteTextures(1, &old); });
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // GL's default minifying filter reads mipmaps. With only level 0 filled, the texture would be
    // incomplete and sample as black without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Write(glm::ivec2 corner, const Bitmap& bitmap) {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.Name());
}

}  // namespace velliora::gl
