// The title and credit scenes' components on small scenes built in code: the typed letters, the
// comet-lit text's flicker, the turning texts, the line burst, the sparks and the floating
// letters, at the edges their timing and naming rules have.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Ui.h"
#include "game/effects/CometLitText.h"
#include "game/effects/TitleText.h"
#include "game/effects/TurningTextSequence.h"
#include "game/effects/_Camera.h"
#include "game/effects/_particle.h"
#include "game/effects/lines_creator.h"
#include "game/effects/particles_inst.h"
#include "game/effects/scene3_movement.h"
#include "game/effects/tex_letter.h"
#include "game/effects/textures.h"
#include "game/effects/title.h"
#include "tests/support/GameTest.h"

namespace effects {
namespace {

// Every fixture test builds its own small scene, runs it by frames or seconds, and then reads the
// result from the world: objects found by name, texts, colours, scales and angles. Several
// components choose their behaviour by the name of their object, so the names given here are part
// of the input. Some state is static and shared between components, such as title::characters2,
// Text_control::visible and _Camera::angle, and tests set or read it directly. Timing checks sit a
// little before and after the moment in question, because a step is 1/60 s.
constexpr float kStep = 1.0f / 60.0f;

class TitleSceneTest : public game::test::GameTest {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.RunFrame(kStep);
    }
    // Adding 0.5 rounds to the nearest whole frame. Plain truncation could lose one, for example
    // when 2.2 s divided by the step comes out just below 132.
    void Seconds(float s) { Frames(static_cast<int>(s / kStep + 0.5f)); }
    std::vector<engine::GameObject*> Named(const std::string& name) const { return world.FindAll(name); }
    // A template is not found among the world's objects: the title test names its template
    // "letter", and Named("letter") still returns the typed copies alone.
    engine::GameObject& Template(const std::string& name) {
        engine::GameObject& t = world.CreateTemplate(name);
        return t;
    }
    engine::World world;
};

TEST(TitleCharacters, SplitsATitleIntoItsCharactersWhateverTheirLength) {
    using titles::Characters;
    EXPECT_EQ(Characters("AB C"), (std::vector<std::string>{"A", "B", " ", "C"}));
    // Each of these characters takes three bytes in UTF-8, so splitting by byte would give ten
    // pieces instead of four.
    EXPECT_EQ(Characters("恐怖，A"), (std::vector<std::string>{"恐", "怖", "，", "A"}));
    EXPECT_EQ(Characters(""), std::vector<std::string>{});
    // A broken byte is a character of its own, never a crash or a lost letter.
    EXPECT_EQ(Characters(std::string("A\xE6\x81") + "B"), (std::vector<std::string>{"A", "\xE6", "\x81", "B"}));
}

TEST_F(TitleSceneTest, EachTitleObjectTypesItsOwnTitleWithItsOwnSpacing) {
    engine::GameObject& letter = Template("letter");
    letter.AddComponent<engine::TextMesh>();
    engine::GameObject& parent = world.CreateObject("titles");
    // All three titles are set on each object, and the object's name decides which one it types:
    // "title1" gives AB, "title3" gives XYZ, and "someone else" gives nothing. Position x = 1 is
    // the base the letter spacing is measured from.
    auto makeTitle = [&](const char* name, float y) -> title& {
        engine::GameObject& object = world.CreateObject(name, &parent.transform());
        object.transform().SetPosition({1.0f, y, 0.0f});
        auto& typed = object.AddComponent<title>();
        typed.title1 = "AB";
        typed.title2 = "恐怖";
        typed.title3 = "XYZ";
        typed.t_l = &letter;
        typed.delay = 0.5f;
        return typed;
    };
    makeTitle("title1", 1.0f);
    makeTitle("title3", -1.0f);
    makeTitle("someone else", 0.0f);
    Seconds(2.2f);  // the first title is typed by 0.7 s; the third starts at 2.5 s
    EXPECT_EQ(Named("letter").size(), 2u);
    Seconds(1.0f);
    std::vector<engine::GameObject*> typed = Named("letter");
    ASSERT_EQ(typed.size(), 2u + 3u) << "AB, then XYZ by 2.8 s";
    std::vector<std::string> texts;
    for (engine::GameObject* copy : typed) {
        EXPECT_EQ(copy->transform().parent(), &parent.transform()) << "letters go under the title's parent";
        texts.push_back(engine::TextOf(*copy));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"A", "B", "X", "Y", "Z"}));
    // Entry 1 is B, the second letter of the first title, one step of 1/7 from the start at x = 1.
    EXPECT_FLOAT_EQ(typed[1]->transform().position().x, 1.0f + 1.0f / 7.0f);
    // Entry 3 is Y, because A, B and X come before it: the second letter of the third title, one
    // step of 0.125 along.
    EXPECT_FLOAT_EQ(typed[3]->transform().position().x, 1.0f + 0.125f) << "the third title's letters sit closer";
    // The second title is split and stored in the shared static although no object named "title2"
    // exists to type it.
    EXPECT_EQ(title::characters2, "恐怖");
    Seconds(3.0f);
    EXPECT_EQ(Named("letter").size(), 5u) << "each title is typed once; the second has no object";
}

