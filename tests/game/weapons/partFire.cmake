# Tests of firing, hit resolution, ammunition and reloading of the held gun.
game_add_test(test_game_weapons_fire
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/WeaponFiringTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/WeaponAmmoTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/SprintReloadTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/UnderwaterFireTest.cpp
    LIBS game)
