add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# g++ 12 reports these inside the standard library's own strings and vectors when it optimises.
add_compile_options(-Wno-restrict -Wno-array-bounds -Wno-stringop-overflow -Wno-maybe-uninitialized)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

function(velliora_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# What nearly every file includes and hardly ever changes. Keep <fmt/format.h>, <chrono> and <filesystem> out: the
# templates that they leave pending are instantiated again for every file, which doubles the build's time.
function(velliora_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <cmath> <set> <span> <unordered_map>
        <engine/core/Signal.h> <engine/scene/Scenes.h> <engine/scene/Scripting.h> ${ARGN})
endfunction()
