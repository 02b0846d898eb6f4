# Compiler settings shared by every target: warnings, sanitizers, fuzzing, ccache.

find_program(TERVAK_CCACHE ccache)
if(TERVAK_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER ${TERVAK_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${TERVAK_CCACHE})
endif()

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE Debug CACHE STRING "Build type" FORCE)
endif()

# Some eighty programs link against the core: lld links each in a third of the default linker's
# processor time, and on few cores in less than mold, whose threads cost more than they save there.
find_program(TERVAK_LLD ld.lld)
if(TERVAK_LLD)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld TERVAK_LINKS_WITH_LLD)
  if(TERVAK_LINKS_WITH_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

add_compile_options(-Wall -Wextra)
# A multiply and an add stay two roundings: fused where the compiler folds constants and apart where
# it does not, a sum came out a bit apart between an optimised build and a debug one, and between a
# value and the same value computed in a test.
add_compile_options(-ffp-contract=off)
if(TERVAK_WERROR)
  add_compile_options(-Werror)
endif()

if(TERVAK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(TERVAK_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "TERVAK_FUZZ needs clang (libFuzzer)")
endif()
# The fuzz targets follow their coverage through the libraries they link and their own sources; the
# tests, the Qt backend and the programs need none, and compile a fifth faster without it.
function(tervak_fuzz_coverage target)
  if(TERVAK_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# The standard headers that nearly every source reaches through the project's own headers make up
# most of what the compiler reads: each target parses them once, as a precompiled header. Those
# after the first line are reached by a third to three quarters of the sources (<filesystem>,
# <sstream> and <chrono> through the file and time headers are the heaviest): with them the
# libraries compiled a quarter faster with clang and an eighth with g++, their header made once.
set(TERVAK_PRECOMPILED_STD <algorithm> <array> <cmath> <cstddef> <cstdint> <functional> <memory>
    <optional> <span> <string> <string_view> <utility> <vector>
    <chrono> <cstdio> <cstdlib> <cstring> <deque> <filesystem> <fstream> <iterator> <limits> <map>
    <numeric> <set> <sstream> <stdexcept> <tuple>)
# clang stamps a precompiled header with the time it was made, and no object built with a stamped
# one comes from the compiler cache.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
function(tervak_precompile_headers target)
  target_precompile_headers(${target} PRIVATE ${TERVAK_PRECOMPILED_STD} ${ARGN})
endfunction()

# A Release build compiles the sources of the libraries and of each test program eight at a time in
# one unit (a unity build): it reads the headers an eighth as often. Library sources whose file-local
# names clash with a neighbour's are compiled alone (cmake/TervakUnitySkips.cmake); the tests keep
# theirs apart in a namespace of their own (tests/CMakeLists.txt).
if(NOT DEFINED CMAKE_UNITY_BUILD AND CMAKE_BUILD_TYPE STREQUAL "Release")
  set(CMAKE_UNITY_BUILD ON)
endif()

# Collects the .cpp files of one source folder (recursively) into VAR.
function(tervak_glob_sources var folder)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  set(${var} ${found} PARENT_SCOPE)
endfunction()
