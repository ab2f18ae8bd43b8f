# The cut-scenes: make_scenes.py writes every scene's data file into the game
# folder and the scene classes into the build tree; the classes are compiled
# into the game library. Included from src/ so the generated source belongs to
# the library's directory.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(VELKOR_SCENES_SRC ${CMAKE_BINARY_DIR}/generated-scenes)
set(VELKOR_SCENES_TOOL ${PROJECT_SOURCE_DIR}/tools/scenes/make_scenes.py)
file(GLOB VELKOR_SCENES_MODULES ${PROJECT_SOURCE_DIR}/tools/scenes/*.py)
add_custom_command(
  OUTPUT ${VELKOR_SCENES_SRC}/scenes_generated.cpp ${VELKOR_SCENES_SRC}/scenes_generated.h
         ${VELKOR_SCENES_SRC}/scenes.stamp ${VELKOR_GAME_DIR}/szene_26.mem
  COMMAND ${Python3_EXECUTABLE} ${VELKOR_SCENES_TOOL} ${VELKOR_GAME_DIR} ${VELKOR_SCENES_SRC}
  DEPENDS ${VELKOR_SCENES_MODULES}
  COMMENT "Generating the cut-scenes")
target_sources(velkor PRIVATE ${VELKOR_SCENES_SRC}/scenes_generated.cpp
                              ${VELKOR_SCENES_SRC}/scenes_generated.h)
target_include_directories(velkor PUBLIC ${VELKOR_SCENES_SRC})
set_source_files_properties(${VELKOR_SCENES_SRC}/scenes_generated.cpp PROPERTIES SKIP_AUTOMOC ON)
set_source_files_properties(${VELKOR_SCENES_SRC}/scenes_generated.h PROPERTIES SKIP_AUTOMOC ON)