// Four on-off cycles, each shorter than the last, then hidden for good.
TEST_F(TitleSceneTest, TheCometLitTextFlickersFourTimesThenStaysHidden) {
    engine::GameObject& text = world.CreateObject("text");
    text.AddComponent<engine::TextMesh>().text = "LIT";
    text.AddComponent<Text_control>();
    // Both this and collided are static, so the test drives the text directly where a scene would
    // have another object do it.
    Text_control::visible = 1.0f;
    Frames(30);
    EXPECT_FLOAT_EQ(text.GetComponent<engine::TextMesh>()->color.a, 1.0f) << "lit, not yet flickering";
    Text_control::collided = true;
    std::vector<int> onRuns, offRuns;  // lengths, in frames, of the shown and hidden spells
    int run = 0;
    bool shown = true;
    // Turns 20 s of frames into spell lengths. When the state flips, the spell that just ended is
    // stored, so a text that is now visible closes a hidden spell. The spell still running when
    // the loop ends is not stored, which is why there are eight shown spells but seven hidden
    // ones.
    for (int frame = 0; frame < 60 * 20; ++frame) {
        Frames(1);
        const bool now = Text_control::visible > 0.5f;
        if (now == shown) {
            ++run;
            continue;
        }
        (now ? offRuns : onRuns).push_back(run);
        shown = now;
        run = 1;
    }
    EXPECT_FALSE(shown) << "hidden at the end";
    // Each cycle hides the text twice: for fl2 in its middle, then for the frame that winds the
    // clock back; the fourth cycle's second hiding lasts.
    ASSERT_EQ(offRuns.size(), 7u) << "four cycles of two hidden spells each, the last one lasting";
    // Each cycle is shown twice for `flicker`, which shrinks by 1.5 each time.
    ASSERT_EQ(onRuns.size(), 8u);
    // Two shown spells belong to a cycle, so i and i - 2 are the same spell in neighbouring
    // cycles: 3 with 1, 5 with 3, 7 with 5. The hidden spells in the middle of those cycles are
    // entries 2, 4 and 6, each compared with the one two before it.
    for (std::size_t i = 3; i < onRuns.size(); i += 2) {
        EXPECT_LT(onRuns[i], onRuns[i - 2]) << "each cycle is shorter than the last (shown spell " << i << ")";
        EXPECT_LE(offRuns[i - 1], offRuns[i - 3]);
    }
}

