# Player weapons, second half: effects, shells and marks, pickups and the prize box, the object
# pool, positional one-shot sounds, arrows and grenades.
target_sources(game_code PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/AmmoPickup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Ammopickupmore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ArrowObject.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EffectRecord.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FadeOutDecals.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FoodPickup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GrenadeObject.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HealthPickup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MultiDimensionalPool.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OrvObjectPool.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PickupParts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayAudioAtPos.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShellEjection.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WeaponEffects.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WeaponPickup.cpp)
