# Warnings and, when asked, the sanitizers, carried by one INTERFACE target so that
# they reach the project's own targets only, never the packages it finds.
add_library(quirbel_flags INTERFACE)
target_compile_options(quirbel_flags INTERFACE -Wall -Wextra -Wpedantic)
if(QUIRBEL_SANITIZE OR QUIRBEL_FUZZ)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
  target_compile_options(quirbel_flags INTERFACE ${sanitizers} -fno-omit-frame-pointer)
  target_link_options(quirbel_flags INTERFACE ${sanitizers})
endif()
if(QUIRBEL_FUZZ)
  target_compile_options(quirbel_flags INTERFACE -fsanitize=fuzzer-no-link)  # coverage for the fuzzers
endif()

# Links quirbel_flags into every library and executable defined under the source
# tree, so that a new folder's targets get them without asking. Called once, last.
function(quirbel_link_flags_everywhere)
  set(folders ${PROJECT_SOURCE_DIR})
  while(folders)
    list(POP_FRONT folders folder)
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      get_target_property(third_party ${target} QUIRBEL_THIRD_PARTY)
      if(third_party)
        continue()  # another project's source, built as it comes
      endif()
      if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
        target_link_libraries(${target} PRIVATE quirbel_flags)
      endif()
    endforeach()
  endwhile()
endfunction()
