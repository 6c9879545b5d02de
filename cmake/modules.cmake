# Helpers shared by the build's folders.

# Code that goes into a driver module hides everything but its marked entry points.
function(qn_hidden_visibility target)
    set_target_properties(${target} PROPERTIES
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# A Windows-style shared library: the file bears its Windows name (NAME.DLL), so that LoadLibraryW of
# "...\NAME.DLL" in the mapped driver directory finds it; nothing may stay undefined at link time.
function(qn_windows_dll target)
    set_target_properties(${target} PROPERTIES PREFIX "" SUFFIX ".DLL" OUTPUT_NAME ${target})
    if(NOT QN_FUZZ)   # the fuzz build's runtimes are the harness program's
        target_link_options(${target} PRIVATE -Wl,--no-undefined)
    endif()
endfunction()

# A driver module: every source below the given folders goes into a static core that the tests link
# directly, and the module itself is that core, whole, as a shared library.
function(qn_driver_module module core)
    set(sources)
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    if(NOT sources)
        set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
    endif()
    add_library(${core} STATIC ${sources})
    qn_hidden_visibility(${core})
    target_include_directories(${core} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${core} PUBLIC settings platform)

    add_library(${module} SHARED ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
    qn_hidden_visibility(${module})
    qn_windows_dll(${module})
    target_link_libraries(${module} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${core}>" settings platform)
    if(QN_FUZZ)
        target_link_options(${module} PRIVATE ${QN_FUZZ_WRAPPED_COMPARES})
    endif()
endfunction()

# Limits a module's dynamic symbols to the given entry points with a linker version script: template code the
# module instantiates from the standard library (std::to_chars and the like) would otherwise be exported too.
function(qn_module_exports module)
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${module}.exports)
    list(JOIN ARGN "; " names)
    # Written only when its text changes: `make build-test` configures every time, and a new time stamp would
    # relink both modules (under a running test that copies them into its world, half written).
    file(CONFIGURE OUTPUT ${script} CONTENT "{\n  global: ${names};\n  local: *;\n};\n" @ONLY)
    target_link_options(${module} PRIVATE -Wl,--version-script=${script})
    set_property(TARGET ${module} APPEND PROPERTY LINK_DEPENDS ${script})
endfunction()

# Registers a test program's tests with CTest in groups of up to GROUP_SIZE (32) tests, whole suites packed
# together, found by listing them once the program is linked (test_groups.cmake says why groups). PREFIX goes
# before each group's name; the SOLO suites run as groups of their own.
function(qn_test_groups target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PREFIX;GROUP_SIZE" "SOLO")
    if(NOT arg_GROUP_SIZE)
        set(arg_GROUP_SIZE 32)
    endif()
    set(groups ${CMAKE_CURRENT_BINARY_DIR}/${target}_groups.cmake)
    list(JOIN arg_SOLO "," solo)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${target}> -DPREFIX=${arg_PREFIX}
                -DGROUP_SIZE=${arg_GROUP_SIZE} "-DSOLO=${solo}" -DWORKDIR=${CMAKE_CURRENT_BINARY_DIR} -DOUTPUT=${groups}
                -P ${PROJECT_SOURCE_DIR}/cmake/test_groups.cmake
        BYPRODUCTS ${groups}
        VERBATIM)
    # Until the program is built, CTest shows one failing entry in place of its groups.
    set(include ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake)
    file(WRITE ${include} "if(EXISTS [==[${groups}]==])\n  include([==[${groups}]==])\nelse()\n"
                          "  add_test([==[${target}_NOT_BUILT]==] [==[${target}_NOT_BUILT]==])\nendif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include})
endfunction()
