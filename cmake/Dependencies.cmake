find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(system REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_mixer glesv2 egl freetype2 harfbuzz libunibreak libutf8proc sqlite3)
find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)

add_library(velliora_common INTERFACE)
target_include_directories(velliora_common INTERFACE src)
target_link_libraries(velliora_common INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json Threads::Threads)

# Only the engine sees these.
add_library(engine_dependencies INTERFACE)
target_link_libraries(engine_dependencies INTERFACE PkgConfig::system spdlog::spdlog ${RECAST} ${DETOUR})