// With four texts the sequence shows the entries up to position 3 and stops.
TEST_F(TitleSceneTest, TheTurningTextsStopAtTheLastOfTheirList) {
    engine::GameObject& front = world.CreateObject("text");
    front.AddComponent<engine::TextMesh>().text = "ONE";
    engine::GameObject& back = world.CreateObject("text2", &front.transform());
    back.AddComponent<engine::TextMesh>().text = "TWO";
    // text1 is left at its default, which does not appear in the list below; the sequence begins
    // with the texts already on the two objects.
    auto& turning = front.AddComponent<Text_control2>();
    turning.text2 = "TWO";
    turning.text3 = "THREE";
    turning.text4 = "FOUR";
    // Stores a pair only when it changes, so the list gives the order of the texts without
    // depending on exact frames. The slash keeps front and back apart, and "/FOUR" means that the
    // front text is empty.
    std::vector<std::string> shown{"ONE/TWO"};
    for (int frame = 0; frame < 60 * 30; ++frame) {
        Frames(1);
        const std::string now = engine::TextOf(front) + "/" + engine::TextOf(back);
        if (now != shown.back()) shown.push_back(now);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"ONE/TWO", "THREE/TWO", "THREE/FOUR", "/FOUR"}));
    // The text is compared above, but a text can be set and still be invisible, so the alpha tells
    // which side is really in view.
    EXPECT_NEAR(back.GetComponent<engine::TextMesh>()->color.a, 1.0f, 0.02f) << "the fourth text stays in view";
    EXPECT_NEAR(front.GetComponent<engine::TextMesh>()->color.a, 0.0f, 0.02f);
}

TEST_F(TitleSceneTest, ABurstSpawnsFiveSetsOfLinesAndABackdropNamedAfterTheirKinds) {
    engine::GameObject& burst = world.CreateObject("p_2");
    engine::GameObject& text = world.CreateObject("text", &burst.transform());
    text.AddComponent<engine::TextMesh>().text = "BURST";
    auto& creator = burst.AddComponent<lines_creator>();
    // The templates carry names that differ from the expected ones, so finding "lines" and
    // "transparent" below shows that the copies were renamed after their kind.
    creator.lines = &Template("sharp");
    creator.unfocused_lines = &Template("blur");
    creator.unfocused_lines_2 = &Template("blur2");
    creator.transparent = &Template("haze");
    creator.lf = &burst.AddComponent<engine::LensFlare>();
    creator.lf->brightness = 0.0f;
    creator.delay = 1.0f;
    Frames(1);
    EXPECT_EQ(text.transform().localScale(), engine::Vec3(0.0f, 0.0f, 1.0f)) << "the text starts flat";
    Seconds(0.9f);
    // One frame and 0.9 s make 55 frames, still short of the 1 s delay, so the text is the single
    // child. The next 0.2 s carry the time past it.
    EXPECT_EQ(burst.transform().children().size(), 1u) << "nothing before the delay";
    Seconds(0.2f);
    std::multiset<std::string> names;
    for (const engine::Transform* child : burst.transform().children()) names.insert(child->gameObject().name());
    EXPECT_EQ(names.count("lines"), 5u);
    EXPECT_EQ(names.count("unfocused_lines"), 5u);
    EXPECT_EQ(names.count("unfocused_lines_2"), 5u);
    EXPECT_EQ(names.count("transparent"), 1u);
    Seconds(3.0f);
    // One text, three kinds of five lines and one backdrop: 1 + 15 + 1 = 17. The count has to hold
    // for 3 s more, which rules out a second burst.
    EXPECT_EQ(burst.transform().children().size(), 17u) << "one burst only";
    EXPECT_GT(text.transform().localScale().x, 0.9f) << "the text has grown";
}

