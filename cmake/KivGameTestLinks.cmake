# The game's tests link the game library under test and a small platform
# stand-in, not the runtime's window or the flag-file reader: a game test that
# opens a window or reads TOML is testing the runtime by accident.
# kiv_check_game_test_links() fails the configure when a test executable under
# tests/game reaches a forbidden library, unless it is listed below.

# Libraries a game test may not reach, each with what it stands for.
set(KIV_GAME_TEST_FORBIDDEN
  "kiv_ui=the runtime's window library"
  "kiv_gpu=the GPU plugins with their presenter and window drawers"
  "kiv_cvar=the flag-file reader"
  "tomlplusplus::tomlplusplus=the TOML reader")

# Tests that are about driving the runtime, and why they may.
set(KIV_GAME_TEST_LINK_EXCEPTIONS
  "game_engine_input_controller_test=drives a virtual controller through the runtime's SDL input system and window"
  "game_render_device_draw_test=draws on OpenGL in a window through the device test support"
  "game_render_draw_test=shows the renderer's frames on OpenGL in a window through the device test support"
  "game_render_textures_draw_test=draws the texture manager's textures on OpenGL in a window through the device test support")

# Every target `target` links, directly or through other targets' interfaces:
# sets <out> to the list and <out>_via_<lib> to the target that pulled <lib> in.
function(kiv_link_closure target out)
  get_target_property(direct ${target} LINK_LIBRARIES)
  set(queue "")
  foreach(lib IN LISTS direct)
    list(APPEND queue "${target}>${lib}")
  endforeach()
  set(seen "")
  while(queue)
    list(POP_FRONT queue entry)
    string(REPLACE ">" ";" pair "${entry}")
    list(GET pair 0 parent)
    list(GET pair 1 lib)
    # A private dependency of a static library shows as $<LINK_ONLY:name>.
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
    if(lib MATCHES "^\\$<" OR NOT TARGET "${lib}" OR "${lib}" IN_LIST seen)
      continue()
    endif()
    list(APPEND seen "${lib}")
    set(${out}_via_${lib} "${parent}" PARENT_SCOPE)
    get_target_property(next "${lib}" INTERFACE_LINK_LIBRARIES)
    if(next)
      foreach(child IN LISTS next)
        list(APPEND queue "${lib}>${child}")
      endforeach()
    endif()
  endwhile()
  set(${out} "${seen}" PARENT_SCOPE)
endfunction()

# The test executables (not the benchmarks) defined in `dir` and below it.
function(kiv_test_executables dir out)
  set(found "")
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(output ${target} RUNTIME_OUTPUT_DIRECTORY)
    if(type STREQUAL "EXECUTABLE" AND output STREQUAL "${CMAKE_BINARY_DIR}/tests")
      list(APPEND found ${target})
    endif()
  endforeach()
  get_property(children DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(child IN LISTS children)
    kiv_test_executables("${child}" child_found)
    list(APPEND found ${child_found})
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

function(kiv_check_game_test_links)
  kiv_test_executables("${PROJECT_SOURCE_DIR}/tests/game" tests)
  set(problems "")
  foreach(test IN LISTS tests)
    kiv_link_closure(${test} linked)
    set(excepted FALSE)
    foreach(exception IN LISTS KIV_GAME_TEST_LINK_EXCEPTIONS)
      if(exception MATCHES "^${test}=")
        set(excepted TRUE)
      endif()
    endforeach()
    set(reaches_forbidden FALSE)
    foreach(forbidden IN LISTS KIV_GAME_TEST_FORBIDDEN)
      string(REGEX MATCH "^[^=]+" lib "${forbidden}")
      string(REGEX REPLACE "^[^=]+=" "" what "${forbidden}")
      if(NOT lib IN_LIST linked)
        continue()
      endif()
      set(reaches_forbidden TRUE)
      if(NOT excepted)
        # The chain from the test down to the forbidden library.
        set(chain "${lib}")
        set(at "${lib}")
        while(NOT at STREQUAL test)
          set(at "${linked_via_${at}}")
          string(PREPEND chain "${at} -> ")
        endwhile()
        string(APPEND problems "  ${test} links ${what}: ${chain}\n")
      endif()
    endforeach()
    if(excepted AND NOT reaches_forbidden)
      string(APPEND problems
        "  ${test} no longer links a forbidden library: take it off KIV_GAME_TEST_LINK_EXCEPTIONS\n")
    endif()
  endforeach()
  if(problems)
    message(FATAL_ERROR "Game tests reach runtime libraries they should not "
                        "(see cmake/KivGameTestLinks.cmake):\n${problems}")
  endif()
endfunction()
