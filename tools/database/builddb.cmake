# Script mode: SQLITE3, TMP, OUT and SQL (a list of files in load order).
# -bail stops at the first error, so a broken file fails the build.
file(REMOVE ${TMP})
set(input "")
foreach(f IN LISTS SQL)
  file(READ ${f} chunk)
  string(APPEND input "${chunk}\n")
endforeach()
get_filename_component(tmpdir ${TMP} DIRECTORY)
file(WRITE ${tmpdir}/RaviZI.input.sql "${input}")
execute_process(COMMAND ${SQLITE3} -bail ${TMP}
  INPUT_FILE ${tmpdir}/RaviZI.input.sql
  RESULT_VARIABLE rc
  ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
  # Neither a half-built nor a stale database stays behind.
  file(REMOVE ${TMP} ${OUT})
  message(FATAL_ERROR "sqlite3 failed (${rc}): ${err}")
endif()
get_filename_component(outdir ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${outdir})
file(REMOVE ${OUT})
file(RENAME ${TMP} ${OUT})
