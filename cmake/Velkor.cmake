# velkor_add_test(<name> <source> [LABELS ...] [XVFB])
# One QtTest executable per unit of behaviour, run from the game folder so that
# tests see the same data the game reads.
function(velkor_add_test name source)
  cmake_parse_arguments(VT "XVFB" "" "LABELS;EXTRA_SOURCES" ${ARGN})
  add_executable(${name} ${source} ${VT_EXTRA_SOURCES})
  target_link_libraries(${name} PRIVATE velkor Qt5::Test)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests-bin)
  if(VT_XVFB)
    add_test(NAME ${name}
      COMMAND xvfb-run -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:${name}>
      WORKING_DIRECTORY ${VELKOR_GAME_DIR})
    set_tests_properties(${name} PROPERTIES LABELS "xvfb;${VT_LABELS}"
      ENVIRONMENT "QT_QPA_PLATFORM=xcb")
  else()
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${VELKOR_GAME_DIR})
    set_tests_properties(${name} PROPERTIES LABELS "${VT_LABELS}"
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
  # Tests never touch the player's real folder.
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT
    "VELKOR_HOME=${CMAKE_BINARY_DIR}/test-home/${name}")
  add_dependencies(${name} game_data)
endfunction()

# velkor_add_bench(<name> <source>)
function(velkor_add_bench name source)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE velkor)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench-bin)
  add_dependencies(${name} game_data)
endfunction()
