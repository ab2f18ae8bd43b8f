# build/game is the working directory of the game and of the tests: the
# committed data/ tree is mirrored there on every build, and the generators
# of tools/ write their products (database, pictures, sounds) into it.
add_custom_target(game_data ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/data ${VELKOR_GAME_DIR}
  COMMENT "Laying out the game folder")

# velkor_render_svgs(<target> <manifest>): renders the SVG sources a manifest
# lists into the game folder (see tools/svgrender).
function(velkor_render_svgs target manifest)
  get_filename_component(mdir ${manifest} DIRECTORY)
  file(STRINGS ${manifest} lines)
  set(deps ${manifest})
  set(outs)
  foreach(l IN LISTS lines)
    string(STRIP "${l}" l)
    if(l STREQUAL "" OR l MATCHES "^#")
      continue()
    endif()
    string(REGEX REPLACE "[ \t]+" ";" parts "${l}")
    list(GET parts 0 src)
    list(GET parts 1 out)
    list(APPEND deps ${mdir}/${src})
    list(APPEND outs ${VELKOR_GAME_DIR}/${out})
  endforeach()
  list(REMOVE_DUPLICATES deps)
  add_custom_command(OUTPUT ${outs}
    COMMAND velkor_svgrender ${manifest} ${VELKOR_GAME_DIR}
    DEPENDS velkor_svgrender ${deps}
    COMMENT "Rendering ${target}")
  add_custom_target(${target} DEPENDS ${outs})
  add_dependencies(game_data ${target})
endfunction()
