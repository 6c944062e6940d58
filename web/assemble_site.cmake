# cmake -DSITE=folder -DPAGE_FOLDER=web/site -DPAGE_FILES=list -DLEXICON_FILES=list -DICON=svg -DPYTHON=python3 -P assemble_site.cmake
# The module is in SITE already; the page's files go beside it, its modules as one and its
# style sheet inside it (web/bundle_page.py), the lexicon under data/, and sw.js gets the
# list of every file and a version that changes with any of them, so that a visit after an
# update caches the new site whole.

# What an earlier build left of a page file that is gone, or is now inside another, would be
# cached with the rest.
set(keep quirbel2.js quirbel2.wasm icon.svg sw.js index.html main.js)
set(copied "")
foreach(page_file IN LISTS PAGE_FILES)
  get_filename_component(name "${page_file}" NAME)
  if(NOT name MATCHES "\\.(js|css|html)$")
    list(APPEND keep "${name}")
    list(APPEND copied "${page_file}")
  endif()
endforeach()
file(GLOB present RELATIVE "${SITE}" "${SITE}/*")
foreach(name IN LISTS present)
  list(FIND keep "${name}" kept)
  if(NOT IS_DIRECTORY "${SITE}/${name}" AND kept EQUAL -1)
    file(REMOVE "${SITE}/${name}")
  endif()
endforeach()
file(COPY ${copied} DESTINATION "${SITE}")
get_filename_component(here "${CMAKE_SCRIPT_MODE_FILE}" DIRECTORY)
execute_process(COMMAND "${PYTHON}" "${here}/bundle_page.py" "${PAGE_FOLDER}" "${SITE}" COMMAND_ERROR_IS_FATAL ANY)
file(COPY_FILE "${ICON}" "${SITE}/icon.svg" ONLY_IF_DIFFERENT)
file(MAKE_DIRECTORY "${SITE}/data")
file(COPY ${LEXICON_FILES} DESTINATION "${SITE}/data")

file(GLOB_RECURSE files RELATIVE "${SITE}" "${SITE}/*")
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(hashes "")
set(quoted "")
foreach(file IN LISTS files)
  file(SHA256 "${SITE}/${file}" hash)
  string(APPEND hashes "${file} ${hash}\n")
  string(APPEND quoted "  './${file}',\n")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING "${version}" 0 16 QUIRBEL_SITE_VERSION)
set(QUIRBEL_SITE_FILES "  './',\n${quoted}")
configure_file("${here}/sw.js.in" "${SITE}/sw.js" @ONLY)
