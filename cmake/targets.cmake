set(TRINKET_PREBUILT_CONTENT "" CACHE PATH "Built content to use instead of building it in this tree")
if(TRINKET_PREBUILT_CONTENT)
  set(TRINKET_CONTENT_DIR ${TRINKET_PREBUILT_CONTENT})
else()
  set(TRINKET_CONTENT_DIR ${PROJECT_BINARY_DIR}/content)
endif()

file(STRINGS ${PROJECT_SOURCE_DIR}/src/layers.txt TRINKET_LAYERS REGEX "^[a-z]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/layers.txt)

include_directories(${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)

# Two precompiled headers of other people's code: one for the game, one with GoogleTest on top.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
set(precompiled
  <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
  <optional> <set> <span> <stdexcept> <string> <unordered_map> <unordered_set> <variant> <vector>
  <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <nlohmann/json_fwd.hpp>
  <tsl/ordered_map.h>)
add_library(pch OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_precompile_headers(pch PRIVATE ${precompiled})
add_library(pch_tests OBJECT EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/empty.cpp)
target_precompile_headers(pch_tests PRIVATE ${precompiled} <gmock/gmock.h> <gtest/gtest.h> <nlohmann/json.hpp>)

# Every source under `folder` but main.cpp, which belongs to a program.
function(trinket_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A static library of everything under `folder`; the remaining arguments are what it links.
function(trinket_library name folder)
  trinket_sources(sources ${folder})
  if(NOT sources)
    set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARGN})
  target_precompile_headers(${name} REUSE_FROM pch)
endfunction()

function(trinket_program name main)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_precompile_headers(${name} REUSE_FROM pch)
endfunction()
