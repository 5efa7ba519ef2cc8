// The names the game's code looks objects up by, against every scene of the table: wherever a
// component that looks a name up is placed, the object it looks for is there (what the scene
// files name in their reference fields the loader checks already). And every button
// of every scene calls an operation that exists on a component its target has.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TypeInfo.h"
#include "engine/ui/Ui.h"
#include "game/frontend/UIMapScreen.h"
#include "tests/content/ContentWorld.h"

namespace content_test {
namespace {

/// True when an object of the scene (active or not) satisfies the test.
template <class F>
bool AnyObject(const engine::World& world, F&& test) {
    std::vector<const engine::Transform*> open(world.roots().begin(), world.roots().end());
    while (!open.empty()) {
        const engine::Transform* t = open.back();
        open.pop_back();
        if (test(t->gameObject())) return true;
        open.insert(open.end(), t->children().begin(), t->children().end());
    }
    return false;
}

/// Every object of the scene carrying a component of the registered type (or one derived).
std::vector<const engine::GameObject*> Carrying(const engine::World& world, const engine::TypeInfo& type) {
    std::vector<const engine::GameObject*> out;
    AnyObject(world, [&](const engine::GameObject& object) {
        for (const auto& component : object.components()) {
            if (component->type().IsA(type)) {
                out.push_back(&object);
                break;
            }
        }
        return false;
    });
    return out;
}

// How a component finds what it needs: an object of the scene by name, an object by tag, or a
// descendant of its own object by path.
enum class By { SceneName, Tag, ChildPath };
struct Lookup {
    const char* type;  ///< the component type that looks the name up
    By by;
    const char* name;
};
const std::vector<Lookup> kLookups = {
    {"_particle", By::SceneName, "Main Camera"},
    {"_Camera", By::SceneName, "tc"},
    {"lines_creator", By::ChildPath, "text"},
    {"Text_control2", By::ChildPath, "text2"},
    {"CcsScript", By::ChildPath, "Tips"},
    {"UIMapScreen", By::SceneName, "Canvas"},
    {"CameraControl", By::ChildPath, "Weapons"},
    {"ProgressBarScript", By::Tag, "kid1"},
};

using NamedLookups = EachScene;

TEST_P(NamedLookups, EveryNameTheCodeLooksUpIsThere) {
    ASSERT_TRUE(Load(GetParam()));
    for (const Lookup& lookup : kLookups) {
        const engine::TypeInfo* type = engine::TypeRegistry::Find(lookup.type);
        ASSERT_NE(type, nullptr) << lookup.type << " is not registered";
        for (const engine::GameObject* user : Carrying(world, *type)) {
            bool found = false;
            switch (lookup.by) {
                case By::SceneName:
                    found = AnyObject(world, [&](const engine::GameObject& o) { return o.name() == lookup.name; });
                    break;
                case By::Tag:
                    found = AnyObject(world, [&](const engine::GameObject& o) { return o.tag() == lookup.name; });
                    break;
                case By::ChildPath:
                    found = user->transform().Find(lookup.name) != nullptr;
                    break;
            }
            EXPECT_TRUE(found) << lookup.type << " on " << PathOf(*user) << " looks for \"" << lookup.name
                               << "\", which this scene does not have";
        }
    }
}

TEST_P(NamedLookups, NpcsFindTheRegistryByItsName) {
    ASSERT_TRUE(Load(GetParam()));
    // NPCs join the registry on the object "NPC Manager"; a scene with none (the shooting
    // range's dummies) has NPCs that stand alone, which the NPCs allow for.
    const engine::TypeInfo* registry = engine::TypeRegistry::Find("NPCRegistry");
    ASSERT_NE(registry, nullptr);
    for (const engine::GameObject* holder : Carrying(world, *registry)) {
        EXPECT_EQ(holder->name(), "NPC Manager") << "the NPCs would never find the registry on " << PathOf(*holder);
    }
}

TEST_P(NamedLookups, TheMapScreenHasItsUnlockPanelAndLocks) {
    ASSERT_TRUE(Load(GetParam()));
    const std::vector<frontend::UIMapScreen*> screens = AllInScene<frontend::UIMapScreen>(world);
    if (screens.empty()) GTEST_SKIP() << "no map screen in this scene";
    const engine::GameObject* canvas = world.Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_NE(canvas->transform().Find("UnlockPanel/Image/Yes"), nullptr) << "the unlock question's Yes";
    for (const frontend::UIMapScreen* screen : screens) {
        // Every map but the first has a lock, with a button the player presses to unlock it.
        ASSERT_GE(screen->mapButton.size(), 2u);
        for (std::size_t z = 1; z < screen->mapButton.size(); ++z) {
            const engine::GameObject* map = screen->mapButton[z].get();
            ASSERT_NE(map, nullptr) << "map button " << z;
            const engine::Transform* lock = map->transform().Find("Lock");
            ASSERT_NE(lock, nullptr) << PathOf(*map) << " has no lock";
            EXPECT_NE(lock->gameObject().GetComponent<engine::Button>(), nullptr) << PathOf(*map) << ": its lock is no button";
        }
    }
}

TEST_P(NamedLookups, EveryButtonCallsAnOperationItsTargetHas) {
    ASSERT_TRUE(Load(GetParam()));
    for (const engine::Button* button : AllInScene<engine::Button>(world)) {
        const std::string path = PathOf(button->gameObject());
        for (const engine::Listener& listener : button->onClick) {
            const engine::GameObject* target = listener.target.get();
            ASSERT_NE(target, nullptr) << path << ": a listener without a target";
            const engine::TypeInfo* type = engine::TypeRegistry::Find(listener.type);
            ASSERT_NE(type, nullptr) << path << ": no component type " << listener.type;
            EXPECT_NE(type->FindOperation(listener.operation), nullptr)
                << path << ": " << listener.type << " has no operation " << listener.operation;
            bool carries = false;
            for (const auto& component : target->components()) carries = carries || component->type().IsA(*type);
            EXPECT_TRUE(carries) << path << ": its target " << PathOf(*target) << " has no " << listener.type;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ContentScenes, NamedLookups, ::testing::ValuesIn(TableScenes()), SceneTestName);

}  // namespace
}  // namespace content_test
