# Compiler settings shared by every target of the project: warnings, sanitizers.
add_library(project_options INTERFACE)
target_compile_options(project_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
    -Woverloaded-virtual -Wimplicit-fallthrough)
# GCC 12 reports std::string concatenations as overlapping copies at -O3 (a false positive of
# -Wrestrict in libstdc++'s inlined code); keep it from failing builds.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(project_options INTERFACE -Wno-restrict)
endif()
if(GAME_WERROR)
    target_compile_options(project_options INTERFACE -Werror)
endif()
if(GAME_FUZZ)
    # Every library of the game is instrumented for the fuzzer's coverage and checked by the
    # sanitizers; the fuzz targets link libFuzzer's driver themselves.
    target_compile_options(project_options INTERFACE
        -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -O1 -g
        # clang 14 cannot emit the function-type check around coroutine frames.
        -fno-sanitize=function)
    target_link_options(project_options INTERFACE -fsanitize=address,undefined)
endif()
if(GAME_SANITIZE)
    target_compile_options(project_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -O1
        # Line tables are all a sanitizer report needs; full debug information, copied into
        # every statically linked test program, makes the tree several times larger.
        -g1)
    target_link_options(project_options INTERFACE -fsanitize=address,undefined)
endif()

# game_add_test(NAME SOURCES... LIBS...): a GoogleTest program whose cases ctest runs one by one.
function(game_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main project_options)
    # Bakes the tests' navigation modules keep between runs go to the build tree, never to the
    # user's cache folder.
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-cache")
endfunction()
