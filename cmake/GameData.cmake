# build/game is the working directory of the game and of the tests: the
# committed data/ tree is mirrored there on every build, and the generators
# of tools/ write their products (database, pictures, sounds) into it.
add_custom_target(game_data ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/data ${VELKOR_GAME_DIR}
  COMMENT "Laying out the game folder")

# velkor_render_svgs(<target> <manifest> [OUTPUT_DIR <dir>]): renders the SVG
# sources a manifest lists into the game folder, or into OUTPUT_DIR (e.g. a
# build-tree folder whose PNGs a .qrc compiles in). See tools/svgrender.
function(velkor_render_svgs target manifest)
  cmake_parse_arguments(VR "" "OUTPUT_DIR" "" ${ARGN})
  set(outdir ${VELKOR_GAME_DIR})
  if(VR_OUTPUT_DIR)
    set(outdir ${VR_OUTPUT_DIR})
  endif()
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
    list(APPEND outs ${outdir}/${out})
  endforeach()
  list(REMOVE_DUPLICATES deps)
  add_custom_command(OUTPUT ${outs}
    COMMAND velkor_svgrender ${manifest} ${outdir}
    DEPENDS velkor_svgrender ${deps}
    COMMENT "Rendering ${target}")
  add_custom_target(${target} DEPENDS ${outs})
  if(NOT VR_OUTPUT_DIR)
    add_dependencies(game_data ${target})
  endif()
endfunction()

# velkor_compile_art(<name> <manifest> [EXTRA <file>...]): renders a manifest's
# SVGs into ${CMAKE_BINARY_DIR}/generated-art/<dir of the manifest> and
# compiles them into the game library as <name>.qrc (Q_INIT_RESOURCE(<name>)).
# A file's resource prefix is the first folder of its output path, so
# "desktop/x.png" becomes ":/desktop/desktop/x.png". EXTRA names files the
# caller has already placed in that folder (e.g. a style sheet).
function(velkor_compile_art name manifest)
  cmake_parse_arguments(VA "" "" "EXTRA" ${ARGN})
  get_filename_component(mdir ${manifest} DIRECTORY)
  get_filename_component(family ${mdir} NAME)
  set(gen ${CMAKE_BINARY_DIR}/generated-art/${family})
  velkor_render_svgs(${name}_render ${manifest} OUTPUT_DIR ${gen})

  file(STRINGS ${manifest} lines)
  set(outs ${VA_EXTRA})
  foreach(l IN LISTS lines)
    string(STRIP "${l}" l)
    if(l STREQUAL "" OR l MATCHES "^#")
      continue()
    endif()
    string(REGEX REPLACE "[ \t]+" ";" parts "${l}")
    list(GET parts 1 out)
    list(APPEND outs ${out})
  endforeach()
  set(prefixes)
  foreach(o IN LISTS outs)
    string(REGEX MATCH "^[^/]+" p "${o}")
    list(APPEND prefixes ${p})
  endforeach()
  list(REMOVE_DUPLICATES prefixes)
  set(qrc "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n")
  foreach(p IN LISTS prefixes)
    string(APPEND qrc "  <qresource prefix=\"/${p}\">\n")
    foreach(o IN LISTS outs)
      if(o MATCHES "^${p}/")
        string(APPEND qrc "    <file>${o}</file>\n")
      endif()
    endforeach()
    string(APPEND qrc "  </qresource>\n")
  endforeach()
  string(APPEND qrc "</RCC>\n")
  file(CONFIGURE OUTPUT ${gen}/${name}.qrc CONTENT "${qrc}" @ONLY)
  target_sources(velkor PRIVATE ${gen}/${name}.qrc)
  add_dependencies(velkor ${name}_render)
endfunction()
