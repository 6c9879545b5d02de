# Run at build time (cmake -P) after a test program is linked: lists its tests and writes the CTest file that
# registers them in groups, each group a run of the program over up to GROUP_SIZE tests of one suite.
#   PROGRAM     the test program
#   PREFIX      put before each group's name (may be empty)
#   GROUP_SIZE  most tests in one group
#   WORKDIR     the folder the tests run in
#   OUTPUT      the CTest file to write
#
# Starting the sanitized program under the emulator costs more than most of its tests take, so a test of its
# own process each was mostly start-up. The tests keep no state from one to the next (each makes its world
# afresh), and a group is still small enough that CTest spreads the work over every core.

execute_process(COMMAND ${PROGRAM} --gtest_list_tests
                WORKING_DIRECTORY ${WORKDIR}
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 60)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "listing the tests of ${PROGRAM} failed (${result}):\n${listing}${errors}")
endif()

set(script "")
set(suite "")
set(tests "")

# Writes the groups of the suite read so far.
macro(write_suite)
    list(LENGTH tests count)
    if(count GREATER 0)
        math(EXPR groups "(${count} + ${GROUP_SIZE} - 1) / ${GROUP_SIZE}")
        set(group 0)
        set(start 0)
        while(start LESS count)
            math(EXPR group "${group} + 1")
            math(EXPR stop "${start} + ${GROUP_SIZE}")
            if(stop GREATER count)
                set(stop ${count})
            endif()
            if(GROUP_SIZE EQUAL 1)
                list(GET tests ${start} test)
                set(filter "${suite}.${test}")
                set(name "${PREFIX}${suite}.${test}")
            elseif(groups EQUAL 1)
                # A suite in one group runs as the suite, so that tests added to it later need no new pattern.
                set(filter "${suite}.*")
                set(name "${PREFIX}${suite}")
            else()
                set(filter "")
                set(i ${start})
                while(i LESS stop)
                    list(GET tests ${i} test)
                    string(APPEND filter "${suite}.${test}:")
                    math(EXPR i "${i} + 1")
                endwhile()
                set(name "${PREFIX}${suite}#${group}")
            endif()
            string(APPEND script "add_test([==[${name}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${filter}]==])\n")
            string(APPEND script "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKDIR}]==])\n")
            set(start ${stop})
        endwhile()
    endif()
    set(tests "")
endmacro()

string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
    # A suite's line is its name and a dot (a typed or parameterised suite adds a comment); its tests follow,
    # indented, each possibly with the comment of its parameter.
    string(REGEX REPLACE "  *#.*$" "" line "${line}")
    if(line MATCHES "^([^ ]+)\\.$")
        write_suite()
        set(suite ${CMAKE_MATCH_1})
    elseif(line MATCHES "^  ([^ ]+)$")
        list(APPEND tests ${CMAKE_MATCH_1})
    endif()
endforeach()
write_suite()

file(WRITE ${OUTPUT} "${script}")
