# Tests of the weapon effects, pickups, the object pool, arrows and grenades.
game_add_test(test_game_weapons_c
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/DataModelCTest.cpp
    LIBS game)
# The object pool and positional one-shot sounds.
target_sources(test_game_weapons_c PRIVATE ${CMAKE_CURRENT_LIST_DIR}/ObjectPoolTest.cpp)
# The cap on the object pool's copies per entry.
target_sources(test_game_weapons_c PRIVATE ${CMAKE_CURRENT_LIST_DIR}/ObjectPoolCapTest.cpp)
# Impact effects, the explosion effect and bullet marks.
target_sources(test_game_weapons_c PRIVATE ${CMAKE_CURRENT_LIST_DIR}/WeaponEffectsTest.cpp)
# Shells: ejection, release from the weapon and return to the pool.
target_sources(test_game_weapons_c PRIVATE ${CMAKE_CURRENT_LIST_DIR}/ShellEjectionTest.cpp)
# Weapon, ammunition, health and page pickups.
target_sources(test_game_weapons_c PRIVATE ${CMAKE_CURRENT_LIST_DIR}/PickupTest.cpp)
# The prize box: its odds, rounds and prizes.
target_sources(test_game_weapons_c PRIVATE ${CMAKE_CURRENT_LIST_DIR}/PrizeBoxTest.cpp)
