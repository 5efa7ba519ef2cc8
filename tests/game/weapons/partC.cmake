# Tests of the weapon effects, pickups, the object pool, arrows and grenades.
game_add_test(test_game_weapons_c
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/DataModelCTest.cpp
    LIBS game)
