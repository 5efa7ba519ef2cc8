# Tests of the inventory, the weapon and the ammunition display.
game_add_test(test_game_weapons_b
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/WeaponDataModelTest.cpp
    LIBS game)
# The inventory: start weapon, switching, cycling, number keys, drops, grenades.
target_sources(test_game_weapons_b PRIVATE ${CMAKE_CURRENT_LIST_DIR}/WeaponSwitchingTest.cpp)
# The in-level unlock panel and the host's weapon messages.
target_sources(test_game_weapons_b PRIVATE ${CMAKE_CURRENT_LIST_DIR}/UnlockPanelTest.cpp)
# The weapon holder of the game's content in every play scene.
target_sources(test_game_weapons_b PRIVATE ${CMAKE_CURRENT_LIST_DIR}/WeaponHolderContentTest.cpp)
# The weapon panel's key.
target_sources(test_game_weapons_b PRIVATE ${CMAKE_CURRENT_LIST_DIR}/WeaponPanelKeyTest.cpp)
# The held weapon's poses, sprint clip, aim ray, orientation, roll, kick and view climb.
target_sources(test_game_weapons_b PRIVATE ${CMAKE_CURRENT_LIST_DIR}/WeaponMotionTest.cpp)
# The held weapon's muzzle flash and light, weapon light and shading.
target_sources(test_game_weapons_b PRIVATE ${CMAKE_CURRENT_LIST_DIR}/WeaponFlashTest.cpp)
