// Finding objects and components: by name, tag, type, path, in children and parents.
#include "CoreFixture.h"

namespace engine::test {
namespace {

// Small hierarchies are built by hand and each lookup is compared with the addresses of the
// objects or components it should return, in order where there are several. The marker classes are
// empty, so nothing but their place in the class hierarchy can decide a match. The tests then
// switch objects off, retag, copy or destroy them and ask again, since an answer has to follow the
// present state of the world.
class Marker : public Behaviour {};
class SpecialMarker : public Marker {};

TEST_F(CoreTest, SceneLookupsSeeActiveObjectsOnly) {
    GameObject& canvas = world.CreateObject("Canvas");
    GameObject& a = world.CreateObject("Unlock", &canvas.transform());
    GameObject& b = world.CreateObject("Unlock");
    GameObject& off = world.CreateObject("Unlock");
    // This third "Unlock" stays in the world but is inactive, so the name lookups below return two
    // objects, not three, and its marker is not counted.
    off.SetActive(false);
    b.SetTag("kid1");
    a.AddComponent<Marker>();
    b.AddComponent<SpecialMarker>();
    off.AddComponent<Marker>();

    EXPECT_EQ(world.Find("Unlock"), &a);
    EXPECT_EQ(world.FindAll("Unlock"), (std::vector<GameObject*>{&a, &b}));
    EXPECT_EQ(world.FindWithTag("kid1"), &b);
    EXPECT_EQ(world.FindWithTag("nobody"), nullptr);
    EXPECT_EQ(world.FindObjectOfType<SpecialMarker>(), b.GetComponent<SpecialMarker>());
    // The two are the Marker on a and the SpecialMarker on b, which counts because it derives from
    // Marker.
    EXPECT_EQ(world.FindObjectsOfType<Marker>().size(), 2u);
    // Only the parent is switched off, yet a drops out of the search: being active depends on the
    // ancestors too. The next match in order is b.
    canvas.SetActive(false);
    EXPECT_EQ(world.Find("Unlock"), &b);
}

// The tag lookups answer from the objects that hold a tag; the answer must follow every way a
// tag is won or lost: set again, copied from a template, the holder switched off or destroyed,
// and two holders in hierarchy order.
TEST_F(CoreTest, TagLookupsFollowTagsActivationCopiesAndDestruction) {
    using Found = std::vector<GameObject*>;
    // Creation order matters here. Later comes before House among the roots, so the copy placed
    // under Later precedes the camera in hierarchy order, although the copy is made last.
    GameObject& later = world.CreateObject("Later");
    GameObject& house = world.CreateObject("House");
    GameObject& camera = world.CreateObject("Camera", &house.transform());
    camera.SetTag("MainCamera");
    GameObject& prefab = world.CreateTemplate("Spare");
    prefab.SetTag("MainCamera");
    EXPECT_EQ(world.FindWithTag("MainCamera"), &camera) << "a template is never found";

    camera.SetTag("Player");
    camera.SetTag("MainCamera");
    EXPECT_EQ(world.FindAllWithTag("MainCamera"), Found{&camera}) << "tagged twice, found once";

    GameObject& copy = world.Instantiate(prefab, &later.transform());
    EXPECT_EQ(world.FindAllWithTag("MainCamera"), (Found{&copy, &camera})) << "hierarchy order";
    EXPECT_EQ(world.FindWithTag("MainCamera"), &copy);

    copy.SetActive(false);
    EXPECT_EQ(world.FindWithTag("MainCamera"), &camera);
    camera.SetTag("Untagged");
    EXPECT_EQ(world.FindWithTag("MainCamera"), nullptr);
    // Objects that were never given a tag answer to "Untagged", just as the camera does after
    // being set back to it. The camera follows House because it is its child.
    EXPECT_EQ(world.FindAllWithTag("Untagged"), (Found{&later, &house, &camera}));

    copy.SetActive(true);
    EXPECT_EQ(world.FindWithTag("MainCamera"), &copy);
    // Destroying the parent takes the copy with it. The copy is still found until the frame has
    // run, and after that no holder of the tag is left.
    world.Destroy(later);
    EXPECT_EQ(world.FindWithTag("MainCamera"), &copy) << "destruction waits for the frame's end";
    Frames(1);
    EXPECT_EQ(world.FindWithTag("MainCamera"), nullptr);
    EXPECT_EQ(world.FindAllWithTag("MainCamera"), Found{});
}

TEST_F(CoreTest, PathsAndChildLookupsIncludeInactiveObjectsWhenAsked) {
    GameObject& canvas = world.CreateObject("Canvas");
    GameObject& panel = world.CreateObject("UnlockPanel", &canvas.transform());
    GameObject& image = world.CreateObject("Image", &panel.transform());
    GameObject& yes = world.CreateObject("Yes", &image.transform());
    panel.SetActive(false);
    // The marker sits on an active object under a switched-off panel, so the child lookups see it
    // only when they are passed true.
    Marker& m = yes.AddComponent<Marker>();
    Marker& top = canvas.AddComponent<Marker>();

    EXPECT_EQ(canvas.transform().Find("UnlockPanel/Image/Yes"), &yes.transform());
    EXPECT_EQ(canvas.transform().Find("UnlockPanel/Nope"), nullptr);
    EXPECT_EQ(canvas.transform().Find(""), &canvas.transform());
    EXPECT_EQ(canvas.GetComponentsInChildren<Marker>(), std::vector<Marker*>{&top});
    EXPECT_EQ(canvas.GetComponentsInChildren<Marker>(true), (std::vector<Marker*>{&top, &m}));
    EXPECT_EQ(yes.GetComponentInParent<Marker>(), &m);
    // The upward search starts at the object itself and climbs until it finds a match: image and
    // panel have no marker, so the canvas's is returned. In the line above, yes finds its own.
    EXPECT_EQ(image.GetComponentInParent<Marker>(), &top);
    EXPECT_EQ(panel.GetComponentInChildren<Marker>(true), &m);
    EXPECT_EQ(panel.GetComponentInChildren<Marker>(), nullptr);
}

TEST_F(CoreTest, ComponentsOfATypeComeInTheirOrderOnTheObject) {
    GameObject& holder = world.CreateObject("holder");
    Marker& first = holder.AddComponent<Marker>();
    SpecialMarker& second = holder.AddComponent<SpecialMarker>();
    Marker& third = holder.AddComponent<Marker>();
    EXPECT_EQ(holder.GetComponents<Marker>(), (std::vector<Marker*>{&first, &second, &third}));
    EXPECT_EQ(holder.GetComponent<SpecialMarker>(), &second);
    EXPECT_EQ(holder.GetComponent<Transform>(), &holder.transform());
}

// Something a component can be besides a component: found by a cross cast.
class Usable {
public:
    virtual ~Usable() = default;
    virtual int Use() = 0;
};
// Behaviour and Usable are unrelated bases, so a lookup by Usable has to examine the whole object;
// a Lever is not a Marker.
class Lever : public Behaviour, public Usable {
public:
    int Use() override { return 1; }
};
class Valve final : public SpecialMarker, public Usable {
public:
    int Use() override { return 2; }
};

// Lookups by a base type find every class derived from it, registered as its base or not, the
// same on every object and every time they are asked; a destroyed component is not found.
TEST_F(CoreTest, LookupsByABaseTypeMatchTheClassHierarchy) {
    GameObject& a = world.CreateObject("a");
    GameObject& b = world.CreateObject("b");
    Lever& lever = a.AddComponent<Lever>();
    Marker& marker = a.AddComponent<Marker>();
    Valve& valve = b.AddComponent<Valve>();
    Lever& bLever = b.AddComponent<Lever>();
    // The second round repeats the same questions, hits and misses alike, so an answer that
    // changes after the first asking, or carries over from a to b, fails.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(a.GetComponent<Marker>(), &marker);
        EXPECT_EQ(b.GetComponent<Marker>(), &valve);
        EXPECT_EQ(b.GetComponent<SpecialMarker>(), &valve);
        EXPECT_EQ(a.GetComponent<SpecialMarker>(), nullptr);
        EXPECT_EQ(a.GetComponent<Usable>(), static_cast<Usable*>(&lever));
        EXPECT_EQ(b.GetComponents<Usable>(), (std::vector<Usable*>{&valve, &bLever}));
        EXPECT_EQ(b.GetComponent<Lever>(), &bLever);
        EXPECT_EQ(a.GetComponent<Behaviour>(), &lever);
        EXPECT_EQ(a.GetComponent<Component>(), &a.transform()) << "the Transform comes first";
        EXPECT_EQ(b.GetComponents<Behaviour>(), (std::vector<Behaviour*>{&valve, &bLever}));
        EXPECT_EQ(world.FindObjectsOfType<Marker>(), (std::vector<Marker*>{&marker, &valve}));
    }
    // Only the component goes; b itself lives on. Its Lever is no Marker, so that lookup turns
    // null, while the Usable lookup moves on to the Lever.
    world.Destroy(valve);
    Frames(1);
    EXPECT_EQ(b.GetComponent<Marker>(), nullptr);
    EXPECT_EQ(b.GetComponent<Usable>(), static_cast<Usable*>(&bLever));
}

}  // namespace
}  // namespace engine::test
