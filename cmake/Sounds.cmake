# The scores in assets/audio become finished wave files in <build>/sounds.
pkg_check_modules(fluidsynth REQUIRED IMPORTED_TARGET fluidsynth)
find_file(SOUND_FONT FluidR3Mono_GM.sf3 PATHS /usr/share/sounds/sf3 /usr/share/soundfonts REQUIRED)

velliora_sources(sound_tool_sources tools/sounds)
add_executable(render-sounds ${sound_tool_sources})
target_include_directories(render-sounds PRIVATE tools)
target_link_libraries(render-sounds PRIVATE velliora_common PkgConfig::fluidsynth)
# It runs during the build and is not shipped.
target_compile_options(render-sounds PRIVATE -O2 -fno-sanitize=all)
target_link_options(render-sounds PRIVATE -fno-sanitize=all)

file(GLOB scores CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/audio/*.json)
foreach(score IN LISTS scores)
    cmake_path(GET score STEM name)
    set(report ${PROJECT_BINARY_DIR}/sounds/${name}.levels)
    add_custom_command(OUTPUT ${report}
        COMMAND render-sounds ${SOUND_FONT} ${score} ${PROJECT_BINARY_DIR}/sounds ${report}
        DEPENDS render-sounds ${score}
        COMMENT "Rendering ${name}")
    list(APPEND reports ${report})
endforeach()
add_custom_target(sounds DEPENDS ${reports})
