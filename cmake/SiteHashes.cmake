# cmake -DDIR=<data/websites> -DOUT=<file> -P SiteHashes.cmake
# Writes the SHA-256 of every site file that can carry a script (everything
# but pictures) as a C++ initializer list: the pages the browser may run.
file(GLOB_RECURSE files ${DIR}/*)
list(SORT files)
set(body "")
foreach(f IN LISTS files)
  if(f MATCHES "\\.([Pp][Nn][Gg]|[Jj][Pp][Ee]?[Gg]|[Gg][Ii][Ff])$")
    continue()
  endif()
  file(SHA256 ${f} h)
  file(RELATIVE_PATH rel ${DIR} ${f})
  string(APPEND body "    \"${h}\", // ${rel}\n")
endforeach()
file(WRITE ${OUT}.tmp "// Generated from data/websites by cmake/SiteHashes.cmake.\n${body}")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
