// What reaches the output: gains, resampling by pitch, distance roll-off, the listener and the
// stereo balance.
#include "AudioFixture.h"

#include <cmath>

#include "engine/audio/Spatial.h"

namespace engine::test {
namespace {

TEST_F(AudioTest, ASineAtHalfVolumeReachesTheOutputAtHalfAmplitude) {
    const AudioClip& sine = Sine("tone", 1.0f);
    for (float pitch : {1.0f, 2.0f}) {
        SCOPED_TRACE(pitch);
        AudioSource& s = Source(&sine);
        s.volume = 0.5f;
        s.pitch = pitch;
        const double at = Dsp();
        s.Play();
        Frames(4);
        EXPECT_NEAR(output->Peak(at, at + 0.5), 0.5f, 1e-3f);
        EXPECT_NEAR(output->Peak(at, at + 0.5, 1), 0.5f, 1e-3f);
        // Resampled by pitch: output frame k plays clip sample k × pitch.
        for (int k : {1, 7, 20, 333, 1999}) {
            const double t = at + static_cast<double>(k) / CaptureOutput::kRate;
            EXPECT_NEAR(output->Left(t), 0.5f * sine.samples[static_cast<std::size_t>(k * pitch)],
                        1e-5f)
                << "frame " << k;
        }
        // The clip takes 1 / pitch seconds, then the output is silent.
        EXPECT_EQ(output->Peak(at + 1.0 / pitch, at + 1.0), 0.0f);
    }
}

TEST_F(AudioTest, OverlappingVoicesAddAndSilentOrMutedOnesTakeTheirTime) {
    AudioSource& s = Source(&Clip("silent", 0.5f));
    s.PlayOneShot(&Level("a", 1.0f, 0.25f));
    s.PlayOneShot(&Level("b", 1.0f, 0.25f), 2.0f);
    s.Play();  // no samples: nothing to hear
    AudioSource& muted = Source(&Level("c", 1.0f));
    muted.mute = true;
    muted.Play();
    Frames(1);
    EXPECT_FLOAT_EQ(output->Left(0.1), 0.75f);
    EXPECT_TRUE(muted.isPlaying());
    Frames(1);
    EXPECT_FALSE(Source(nullptr).isPlaying());
    EXPECT_TRUE(s.isPlaying());  // the one-shots are still playing
    EXPECT_EQ(s.time(), 0.0f);   // the silent clip has ended
}

TEST_F(AudioTest, ThePlayersVolumesScaleMusicAndEffectsApartButNotWhatTheGameSees) {
    // The tune on the left only, the effect on the right only, so each channel shows one group.
    AudioSource& tune = Source(&Level("tune", 2.0f), "tune");
    tune.music = true;
    tune.panStereo = -1.0f;
    AudioSource& shot = Source(&Level("shot", 2.0f), "shot");
    shot.panStereo = 1.0f;
    audio->SetGains({0.5f, 0.4f, 0.8f});
    tune.Play();
    shot.Play();
    Frames(1);
    EXPECT_NEAR(output->Left(0.1), 0.5f * 0.4f, 1e-6f) << "music: master × music";
    EXPECT_NEAR(output->Right(0.1), 0.5f * 0.8f, 1e-6f) << "effects: master × effects";
    ASSERT_EQ(audio->started().size(), 2u);
    EXPECT_EQ(audio->started()[0].volume, 1.0f) << "the report's volume is the game's, not the player's";

    // A change is heard from the next frame on.
    audio->SetGains({1.0f, 0.0f, 1.0f});
    Frames(1);
    EXPECT_EQ(output->Left(0.3), 0.0f);
    EXPECT_NEAR(output->Right(0.3), 1.0f, 1e-6f);

    // Out of range is brought into 0..1; not a number counts as full volume.
    audio->SetGains({2.0f, -1.0f, std::nanf("")});
    EXPECT_EQ(audio->gains().master, 1.0f);
    EXPECT_EQ(audio->gains().music, 0.0f);
    EXPECT_EQ(audio->gains().effects, 1.0f);
}

TEST(DistanceGainTest, FallsWithDistanceByTheRolloffMode) {
    struct Case {
        AudioRolloffMode mode;
        float distance;
        float expected;
    };
    // minDistance 2, maxDistance 50.
    for (const Case& c :
         {Case{AudioRolloffMode::Linear, 0.0f, 1.0f}, Case{AudioRolloffMode::Linear, 2.0f, 1.0f},
          Case{AudioRolloffMode::Linear, 26.0f, 0.5f}, Case{AudioRolloffMode::Linear, 50.0f, 0.0f},
          Case{AudioRolloffMode::Linear, 80.0f, 0.0f},
          Case{AudioRolloffMode::Logarithmic, 1.0f, 1.0f},
          Case{AudioRolloffMode::Logarithmic, 4.0f, 0.5f},
          Case{AudioRolloffMode::Logarithmic, 50.0f, 0.04f},
          Case{AudioRolloffMode::Logarithmic, 500.0f, 0.04f},
          Case{AudioRolloffMode::Custom, 8.0f, 0.25f}}) {
        EXPECT_FLOAT_EQ(DistanceGain(c.mode, c.distance, 2.0f, 50.0f), c.expected)
            << static_cast<int>(c.mode) << " at " << c.distance << " m";
    }
}

TEST_F(AudioTest, A3DSourceAtMaxDistanceFadesByItsRolloff) {
    GameObject& camera = world.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    struct Case {
        AudioRolloffMode mode;
        float blend;
        float expected;
    };
    for (const Case& c :
         {Case{AudioRolloffMode::Linear, 1.0f, 0.0f},
          Case{AudioRolloffMode::Logarithmic, 1.0f, 0.1f},
          Case{AudioRolloffMode::Linear, 0.5f, 0.5f}, Case{AudioRolloffMode::Linear, 0.0f, 1.0f}}) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.mode) << " blend " << c.blend);
        AudioSource& s = Source(&Level("step", 0.25f));
        s.transform().SetPosition(Vec3(0.0f, 0.0f, 50.0f));  // straight ahead
        s.spatialBlend = c.blend;
        s.rolloffMode = c.mode;
        s.minDistance = 5.0f;
        s.maxDistance = 50.0f;
        const double at = Dsp();
        s.Play();
        Frames(1);
        EXPECT_FLOAT_EQ(output->Left(at + 0.1), c.expected);
        EXPECT_FLOAT_EQ(output->Right(at + 0.1), c.expected);
    }
}

