# Player weapons, first half: the inventory with its unlock panel, the weapon (one file per concern: firing, ammunition, motion,
# its own effects, melee and launched weapons) and its ammunition display.
target_sources(game_code PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/AmmoText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayerWeapons.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WeaponAmmo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WeaponBehavior.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WeaponFiring.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WeaponFlash.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WeaponMelee.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WeaponMotion.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WeaponPanelKey.cpp)
