#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace velliora {

/// A window's size in pixels; it prints as "540x960", in a case's name and in its failures alike.
struct WindowSize {
    int width;
    int height;
};

inline void PrintTo(const WindowSize& window, std::ostream* out) {
    *out << window.width << "x" << window.height;
}

/// The tall phone, the taller one and the wide window that the layouts are checked in.
inline constexpr WindowSize kTallAndWide[] = {{540, 960}, {540, 1260}, {1280, 720}};

inline std::string WindowName(const testing::TestParamInfo<WindowSize>& info) {
    return testing::PrintToString(info.param);
}

}  // namespace velliora
