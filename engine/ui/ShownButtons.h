// engine/ui/ShownButtons.h: whether a screen with buttons is up (engine/ui/HitTest.h,
// ShowsButtons), for a question asked after every frame (the cursor rule of engine/input).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class Button;
class World;

/// ShowsButtons for a question asked after every frame: the buttons of active objects are
/// looked up again only when the world's layout changes (World::layoutVersion); whether each one
/// is enabled, interactable and of a size is read every time.
class ShownButtons {
public:
    /// The same answer as ShowsButtons(world).
    bool Check(const World& world);

private:
    std::vector<Ref<Button>> buttons_;
    const World* of_ = nullptr;
    std::uint64_t version_ = 0;
};

}  // namespace engine
