# Every third-party library comes from Debian packages (scripts/deps.sh).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(OpenGL REQUIRED)
find_package(SDL2 REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(tomlplusplus REQUIRED)

pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)
pkg_check_modules(LUA51 REQUIRED IMPORTED_TARGET lua5.1)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)

if(KIV_BUILD_TESTS)
  find_package(GTest REQUIRED)
  # The layering check (tools/layering) runs as a test.
  find_package(Python3 3.11 REQUIRED COMPONENTS Interpreter)
endif()
if(KIV_BUILD_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()

# SDL2's config exports SDL2::SDL2 on Debian; keep one name for all users.
if(NOT TARGET SDL2::SDL2 AND TARGET SDL2::SDL2-static)
  add_library(SDL2::SDL2 ALIAS SDL2::SDL2-static)
endif()

# Shader translation of the graphics library: glslang (HLSL -> SPIR-V) ships a
# CMake config on Debian; SPIRV-Cross's C API comes through pkg-config.
find_package(glslang CONFIG REQUIRED)
pkg_check_modules(SPIRV_CROSS_C REQUIRED IMPORTED_TARGET spirv-cross-c-shared)

# The setup screen finds a system sans-serif font through fontconfig.
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
