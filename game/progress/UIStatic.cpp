/*
 * Holds the process-wide map and level selection, together with the words that the key builders
 * join with numbers: map 2 and level 3 give "Map2Level3".
 */
#include "game/progress/UIStatic.h"

#include "engine/core/Statics.h"

namespace progress {

std::string UIStatic::level = "Level";
std::string UIStatic::map = "Map";
int UIStatic::intoMap = 0;
int UIStatic::intoLevel = 0;
std::array<std::string, 5> UIStatic::sceneName = {"House", "Office", "Supermarket", "Cafeteria",
                                                  "Gallery"};

// These values repeat the initialisers above, so a change to one must be made in both.
void UIStatic::Reset() {
    level = "Level";
    map = "Map";
    intoMap = 0;
    intoLevel = 0;
    sceneName = {"House", "Office", "Supermarket", "Cafeteria", "Gallery"};
}

namespace {
// The comma expression registers Reset during static initialisation and then yields true for the
// constant.
const bool registered = (engine::Statics::OnReset(&UIStatic::Reset), true);
}

}  // namespace progress