TEST_F(AudioTest, TheEnabledListenerHearsElseTheMainCamera) {
    GameObject& camera = world.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    GameObject& ears = world.CreateObject("ears");
    ears.transform().SetPosition(Vec3(10.0f, 0.0f, 0.0f));
    AudioListener& listener = ears.AddComponent<AudioListener>();
    // Next to the listener, and 10 m to the camera's right.
    AudioSource& s = Source(&Level("hum", 10.0f));
    s.transform().SetPosition(Vec3(10.0f, 0.0f, 0.5f));
    s.spatialBlend = 1.0f;
    s.rolloffMode = AudioRolloffMode::Logarithmic;
    s.minDistance = 2.0f;
    s.maxDistance = 50.0f;
    s.Play();
    Frames(1);
    EXPECT_FLOAT_EQ(output->Left(0.1), 1.0f);
    EXPECT_FLOAT_EQ(output->Right(0.1), 1.0f);

    listener.SetEnabled(false);
    Frames(1);
    const double d = std::sqrt(100.0 + 0.25);
    const double side = 10.0 / d;
    EXPECT_NEAR(output->Right(0.3), 2.0 / d, 1e-5);
    EXPECT_NEAR(output->Left(0.3), 2.0 / d * (1.0 - side), 1e-5);

    camera.SetActive(false);  // no listener at all: heard as if close by
    Frames(1);
    EXPECT_FLOAT_EQ(output->Left(0.6), 1.0f);
}

// The mixer keeps the ear it found until the scene changes: every change that can move the
// hearing to another object is seen in the next frame, and the ear's own moves at once.
TEST_F(AudioTest, TheEarFollowsEveryChangeOfTheScene) {
    GameObject& camera = world.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    GameObject& ears = world.CreateObject("ears");
    ears.transform().SetPosition(Vec3(10.0f, 0.0f, 0.0f));
    AudioListener& listener = ears.AddComponent<AudioListener>();
    AudioSource& s = Source(&Level("hum", 30.0f));
    s.transform().SetPosition(Vec3(10.0f, 0.0f, 0.5f));  // next to the ears
    s.spatialBlend = 1.0f;
    s.rolloffMode = AudioRolloffMode::Logarithmic;
    s.minDistance = 2.0f;
    s.maxDistance = 50.0f;
    s.Play();
    // The left level heard over the next frame: 1 close by, less from afar.
    auto heard = [&] {
        const double at = Dsp();
        Frames(1);
        return output->Left(at + 0.1);
    };
    constexpr float kNear = 1.0f;
    const float fromCamera = static_cast<float>(2.0 / std::sqrt(100.25) * (1.0 - 10.0 / std::sqrt(100.25)));
    EXPECT_FLOAT_EQ(heard(), kNear);

    ears.transform().SetPosition(Vec3(10.0f, 0.0f, 40.5f));  // the ear moves away
    EXPECT_LT(heard(), 0.2f);
    ears.transform().SetPosition(Vec3(10.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(heard(), kNear);

    // A second listener later in the scene does not hear until it comes first.
    GameObject& far = world.CreateObject("far ears");
    far.transform().SetPosition(Vec3(10.0f, 0.0f, 40.5f));
    far.AddComponent<AudioListener>();
    EXPECT_FLOAT_EQ(heard(), kNear);
    far.transform().SetSiblingIndex(0);
    EXPECT_LT(heard(), 0.2f);
    world.Destroy(far);
    Frames(1);
    EXPECT_FLOAT_EQ(heard(), kNear);

    // Without a listener the main camera hears, found by its tag.
    ears.transform().SetParent(&camera.transform());
    ears.SetActive(false);
    EXPECT_NEAR(heard(), fromCamera, 1e-5f);
    ears.SetActive(true);
    EXPECT_FLOAT_EQ(heard(), kNear);
    listener.SetEnabled(false);
    EXPECT_NEAR(heard(), fromCamera, 1e-5f);
    camera.SetTag("Untagged");
    EXPECT_FLOAT_EQ(heard(), kNear) << "no ear at all: heard as if close by";
    ears.transform().SetPosition(Vec3(10.0f, 0.0f, 40.5f));
    ears.SetTag("MainCamera");
    EXPECT_LT(heard(), 0.2f) << "the newly tagged camera hears";
    world.CreateObject("new ears").AddComponent<AudioListener>().transform().SetPosition(
        Vec3(10.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(heard(), kNear) << "a listener added later hears";
}

}  // namespace
}  // namespace engine::test
