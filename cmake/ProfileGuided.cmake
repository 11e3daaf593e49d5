# Profile-guided optimisation of the hot part of a layer. The match's branches follow the play, which the compiler
# cannot guess, so a release build made with GCC compiles that part twice: first with counters, for a trainer that
# plays with it, and then optimised with the counts that the trainer left. The counts change how the code is laid out
# and which branches it keeps, never what it computes: a match replays bit for bit either way
# (CMatchRunner.ReplaysBitForBit). The rest of the layer is compiled as usual, since code that a profile never reached
# would be optimised for size.

option(FC_PROFILE_GUIDED "Optimise the match simulation of a release build with a profile of played matches (GCC)" ON)

# Builds a copy of the layer `name` whose sources that match the HOT pattern count what runs, links it into a program
# made of TRAINER, runs that program, and compiles those sources of the layer with what it counted. Each run of the
# trainer recompiles them. The options of a source file belong to the folder whose targets compile it, so this is
# called from another folder than the layer's: the counting copy made here and the layer made there then each keep
# their own options, and the counting copy depends on no run of the trainer.
function(fc_profile_layer name)
    cmake_parse_arguments(ARG "" "HOT" "TRAINER;INCLUDES" ${ARGN})
    if(NOT FC_PROFILE_GUIDED OR NOT CMAKE_BUILD_TYPE STREQUAL "Release" OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        return()
    endif()
    get_target_property(folder ${name} SOURCE_DIR)
    if(folder STREQUAL CMAKE_CURRENT_SOURCE_DIR)
        message(FATAL_ERROR "The ${name} layer is profiled from its own folder, where its copies would share options")
    endif()
    # The layer names its sources from its own folder, where the HOT pattern matches them.
    get_target_property(sources ${name} SOURCES)
    set(hot ${sources})
    list(FILTER hot INCLUDE REGEX ${ARG_HOT})
    list(TRANSFORM sources PREPEND ${folder}/ REGEX "^[^/]")
    list(TRANSFORM hot PREPEND ${folder}/ REGEX "^[^/]")
    # Both copies of an object name their counts after the source file alone, in one folder, so that they find the
    # same counts. The compiler also names a file's local functions after it, so nothing else would do.
    set(counts ${PROJECT_BINARY_DIR}/profile-${name})
    set(names ${hot})
    list(TRANSFORM names REPLACE ".*/" "")
    list(REMOVE_DUPLICATES names)
    list(LENGTH names unique)
    list(LENGTH hot all)
    if(NOT unique EQUAL all)
        message(FATAL_ERROR "Two of the ${name} layer's profiled source files have one name, and would share counts")
    endif()

    get_target_property(uses ${name} LINK_LIBRARIES)
    add_library(${name}-counting STATIC ${sources})
    target_include_directories(${name}-counting PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name}-counting PUBLIC ${uses})
    fc_use_precompiled(${name}-counting standard-headers)
    # With the counts, the optimiser's third level spends its effort only on what runs, which makes a match some 4%
    # faster. The precompiled header keeps the level that it was made with for all that it defines, so these files go
    # without it. Both copies are compiled alike, so that they are the same code when counting and when reading counts.
    set(level -O3)
    set_property(SOURCE ${hot} APPEND PROPERTY COMPILE_OPTIONS
        ${level} -dumpdir ${counts}/ -fprofile-generate -fprofile-update=single)
    set_property(SOURCE ${hot} PROPERTY SKIP_PRECOMPILE_HEADERS ON)

    add_executable(${name}-trainer ${ARG_TRAINER})
    target_include_directories(${name}-trainer PRIVATE ${ARG_INCLUDES})
    target_link_libraries(${name}-trainer PRIVATE ${name}-counting)
    target_link_options(${name}-trainer PRIVATE -fprofile-generate)

    # Each profiled object of the layer depends on this file, so that a new profile recompiles them.
    set(stamp ${counts}/trained)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${counts}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${counts}
        COMMAND ${name}-trainer
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${name}-trainer
        COMMENT "Training the ${name} layer"
        VERBATIM)
    add_custom_target(${name}-profile DEPENDS ${stamp})
    add_dependencies(${name} ${name}-profile)
    set_property(SOURCE ${hot} TARGET_DIRECTORY ${name} APPEND PROPERTY COMPILE_OPTIONS
        ${level} -dumpdir ${counts}/ -fprofile-use -Wno-missing-profile)
    set_property(SOURCE ${hot} TARGET_DIRECTORY ${name} PROPERTY SKIP_PRECOMPILE_HEADERS ON)
    set_property(SOURCE ${hot} TARGET_DIRECTORY ${name} APPEND PROPERTY OBJECT_DEPENDS ${stamp})
endfunction()
