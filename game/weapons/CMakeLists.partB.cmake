# Player weapons, first half: the inventory with its unlock panel, the weapon and its ammunition display.
target_sources(game_code PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/AmmoText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayerWeapons.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WeaponBehavior.cpp)
