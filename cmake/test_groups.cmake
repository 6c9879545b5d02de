# Run at build time (cmake -P) after a test program is linked: lists its tests and writes the CTest file that
# registers them in groups, each group a run of the program over up to GROUP_SIZE tests: whole suites packed
# together in their order, a suite larger than that split.
#   PROGRAM     the test program
#   PREFIX      put before each group's name (may be empty)
#   GROUP_SIZE  most tests in one group
#   SOLO        suites (separated by commas) that run as groups of their own, whatever their size: suites whose
#               tests take minutes, which packed with others would keep one core busy long after the rest
#   WORKDIR     the folder the tests run in
#   OUTPUT      the CTest file to write
#
# Starting the sanitized program under the emulator costs more than most of its tests take (seconds: the
# emulator translates every page of code the start-up runs), so a test of its own process each was mostly
# start-up, and so were groups of a few. The tests keep no state from one to the next (each makes its world
# afresh), and there are still enough groups for CTest to spread the work over every core.

cmake_policy(SET CMP0057 NEW)   # if(... IN_LIST ...)

execute_process(COMMAND ${PROGRAM} --gtest_list_tests
                WORKING_DIRECTORY ${WORKDIR}
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 60)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "listing the tests of ${PROGRAM} failed (${result}):\n${listing}${errors}")
endif()

set(script "")
set(suite "")
set(tests "")
# The group being packed: its suites, their filters and its count of tests.
set(packed_names "")
set(packed_filters "")
set(packed_count 0)

macro(add_group name filter)
    string(APPEND script "add_test([==[${name}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${filter}]==])\n")
    string(APPEND script "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKDIR}]==])\n")
endmacro()

# Writes the suites packed so far as one group, named for them all ("A+B+C"), so that `ctest -R B` still finds
# the group that runs suite B.
macro(write_packed)
    if(packed_count GREATER 0)
        list(JOIN packed_names "+" name)
        list(JOIN packed_filters ":" filter)
        add_group("${PREFIX}${name}" "${filter}")
    endif()
    set(packed_names "")
    set(packed_filters "")
    set(packed_count 0)
endmacro()

# The suite read so far joins the group being packed while the group stays within GROUP_SIZE tests; a suite
# larger than that is split into groups of its own, "Suite#1", "Suite#2", ...
string(REPLACE "," ";" solo_suites "${SOLO}")

macro(write_suite)
    list(LENGTH tests count)
    if(count GREATER 0)
        math(EXPR room "${GROUP_SIZE} - ${packed_count}")
        if(suite IN_LIST solo_suites AND count LESS_EQUAL GROUP_SIZE)
            add_group("${PREFIX}${suite}" "${suite}.*")
        elseif(count GREATER GROUP_SIZE)
            write_packed()
            set(group 0)
            set(start 0)
            while(start LESS count)
                math(EXPR group "${group} + 1")
                math(EXPR stop "${start} + ${GROUP_SIZE}")
                if(stop GREATER count)
                    set(stop ${count})
                endif()
                set(filter "")
                set(i ${start})
                while(i LESS stop)
                    list(GET tests ${i} test)
                    string(APPEND filter "${suite}.${test}:")
                    math(EXPR i "${i} + 1")
                endwhile()
                if(GROUP_SIZE EQUAL 1)
                    add_group("${PREFIX}${suite}.${test}" "${suite}.${test}")
                else()
                    add_group("${PREFIX}${suite}#${group}" "${filter}")
                endif()
                set(start ${stop})
            endwhile()
        else()
            if(count GREATER room)
                write_packed()
            endif()
            if(GROUP_SIZE EQUAL 1)
                list(GET tests 0 test)
                add_group("${PREFIX}${suite}.${test}" "${suite}.${test}")
            else()
                # A whole suite runs by its pattern, so that tests added to it later need no new filter.
                list(APPEND packed_names "${suite}")
                list(APPEND packed_filters "${suite}.*")
                math(EXPR packed_count "${packed_count} + ${count}")
            endif()
        endif()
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
write_packed()

file(WRITE ${OUTPUT} "${script}")
