# Build options shared by every target of the project.
option(KIV_BUILD_TESTS "Build the unit tests" ON)
option(KIV_BUILD_BENCHMARKS "Build the benchmarks" ON)
option(KIV_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(KIV_TSAN "Build with ThreadSanitizer, for the thread tests (not with KIV_SANITIZE)" OFF)
option(KIV_WERROR "Treat compiler warnings as errors" OFF)
option(KIV_FUZZ "With clang: instrument everything for libFuzzer and build the fuzzers" OFF)

find_program(KIV_CCACHE ccache)
if(KIV_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER ${KIV_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${KIV_CCACHE})
endif()

# Warnings apply to our own targets only (see kiv_target_defaults), never to
# third-party code compiled in.
set(KIV_WARNING_FLAGS -Wall -Wextra)
if(KIV_WERROR)
  list(APPEND KIV_WARNING_FLAGS -Werror)
endif()

if(KIV_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# ThreadSanitizer cannot share a process with AddressSanitizer.
if(KIV_TSAN AND KIV_SANITIZE)
  message(FATAL_ERROR "KIV_TSAN and KIV_SANITIZE exclude each other: configure a separate build")
endif()
if(KIV_TSAN)
  # GCC cannot check a standalone fence under TSan; it warns, and the warning
  # stays a warning so that such code still builds here.
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -Wno-error=tsan)
  add_link_options(-fsanitize=thread)
endif()

# libFuzzer needs coverage from the libraries under test, not only from the
# fuzz target's own file.
if(KIV_FUZZ AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
