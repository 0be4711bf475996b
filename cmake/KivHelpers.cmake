# Small helpers used by every CMakeLists.txt of the project.

# Warnings and the include root for one of our own targets.
function(kiv_target_defaults target)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  target_compile_options(${target} PRIVATE ${KIV_WARNING_FLAGS})
endfunction()

# A static library of the project: kiv_library(name SOURCES ... LIBS ...).
# Headers are included from the repository root: #include "runtime/cvar/cvar.h".
function(kiv_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  kiv_target_defaults(${name})
endfunction()

# Adds every immediate sub-folder that holds a CMakeLists.txt, in name order.
function(kiv_add_child_directories)
  file(GLOB children LIST_DIRECTORIES true "${CMAKE_CURRENT_SOURCE_DIR}/*")
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY "${child}" AND EXISTS "${child}/CMakeLists.txt")
      add_subdirectory("${child}")
    endif()
  endforeach()
endfunction()

# A GoogleTest executable registered with CTest:
# kiv_test(name SOURCES ... LIBS ... [LABEL label] [ENVIRONMENT VAR=value ...] [SERIAL]).
# ENVIRONMENT variables are set by a small launcher script that runs each test
# (test discovery cannot carry a list-valued ENVIRONMENT property).
# SERIAL keeps CTest from running the suite's tests beside any other test:
# for tests that need the display's input focus, which any other window on the
# shared test display can take.
function(kiv_test name)
  cmake_parse_arguments(ARG "SERIAL" "LABEL" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  kiv_target_defaults(${name})
  if(ARG_ENVIRONMENT)
    set(launcher "${CMAKE_BINARY_DIR}/test-launchers/${name}.sh")
    set(script "#!/bin/sh\n")
    foreach(assignment IN LISTS ARG_ENVIRONMENT)
      string(APPEND script "export '${assignment}'\n")
    endforeach()
    string(APPEND script "exec \"$@\"\n")
    file(WRITE "${launcher}.in" "${script}")
    file(COPY_FILE "${launcher}.in" "${launcher}" ONLY_IF_DIFFERENT)
    file(CHMOD "${launcher}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
         GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${launcher}")
  endif()
  set(properties "")
  if(ARG_LABEL)
    list(APPEND properties LABELS "${ARG_LABEL}")
  endif()
  if(ARG_SERIAL)
    list(APPEND properties RUN_SERIAL TRUE)
  endif()
  include(GoogleTest)
  if(properties)
    gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
  else()
    gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# A Google Benchmark executable; built with the tests, run by hand
# (see the README's section on benchmarks), never by CTest.
function(kiv_benchmark name)
  if(NOT KIV_BUILD_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/benchmarks)
  kiv_target_defaults(${name})
endfunction()

# With clang and KIV_FUZZ, the target `kiv_fuzzers` builds every libFuzzer
# binary (and its replay executable, whose build may write the corpus), and
# fuzz/fuzzers.txt lists one line per fuzzer: its path, a tab, its corpus
# folder. scripts/test.sh runs each of them from that list.
if(KIV_FUZZ AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_custom_target(kiv_fuzzers)
  set(KIV_FUZZER_LIST ${CMAKE_BINARY_DIR}/fuzz/fuzzers.txt)
  file(WRITE ${KIV_FUZZER_LIST} "")
endif()

# A fuzz target: one source defining LLVMFuzzerTestOneInput. Always builds a
# replay executable that CTest runs over the checked-in corpus folder (so the
# corpus runs under the sanitizers in CI); with clang and KIV_FUZZ it also
# builds a libFuzzer binary named <name>_fuzzer.
# kiv_fuzz_target(name SOURCES ... LIBS ... CORPUS dir)
function(kiv_fuzz_target name)
  cmake_parse_arguments(ARG "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name}_replay ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/fuzz_replay_main.cpp)
  target_include_directories(${name}_replay PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name}_replay PRIVATE ${ARG_LIBS})
  set_target_properties(${name}_replay PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  kiv_target_defaults(${name}_replay)
  add_test(NAME ${name}_corpus COMMAND ${name}_replay ${ARG_CORPUS})
  if(KIV_FUZZ AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_executable(${name}_fuzzer ${ARG_SOURCES})
    target_include_directories(${name}_fuzzer PRIVATE ${PROJECT_SOURCE_DIR})
    target_compile_options(${name}_fuzzer PRIVATE -fsanitize=fuzzer)
    target_link_options(${name}_fuzzer PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name}_fuzzer PRIVATE ${ARG_LIBS})
    set_target_properties(${name}_fuzzer PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    kiv_target_defaults(${name}_fuzzer)
    add_dependencies(kiv_fuzzers ${name}_fuzzer ${name}_replay)
    file(APPEND ${KIV_FUZZER_LIST} "${CMAKE_BINARY_DIR}/fuzz/${name}_fuzzer\t${ARG_CORPUS}\n")
  endif()
endfunction()
