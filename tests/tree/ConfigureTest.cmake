# Every folder, list file and source the build names must exist: a renamed or missing one stops
# the configure with a message saying which, instead of dropping its tests (or a benchmark)
# unseen. And a test folder or test source that no list names stops it too.
#
# Run by ctest as: cmake -DSOURCE=<tree> -DWORK=<scratch folder> -DGENERATOR=<generator>
#                        -DCXX=<compiler> -P ConfigureTest.cmake
# It copies the tree to WORK, then for each case changes the copy, configures it, checks the
# outcome and puts the copy back.

foreach(var SOURCE WORK GENERATOR CXX)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "ConfigureTest.cmake needs -D${var}=...")
    endif()
endforeach()

set(tree ${WORK}/tree)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${tree})
file(GLOB entries RELATIVE ${SOURCE} ${SOURCE}/*)
foreach(entry IN LISTS entries)
    # Version control and build trees are not part of the source.
    if(entry MATCHES "^\\." OR entry STREQUAL "build" OR EXISTS ${SOURCE}/${entry}/CMakeCache.txt)
        continue()
    endif()
    file(COPY ${SOURCE}/${entry} DESTINATION ${tree})
endforeach()

set(failures 0)

# Configures the copy; `expected` is "" for a clean configure, else a text its errors contain.
function(expect_configure what expected)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -S ${tree} -B ${WORK}/build -G ${GENERATOR}
                -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_BUILD_TYPE=Release -DGAME_BENCH=ON
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    string(REGEX REPLACE "[ \t\r\n]+" " " err "${err}")  # CMake wraps its messages
    if(expected STREQUAL "")
        if(NOT status EQUAL 0)
            message(SEND_ERROR "${what}: the configure failed:\n${err}")
            math(EXPR failures "${failures} + 1")
        endif()
    elseif(status EQUAL 0)
        message(SEND_ERROR "${what}: the configure went through; it must stop")
        math(EXPR failures "${failures} + 1")
    else()
        string(FIND "${err}" "${expected}" at)
        if(at EQUAL -1)
            message(SEND_ERROR
                "${what}: the configure stopped, but without \"${expected}\":\n${err}")
            math(EXPR failures "${failures} + 1")
        endif()
    endif()
    set(failures ${failures} PARENT_SCOPE)
endfunction()

# Moves a file of the copy away, configures, and moves it back.
function(expect_missing path expected)
    file(RENAME ${tree}/${path} ${WORK}/moved-away)
    expect_configure("without ${path}" "${expected}")
    file(RENAME ${WORK}/moved-away ${tree}/${path})
    set(failures ${failures} PARENT_SCOPE)
endfunction()

# Adds a file to the copy, configures, and removes it again.
function(expect_added path content expected)
    cmake_path(GET path PARENT_PATH folder)
    set(made_folder OFF)
    if(NOT EXISTS ${tree}/${folder})
        set(made_folder ON)
    endif()
    file(WRITE ${tree}/${path} "${content}")
    expect_configure("with a new ${path}" "${expected}")
    file(REMOVE ${tree}/${path})
    if(made_folder)
        file(REMOVE_RECURSE ${tree}/${folder})
    endif()
    set(failures ${failures} PARENT_SCOPE)
endfunction()

expect_configure("the tree as it is" "")
expect_missing(tests/game/effects/CMakeLists.txt "does not contain a CMakeLists.txt file")
expect_missing(tests/engine/nav/CMakeLists.txt "does not contain a CMakeLists.txt file")
expect_missing(tests/desktop/CMakeLists.txt "does not contain a CMakeLists.txt file")
expect_missing(tests/game/weapons/partC.cmake "include could not find requested file")
expect_missing(game/weapons/CMakeLists.partB.cmake "include could not find requested file")
expect_missing(bench/nav_bench.cpp "Cannot find source file")
expect_missing(tests/game/effects/DataModelTest.cpp "Cannot find source file")
expect_added(tests/engine/unlisted/CMakeLists.txt
             "game_add_test(test_engine_unlisted SOURCES UnlistedTest.cpp LIBS engine_core)\n"
             "this test folder is not added")
expect_added(tests/game/effects/TitleTest.cpp "" "no test program builds this file")
expect_configure("the tree put back" "")

file(REMOVE_RECURSE ${WORK})
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} configure checks failed")
endif()
