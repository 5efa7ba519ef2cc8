#include "engine/nav/NavErode.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include <Recast.h>

namespace engine::nav {

namespace {

// A span and the grid cell it stands in.
struct Spot {
    int span, x, z;
};

class Eroder {
public:
    Eroder(rcCompactHeightfield& field, float radiusCells)
        : field_(field),
          // A cell exactly the radius away is kept: the tolerance absorbs the rounding of
          // radius / cell size.
          reach_(radiusCells - 1e-3f),
          window_(static_cast<int>(std::ceil(radiusCells)) + 1),
          eroded_(static_cast<std::size_t>(field.spanCount), 0),
          seen_(static_cast<std::size_t>(field.spanCount), -1) {}

    void Run() {
        for (int z = 0; z < field_.height; ++z) {
            for (int x = 0; x < field_.width; ++x) {
                const rcCompactCell& cell = field_.cells[x + z * field_.width];
                const int end = static_cast<int>(cell.index + cell.count);
                for (int i = static_cast<int>(cell.index); i < end; ++i) {
                    if (field_.areas[i] != RC_NULL_AREA) FromBoundary({i, x, z});
                }
            }
        }
        for (int i = 0; i < field_.spanCount; ++i) {
            if (eroded_[static_cast<std::size_t>(i)] != 0) field_.areas[i] = RC_NULL_AREA;
        }
    }

private:
    // The span next to `from` in a direction, or -1 when none may walk there.
    int Neighbour(const Spot& from, int dir) const {
        const rcCompactSpan& s = field_.spans[from.span];
        const int con = rcGetCon(s, dir);
        if (con == RC_NOT_CONNECTED) return -1;
        const int x = from.x + rcGetDirOffsetX(dir), z = from.z + rcGetDirOffsetY(dir);
        const int n = static_cast<int>(field_.cells[x + z * field_.width].index) + con;
        return field_.areas[n] == RC_NULL_AREA ? -1 : n;
    }

    // When the span borders blocked cells (walls, drops, steps too high), erodes every span it
    // reaches on its own level (through the connections) within the window whose cell is
    // nearer one of those cells than the radius, square to square.
    void FromBoundary(const Spot& boundary) {
        int blockedX[4], blockedZ[4];
        int blocked = 0;
        for (int dir = 0; dir < 4; ++dir) {
            if (Neighbour(boundary, dir) >= 0) continue;
            blockedX[blocked] = boundary.x + rcGetDirOffsetX(dir);
            blockedZ[blocked] = boundary.z + rcGetDirOffsetY(dir);
            ++blocked;
        }
        if (blocked == 0) return;
        open_.assign(1, boundary);
        seen_[static_cast<std::size_t>(boundary.span)] = boundary.span;
        while (!open_.empty()) {
            const Spot at = open_.back();
            open_.pop_back();
            for (int b = 0; b < blocked; ++b) {
                const int dx = std::max(std::abs(at.x - blockedX[b]) - 1, 0);
                const int dz = std::max(std::abs(at.z - blockedZ[b]) - 1, 0);
                if (std::sqrt(static_cast<float>(dx * dx + dz * dz)) < reach_) {
                    eroded_[static_cast<std::size_t>(at.span)] = 1;
                    break;
                }
            }
            for (int dir = 0; dir < 4; ++dir) {
                const int n = Neighbour(at, dir);
                const int x = at.x + rcGetDirOffsetX(dir), z = at.z + rcGetDirOffsetY(dir);
                if (n < 0 || std::abs(x - boundary.x) > window_ ||
                    std::abs(z - boundary.z) > window_ ||
                    seen_[static_cast<std::size_t>(n)] == boundary.span) {
                    continue;
                }
                seen_[static_cast<std::size_t>(n)] = boundary.span;
                open_.push_back({n, x, z});
            }
        }
    }

    rcCompactHeightfield& field_;
    float reach_;
    int window_;  // cells: farther spans than this from a boundary span are out of its reach
    std::vector<unsigned char> eroded_;
    std::vector<int> seen_;  // per span: the boundary span whose search last reached it
    std::vector<Spot> open_;
};

}  // namespace

void ErodeByRadius(rcCompactHeightfield& field, float radiusCells) {
    if (radiusCells <= 0.0f) return;
    Eroder(field, radiusCells).Run();
}

}  // namespace engine::nav