TEST_F(TitleSceneTest, LinesWaitForTheirKindsTurnBeforeTheyMove) {
    // The object's name selects the wait, and "other" stands for a name that matches none of the
    // kinds and so stays still.
    const struct {
        const char* name;
        float waits;  // seconds before it moves; < 0 never
    } kinds[] = {{"unfocused_lines", 0.0f}, {"unfocused_lines_2", 1.0f}, {"lines", 2.0f}, {"other", -1.0f}};
    std::vector<scene3_movement*> movers;
    for (const auto& kind : kinds) {
        engine::GameObject& line = world.CreateObject(kind.name);
        movers.push_back(&line.AddComponent<scene3_movement>());
    }
    Frames(1);
    // Taken after the first frame, so whatever angle a component sets when it starts does not
    // count as movement.
    std::vector<engine::Vec3> start;
    for (scene3_movement* m : movers) start.push_back(m->transform().eulerAngles());
    Seconds(0.5f);
    // About half a second in, only the kind with no wait has turned; the next one is due at 1 s.
    const bool movedEarly[] = {true, false, false, false};
    for (std::size_t i = 0; i < movers.size(); ++i) {
        SCOPED_TRACE(kinds[i].name);
        EXPECT_EQ(movers[i]->transform().eulerAngles() != start[i], movedEarly[i]);
    }
    Seconds(2.0f);
    for (std::size_t i = 0; i < movers.size(); ++i) {
        SCOPED_TRACE(kinds[i].name);
        // By now 1 + 30 + 120 = 151 frames have run, a little over 2.5 s, which is past the
        // longest wait of 2 s.
        EXPECT_EQ(movers[i]->transform().eulerAngles() != start[i], kinds[i].waits >= 0.0f);
    }
}

TEST_F(TitleSceneTest, ASparkFadesInThenBlinksThreeTimesAndGoes) {
    world.CreateObject("Main Camera").transform().SetPosition({0.0f, 0.0f, -5.0f});
    engine::GameObject& spark = world.CreateObject("spark");
    auto& renderer = spark.AddComponent<engine::Renderer>();
    renderer.materials.front().SetColor("_TintColor", {1.0f, 0.5f, 0.2f, 1.0f});
    // The light sits on a child object, and is created before the component is added, so it is
    // there when the spark starts.
    engine::GameObject& glow = world.CreateObject("Point light", &spark.transform());
    auto& light = glow.AddComponent<engine::Light>();
    spark.AddComponent<_particle>();
    engine::Ref<engine::GameObject> ref(&spark);
    Frames(1);
    EXPECT_LT(renderer.materials.front().GetColor("_TintColor").a, 0.2f) << "it starts hidden";
    Seconds(2.0f);
    EXPECT_GT(renderer.materials.front().GetColor("_TintColor").a, 0.95f);
    bool lightWentOut = false;
    // The loop ends as soon as the spark is gone, and gives up after 120 frames, or 2 s.
    for (int frame = 0; frame < 120 && ref.get() != nullptr; ++frame) {
        Frames(1);
        // The null check has to come first: light refers to a component on the spark's child,
        // which no longer exists once the spark has been destroyed.
        if (ref.get() != nullptr && light.intensity == 0.0f) lightWentOut = true;
    }
    EXPECT_TRUE(lightWentOut);
    EXPECT_EQ(ref.get(), nullptr) << "gone after its third blink";
}

TEST_F(TitleSceneTest, TheEmitterSpawnsEachKindOfSparkAtItsOwnPace) {
    engine::GameObject& emitter = world.CreateObject("sparks");
    auto& spawner = emitter.AddComponent<particles_inst>();
    // The templates have no components, so the copies have nothing of their own that moves them,
    // and the positions read below are those they were spawned at.
    spawner.particle1 = &Template("first");
    spawner.particle2 = &Template("second");
    spawner.particle3 = &Template("third");
    Seconds(2.0f);
    // Every 0.4, 0.45 and 0.35 s (a frame later each time, as the timer restarts at 0).
    EXPECT_EQ(Named("first").size(), 5u);
    EXPECT_EQ(Named("second").size(), 4u);
    EXPECT_EQ(Named("third").size(), 5u);
    for (const engine::GameObject* spark : Named("second")) {
        const engine::Vec3 at = spark->transform().position();
        EXPECT_GE(at.z, 0.0f) << "the second kind only in front";
        EXPECT_LE(std::abs(at.x), 5.0f);
        EXPECT_LE(std::abs(at.y), 1.0f);
    }
}

