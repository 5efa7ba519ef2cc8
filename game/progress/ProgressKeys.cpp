#include "game/progress/ProgressKeys.h"

#include "game/progress/UIStatic.h"

namespace progress::keys {

// The composed families use the words held by UIStatic, joined with decimal numbers without
// leading zeros.
std::string MapKey(int k) { return UIStatic::map + std::to_string(k); }

std::string MapLevelKey(int map, int level) {
    return UIStatic::map + std::to_string(map) + UIStatic::level + std::to_string(level);
}

std::string ShowVideoKey(int n) { return "ShowVideo" + std::to_string(n); }

}  // namespace progress::keys
