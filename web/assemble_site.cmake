# cmake -DSITE=folder -DPAGE_FILES=list -DLEXICON_FILES=list -DICON=svg -P assemble_site.cmake
# The module is in SITE already; the page's files go beside it, the lexicon under data/,
# and sw.js gets the list of every file and a version that changes with any of them, so
# that a visit after an update caches the new site whole.
file(COPY ${PAGE_FILES} DESTINATION "${SITE}")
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
get_filename_component(here "${CMAKE_SCRIPT_MODE_FILE}" DIRECTORY)
configure_file("${here}/sw.js.in" "${SITE}/sw.js" @ONLY)