TEST_F(TitleSceneTest, TheCamerasMenuButtonUndoesTheOrbit) {
    world.AddSubsystem<engine::Gui>();
    // The marker stands at the origin and is made before the first frame. The test leaves the
    // component's own tc field unset.
    world.CreateObject("tc");
    engine::GameObject& camera = world.CreateObject("Main Camera");
    camera.transform().SetPosition({0.0f, 0.0f, -5.0f});
    camera.AddComponent<_Camera>().delay = 0.5f;
    Seconds(0.4f);
    // At 0.4 s the delay of 0.5 s has not run out, so the orbit must not have begun.
    EXPECT_EQ(_Camera::angle, 0.0f);
    Seconds(1.0f);
    EXPECT_GT(_Camera::angle, 10.0f);
    EXPECT_LT(_Camera::angle, 180.0f);
    // With the marker at the origin, the direction to it is simply the camera's position negated
    // and normalised. A dot product of 1 with forward then means that the camera looks straight at
    // it.
    const engine::Vec3 toMarker = glm::normalize(-camera.transform().position());
    EXPECT_NEAR(glm::dot(camera.transform().forward(), toMarker), 1.0f, 1e-3f) << "it keeps looking at the marker";
    EXPECT_GT(std::abs(camera.transform().position().x), 0.5f) << "it has swung round the marker";
    world.GetSubsystem<engine::Gui>()->ClickLabel("MENU");
    // An empty scene under this name gives the button something to load. The click takes effect in
    // the frame that follows.
    world.scenes().Register({"Menu", {}, [](engine::World&) {}});
    Frames(1);
    EXPECT_EQ(_Camera::angle, 0.0f);
}

TEST_F(TitleSceneTest, FloatingLettersAndBackdropsPickTheirTexturesAtRandom) {
    std::set<std::string> letters, backdrops;
    for (int i = 0; i < 40; ++i) {
        engine::GameObject& letter = world.CreateObject("letter");
        letter.AddComponent<engine::Renderer>();
        auto& floating = letter.AddComponent<tex_letter>();
        // Gives each slot a letter of its own, "a" for slot 0, "b" for slot 1 and so on, so the
        // texture's name tells which slot was picked.
        for (std::size_t k = 0; k < floating.tex.size(); ++k) floating.tex[k] = std::string(1, static_cast<char>('a' + k));
        engine::GameObject& backdrop = world.CreateObject("backdrop");
        // The three textures must be set before the component becomes active, because it picks at
        // that moment.
        backdrop.SetActive(false);
        backdrop.AddComponent<engine::Renderer>();
        auto& pick = backdrop.AddComponent<textures>();
        pick.texture1 = "one";
        pick.texture2 = "two";
        pick.texture3 = "three";
        backdrop.SetActive(true);
        // Read straight after activation, with no frame between, whereas the letter's texture is
        // read after a frame has run.
        backdrops.insert(backdrop.GetComponent<engine::Renderer>()->materials.front().mainTexture);
        Frames(1);
        letters.insert(letter.GetComponent<engine::Renderer>()->materials.front().mainTexture);
        EXPECT_LE(std::abs(letter.transform().position().y), 1.5f + 3.0f);
    }
    // A set equal to all three names means that each was picked at least once in 40 tries and that
    // nothing else was.
    EXPECT_EQ(backdrops, (std::set<std::string>{"one", "two", "three"}));
    // A loose lower limit: it shows that the choice varies without fixing which letters come up.
    EXPECT_GE(letters.size(), 10u);
    for (const std::string& l : letters) EXPECT_TRUE(l.size() == 1 && l[0] >= 'a' && l[0] <= 'z') << l;
}

}  // namespace
}  // namespace effects
