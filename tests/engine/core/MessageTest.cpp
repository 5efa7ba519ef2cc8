// Named messages: to an object, upwards and broadcast, with and without an argument.
#include "CoreFixture.h"

namespace engine::test {
namespace {

class Door : public Behaviour {
public:
    void PickUpItem() { Note("door opens on " + gameObject().name()); }
    static void Describe(TypeBuilder<Door>& t) { t.Name("Door").Op("PickUpItem", &Door::PickUpItem); }
};

class Pickup : public Behaviour {
public:
    void PickUpItem(GameObject* user) { Note("picked by " + (user ? user->name() : std::string("none"))); }
    void Amount(int n) { Note("amount " + std::to_string(n)); }
    void Explode() { Note("explode " + gameObject().name()); }
    static void Describe(TypeBuilder<Pickup>& t) {
        t.Name("Pickup").Op("PickUpItem", &Pickup::PickUpItem).Op("Amount", &Pickup::Amount).Op("Explode", &Pickup::Explode);
    }
};

TEST_F(CoreTest, MessagesReachEveryReceiverAndSkipMissingOnes) {
    GameObject& player = world.CreateObject("player");
    GameObject& cabinet = world.CreateObject("cabinet");
    GameObject& drawer = world.CreateObject("drawer", &cabinet.transform());
    GameObject& handle = world.CreateObject("handle", &drawer.transform());
    cabinet.AddComponent<Door>();
    drawer.AddComponent<Pickup>();
    drawer.AddComponent<Door>();

    // Upwards: the handle itself (no receiver), then the drawer, then the cabinet. The door's
    // parameterless receiver still gets the message sent with the player.
    handle.SendMessageUpwards("PickUpItem", Ref<GameObject>(player));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"picked by player", "door opens on drawer",
                                                   "door opens on cabinet"}));
    EXPECT_EQ(Log::ProblemCount(), 0u);

    Journal().clear();
    handle.SendMessage("NobodyListens", 3);
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(Log::ProblemCount(), 0u);

    // A wrong argument type is logged and skips that receiver.
    drawer.SendMessage("Amount", std::string("ten"));
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(Log::ProblemCount(), 1u);
    drawer.SendMessage("Amount", 10);
    EXPECT_EQ(Journal(), std::vector<std::string>{"amount 10"});
}

TEST_F(CoreTest, BroadcastReachesActiveDescendants) {
    GameObject& barrel = world.CreateObject("barrel");
    GameObject& shard = world.CreateObject("shard", &barrel.transform());
    GameObject& hidden = world.CreateObject("hidden", &barrel.transform());
    barrel.AddComponent<Pickup>();
    shard.AddComponent<Pickup>();
    hidden.AddComponent<Pickup>();
    hidden.SetActive(false);
    barrel.BroadcastMessage("Explode");
    EXPECT_EQ(Journal(), (std::vector<std::string>{"explode barrel", "explode shard"}));
}

}  // namespace
}  // namespace engine::test
