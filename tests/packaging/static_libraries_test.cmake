# Configured with -DBUILD_SHARED_LIBS=ON, every library of the project stays static, so
# that an installed program needs no library of the build tree. The one module, the
# chart library that the progress window loads, is installed with the program. The configuration is
# read through CMake's file API; the build is not repeated, which would cost more than
# all the other tests together.
#   cmake -DSOURCE=DIR -DSCRATCH=DIR -DGENERATOR=G -DCOMPILER=CXX -P static_libraries_test.cmake
file(REMOVE_RECURSE "${SCRATCH}")
file(WRITE "${SCRATCH}/.cmake/api/v1/query/codemodel-v2" "")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${SCRATCH}" -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${COMPILER}"
          -DBUILD_SHARED_LIBS=ON -DBUILD_TESTING=ON -DQUIRBEL_BENCH=OFF
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "configuring with BUILD_SHARED_LIBS=ON failed:\n${errors}")
endif()

file(GLOB codemodel "${SCRATCH}/.cmake/api/v1/reply/codemodel-v2-*.json")
file(READ "${codemodel}" json)
string(JSON targets GET "${json}" configurations 0 targets)
string(JSON count LENGTH "${targets}")
math(EXPR last "${count} - 1")
set(static "")
set(shared "")
foreach(i RANGE ${last})
  string(JSON file GET "${targets}" ${i} jsonFile)
  file(READ "${SCRATCH}/.cmake/api/v1/reply/${file}" target)
  string(JSON name GET "${target}" name)
  string(JSON type GET "${target}" type)
  if(type STREQUAL "STATIC_LIBRARY")
    list(APPEND static ${name})
  elseif(type STREQUAL "SHARED_LIBRARY" OR (type STREQUAL "MODULE_LIBRARY" AND NOT name STREQUAL "day_chart"))
    list(APPEND shared ${name})
  endif()
endforeach()
file(REMOVE_RECURSE "${SCRATCH}")
if(shared)
  message(FATAL_ERROR "built as shared libraries with BUILD_SHARED_LIBS=ON: ${shared}")
endif()
if(NOT static)
  message(FATAL_ERROR "no static library found: the file API reply is not what this test reads")
endif()
message(STATUS "static with BUILD_SHARED_LIBS=ON: ${static}")
