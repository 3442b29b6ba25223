#pragma once

namespace velliora::gl {

/// How triangles meet what is already drawn. Blended colours have premultiplied alpha.
enum class Mode {
    Solid,        // depth tested and written, back faces dropped
    Translucent,  // depth tested but not written, blended
    Overlay,      // no depth, blended
};

void SetMode(Mode mode);

/// Returns once everything asked for so far has been drawn.
void Finish();

/// Whether the processor does the graphics card's work.
bool IsSoftware();

}  // namespace velliora::gl
