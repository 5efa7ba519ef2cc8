# Tests of the swung, drawn and launched weapons and of arrows and grenades in flight.
game_add_test(test_game_weapons_melee
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/ArrowObjectTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/DrawAndStrikeTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/ShotPathsTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/GrenadeObjectTest.cpp
    LIBS game)
