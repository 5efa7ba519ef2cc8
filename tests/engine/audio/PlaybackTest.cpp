// Playing, pausing and stopping a source: one-shots, pitch, the end of a clip, clip changes and
// the enabled flag.
#include "AudioFixture.h"

namespace engine::test {
namespace {

TEST_F(AudioTest, OneShotVolumeIsTheSourceVolumeTimesTheScale) {
    // A caller wanting an effective 0.8 passes 0.8 / the source's volume.
    for (float sourceVolume : {1.0f, 0.5f, 0.25f}) {
        SCOPED_TRACE(sourceVolume);
        AudioSource& s = Source();
        s.volume = sourceVolume;
        const double at = Dsp();
        s.PlayOneShot(&Level("shot", 0.5f), 0.8f / sourceVolume);
        Frames(1);
        ASSERT_FALSE(audio->started().empty());
        EXPECT_FLOAT_EQ(audio->started().back().volume, 0.8f);
        EXPECT_TRUE(audio->started().back().oneShot);
        EXPECT_FLOAT_EQ(output->Left(at + 0.1), 0.8f);
        EXPECT_FLOAT_EQ(output->Right(at + 0.1), 0.8f);
        Frames(2);
    }
}

TEST_F(AudioTest, WithoutKeptStartsOnlyTheLastFramesStartsAreListed) {
    // A long session that nothing reports on keeps no list of every sound it played.
    audio->SetKeepStarts(false);
    AudioSource& s = Source();
    const AudioClip& shot = Level("shot", 0.1f);
    for (int frame = 0; frame < 50; ++frame) {
        s.PlayOneShot(&shot, 1.0f);
        s.PlayOneShot(&shot, 0.5f);
        Frames(1);
        ASSERT_EQ(audio->started().size(), 2u) << "after frame " << frame;
    }
    Frames(1);
    EXPECT_TRUE(audio->started().empty());
    audio->SetKeepStarts(true);
    s.PlayOneShot(&shot, 1.0f);
    Frames(1);
    s.PlayOneShot(&shot, 1.0f);
    Frames(1);
    EXPECT_EQ(audio->started().size(), 2u) << "kept again, every start is listed";
}

TEST_F(AudioTest, PlaybackEndsAfterLengthOverPitch) {
    struct Case {
        float length;
        float pitch;
        int frames;  // frames of 0.25 s after which it no longer plays
    };
    for (const Case& c : {Case{1.0f, 1.0f, 4}, Case{1.0f, 2.0f, 2}, Case{0.5f, 0.5f, 4},
                          Case{0.75f, 2.0f, 2}, Case{0.6f, 1.0f, 3}}) {
        for (bool oneShot : {false, true}) {
            SCOPED_TRACE(::testing::Message()
                         << c.length << " s at pitch " << c.pitch << (oneShot ? ", one-shot" : ""));
            const AudioClip& clip = Clip("blast", c.length);
            AudioSource& s = Source(&clip);
            s.pitch = c.pitch;
            if (oneShot) {
                s.PlayOneShot(&clip);
            } else {
                s.Play();
            }
            EXPECT_TRUE(s.isPlaying());
            Frames(c.frames - 1);
            EXPECT_TRUE(s.isPlaying());
            Frames(1);
            EXPECT_FALSE(s.isPlaying());
            EXPECT_EQ(s.time(), 0.0f);
        }
    }
}

TEST_F(AudioTest, PitchZeroHoldsAndTimeFollowsThePitch) {
    AudioSource& s = Source(&Clip("hum", 2.0f));
    s.pitch = 0.0f;
    s.Play();
    Frames(12);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.0f);
    s.pitch = -1.0f;  // holds too
    Frames(2);
    EXPECT_EQ(s.time(), 0.0f);
    s.pitch = 1.5f;
    Frames(2);
    EXPECT_FLOAT_EQ(s.time(), 0.75f);
    EXPECT_TRUE(s.isPlaying());
}

TEST_F(AudioTest, LoopingClipWrapsUntilTheLoopIsCleared) {
    AudioSource& s = Source(&Clip("engine", 1.0f));
    s.loop = true;
    s.Play();
    s.PlayOneShot(&Level("rev", 0.4f));  // one-shots never loop
    Frames(5);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_FLOAT_EQ(s.time(), 0.25f);
    EXPECT_EQ(output->Left(0.39), 1.0f);
    EXPECT_EQ(output->Peak(0.4, 1.25), 0.0f);
    s.loop = false;
    Frames(2);
    EXPECT_TRUE(s.isPlaying());
    Frames(1);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, PauseHoldsThePositionAndResumingGoesOn) {
    enum class Resume { UnPause, PlayAgain };
    for (Resume how : {Resume::UnPause, Resume::PlayAgain}) {
        SCOPED_TRACE(static_cast<int>(how));
        const std::size_t startsBefore = audio->started().size();
        AudioSource& s = Source(&Clip("weapon", 2.0f));
        s.Play();
        s.PlayOneShot(&Clip("tail", 1.0f));
        Frames(2);
        s.Pause();
        EXPECT_FALSE(s.isPlaying());
        EXPECT_TRUE(s.isPaused());
        Frames(3);
        EXPECT_FLOAT_EQ(s.time(), 0.5f);
        EXPECT_FALSE(s.isPlaying());
        if (how == Resume::UnPause) {
            s.UnPause();
        } else {
            s.Play();
        }
        EXPECT_TRUE(s.isPlaying());
        EXPECT_FALSE(s.isPaused());
        Frames(1);
        EXPECT_FLOAT_EQ(s.time(), 0.75f);
        // The one-shot was held with the clip: it has 0.25 s left, then only the clip plays.
        Frames(1);
        s.clip = nullptr;
        EXPECT_FALSE(s.isPlaying());
        // Resuming is no restart: the clip and the one-shot each started once.
        EXPECT_EQ(audio->started().size(), startsBefore + 2);
    }
}

TEST_F(AudioTest, CallsDuringAFrameTakeEffectAtThatFramesAudioTime) {
    // Game code runs in Update, when the clock already reads the frame's end while the mixer
    // has yet to play the frame's stretch.
    AudioSource& s = Source(&Level("alarm", 4.0f));
    Frames(1);
    InFrame([&] { s.Play(); });
    EXPECT_EQ(audio->started().back().runTime, 0.5);
    EXPECT_EQ(s.time(), 0.0f);
    EXPECT_EQ(output->Peak(0.25, 0.5), 0.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(s.time(), 0.5f);
    InFrame([&] {
        s.Pause();
        s.UnPause();
    });
    EXPECT_FLOAT_EQ(s.time(), 0.75f);  // nothing held

    InFrame([&] { s.Pause(); });  // sounds up to the frame's audio time, then holds
    EXPECT_FLOAT_EQ(s.time(), 1.0f);
    EXPECT_EQ(output->Left(1.49), 1.0f);
    Frames(1);
    InFrame([&] { s.UnPause(); });  // goes on from the frame's audio time
    EXPECT_FLOAT_EQ(s.time(), 1.0f);
    EXPECT_EQ(output->Peak(1.5, 2.0), 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(s.time(), 1.25f);

    InFrame([&] { s.Stop(); });
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(output->Left(2.49), 1.0f);
    Frames(1);
    EXPECT_EQ(output->Peak(2.5, 2.75), 0.0f);

    // Stopping a paused source keeps it silent.
    s.Play();
    Frames(1);
    InFrame([&] { s.Pause(); });
    InFrame([&] { s.Stop(); });
    EXPECT_EQ(output->Left(3.24), 1.0f);
    EXPECT_EQ(output->Peak(3.25, 3.5), 0.0f);
}

TEST_F(AudioTest, StopEndsTheClipAndEveryOneShotPlayReplacesOnlyTheClip) {
    AudioSource& s = Source(&Level("reload", 2.0f, 0.5f));
    s.PlayOneShot(&Level("click", 2.0f, 0.25f));
    s.Play();
    Frames(1);
    s.Play();  // starts the clip over; the one-shot goes on
    EXPECT_EQ(s.time(), 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(s.time(), 0.25f);
    EXPECT_FLOAT_EQ(output->Left(0.4), 0.75f);
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
    Frames(1);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(output->Peak(0.5, 0.75), 0.0f);

    // A one-shot alone counts as playing until it ends.
    s.PlayOneShot(&Clip("blast", 0.5f));
    Frames(1);
    EXPECT_TRUE(s.isPlaying());
    Frames(1);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, ChangingOrClearingTheClipStopsItsPlayback) {
    const AudioClip& reload = Level("reload", 2.0f);
    const AudioClip& draw = Clip("draw", 2.0f);
    AudioSource& s = Source(&reload);
    s.Play();
    Frames(1);
    s.clip = &reload;  // the same clip: plays on
    EXPECT_TRUE(s.isPlaying());
    s.clip = nullptr;
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.0f);
    Frames(1);
    EXPECT_EQ(output->Peak(0.25, 0.5), 0.0f);

    s.clip = &draw;
    s.Play();
    s.PlayOneShot(&Clip("shell", 2.0f));
    Frames(1);
    s.clip = &reload;  // another clip: the draw stops, the one-shot goes on
    EXPECT_TRUE(s.isPlaying());
    s.Stop();
    s.clip = &reload;
    s.Play();
    Frames(1);
    std::vector<std::string> names;
    for (const SoundEvent& e : audio->started()) names.push_back(e.clip);
    EXPECT_EQ(names, (std::vector<std::string>{"reload", "draw", "shell", "reload"}));
    EXPECT_FLOAT_EQ(s.time(), 0.25f);
}

TEST_F(AudioTest, EnablingPlaysOnAwakeAndDisablingSilences) {
    GameObject& go = world.CreateObject("fx");
    go.SetActive(false);
    AudioSource& s = go.AddComponent<AudioSource>();
    s.clip = &Clip("ambience", 2.0f);
    go.SetActive(true);
    EXPECT_TRUE(s.isPlaying());
    Frames(2);
    EXPECT_FLOAT_EQ(s.time(), 0.5f);
    s.SetEnabled(false);
    EXPECT_FALSE(s.isPlaying());
    s.SetEnabled(true);  // plays again from the start
    EXPECT_TRUE(s.isPlaying());
    Frames(1);
    EXPECT_FLOAT_EQ(s.time(), 0.25f);

    s.playOnAwake = false;
    go.SetActive(false);
    EXPECT_FALSE(s.isPlaying());
    go.SetActive(true);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, ADisabledOrInactiveSourcePlaysNothing) {
    for (bool inactiveObject : {false, true}) {
        SCOPED_TRACE(inactiveObject ? "inactive object" : "disabled source");
        const std::size_t startsBefore = audio->started().size();
        AudioSource& s = Source(&Clip("voice", 1.0f));
        if (inactiveObject) {
            s.gameObject().SetActive(false);
        } else {
            s.SetEnabled(false);
        }
        s.Play();
        s.PlayOneShot(s.clip);
        s.PlayScheduled(Dsp() + 0.1);
        EXPECT_FALSE(s.isPlaying());
        Frames(2);
        EXPECT_FALSE(s.isPlaying());
        EXPECT_EQ(audio->started().size(), startsBefore);
    }
}

}  // namespace
}  // namespace engine::test
