# A layer is one static library made of every source file under its folders.

# Without the precompiled header, a file that does not include what it uses fails to compile.
option(FC_PRECOMPILE "Precompile the standard headers" ON)

# Precompiles `headers` once, for the targets that name it in fc_use_precompiled().
function(fc_add_precompiled name)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    file(CONFIGURE OUTPUT ${stub} CONTENT "")
    add_library(${name} OBJECT ${stub})
    target_link_libraries(${name} PRIVATE fmt::fmt)
    if(NOT FC_PRECOMPILE)
        return()
    endif()
    target_precompile_headers(${name} PRIVATE ${ARGN})
    # No two runs of the compiler write the same precompiled file, so ccache is told to hash this list instead.
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum CONTENT "${ARGN}")
endfunction()

function(fc_use_precompiled target name)
    if(FC_PRECOMPILE)
        target_precompile_headers(${target} REUSE_FROM ${name})
    endif()
endfunction()

# Lists the sources under FOLDERS, leaving out those whose path matches the EXCEPT pattern.
function(fc_find_sources result)
    cmake_parse_arguments(ARG "" "EXCEPT" "FOLDERS" ${ARGN})
    list(TRANSFORM ARG_FOLDERS APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARG_FOLDERS})
    if(ARG_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCEPT})
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# USES names the layers below; LIBRARIES the third-party code, which only source files may include.
function(fc_add_layer name)
    cmake_parse_arguments(ARG "" "EXCEPT" "FOLDERS;USES;LIBRARIES" ${ARGN})
    fc_find_sources(sources FOLDERS ${ARG_FOLDERS} EXCEPT ${ARG_EXCEPT})
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/standard-headers.cpp)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_LIBRARIES})
    fc_use_precompiled(${name} standard-headers)
endfunction()

set(FC_STANDARD_HEADERS <algorithm> <any> <array> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector> <fmt/format.h>)
fc_add_precompiled(standard-headers ${FC_STANDARD_HEADERS})
