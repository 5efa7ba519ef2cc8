// Starts on the audio clock: exact scheduled starts, rescheduling, the clock while the game is
// paused, and the record of started sounds.
#include "AudioFixture.h"

namespace engine::test {
namespace {

TEST_F(AudioTest, AlternatingScheduledStartsAreExactWhateverTheFrameLength) {
    // Automatic fire: a shot every 0.3 s, scheduled up to 0.3 s ahead, alternating two sources
    // so that a shot (0.45 s long) still sounds when the next one starts.
    constexpr double kInterval = 0.3;
    constexpr double kLookAhead = 0.3;
    for (float frame : {1.0f / 60.0f, 0.05f, 0.13f, 0.25f}) {
        SCOPED_TRACE(frame);
        World w;
        auto& mixer = w.AddSubsystem<AudioSystem>();
        GameObject& gun = w.CreateObject("gun");
        AudioSource* sources[2] = {};
        for (int i = 0; i < 2; ++i) {
            AudioSource& s =
                w.CreateObject(i == 0 ? "a" : "b", &gun.transform()).AddComponent<AudioSource>();
            s.clip = &Clip("shot", 0.45f);
            sources[i] = &s;
        }
        std::vector<double> scheduled;
        double next = 0.5;
        bool overlapped = false;
        while (w.time().dspTime < 3.0) {
            while (next < w.time().dspTime + kLookAhead) {
                sources[scheduled.size() % 2]->PlayScheduled(next);
                scheduled.push_back(next);
                next += kInterval;
            }
            w.RunFrame(frame);
            overlapped = overlapped || (sources[0]->time() > 0.0f && sources[1]->time() > 0.0f);
        }
        const std::vector<SoundEvent>& started = mixer.started();
        ASSERT_GE(started.size(), 8u);
        for (std::size_t i = 0; i < started.size(); ++i) {
            EXPECT_EQ(started[i].runTime, scheduled[i]) << "shot " << i;
            EXPECT_EQ(started[i].sourcePath, i % 2 == 0 ? "gun/a" : "gun/b");
        }
        // Every shot up to the last frame's audio started.
        EXPECT_GE(started.size() + 2, scheduled.size());
        EXPECT_TRUE(overlapped);
    }
}

TEST_F(AudioTest, SchedulingAgainCutsThePlaybackOffAndWaits) {
    AudioSource& s = Source(&Level("burst", 1.0f));
    s.PlayScheduled(0.1);
    EXPECT_TRUE(s.isPlaying());  // a pending start counts
    Frames(2);
    EXPECT_FLOAT_EQ(s.time(), 0.4f);
    s.PlayScheduled(0.875);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.0f);
    Frames(3);
    EXPECT_FLOAT_EQ(s.time(), 0.375f);
    // Sound from exactly 0.1, none between the cut at 0.5 and the new start at 0.875.
    EXPECT_EQ(output->Left(0.1 - 1.0 / CaptureOutput::kRate), 0.0f);
    EXPECT_EQ(output->Left(0.1), 1.0f);
    EXPECT_EQ(output->Left(0.5 - 1.0 / CaptureOutput::kRate), 1.0f);
    EXPECT_EQ(output->Peak(0.5, 0.875), 0.0f);
    EXPECT_EQ(output->Left(0.875), 1.0f);

    // Play drops a start still to come and starts now.
    s.PlayScheduled(5.0);
    s.Play();
    Frames(1);
    ASSERT_EQ(audio->started().size(), 3u);
    EXPECT_EQ(audio->started()[2].runTime, 1.25);
    // A start the mixer has already played past begins at once.
    s.PlayScheduled(0.2);
    Frames(1);
    ASSERT_EQ(audio->started().size(), 4u);
    EXPECT_EQ(audio->started()[3].runTime, 1.5);
}

TEST_F(AudioTest, TheAudioClockRunsWhileTheTimeScaleIsZero) {
    world.time().timeScale = 0.0f;
    AudioSource& blast = Source(&Clip("blast", 0.5f));
    AudioSource& shot = Source(&Clip("shot", 1.0f));
    blast.Play();
    shot.PlayScheduled(0.75);
    Frames(2);
    EXPECT_FALSE(blast.isPlaying());
    Frames(2);
    EXPECT_EQ(world.time().dspTime, 1.0);
    EXPECT_EQ(world.time().timeAsDouble, 0.0);
    ASSERT_EQ(audio->started().size(), 2u);
    EXPECT_EQ(audio->started()[1].runTime, 0.75);
    EXPECT_FLOAT_EQ(shot.time(), 0.25f);
}

TEST_F(AudioTest, StartedSoundsAreRecordedInStartOrder) {
    GameObject& player = world.CreateObject("Player");
    GameObject& weapon = world.CreateObject("Weapon", &player.transform());
    AudioSource& muzzle = Source(&Clip("fire", 1.0f), "Muzzle", &weapon.transform());
    AudioSource& voice = Source(&Clip("pain", 1.0f), "Voice", &player.transform());
    muzzle.volume = 0.5f;
    muzzle.pitch = 1.25f;
    muzzle.PlayScheduled(0.2);
    voice.PlayScheduled(0.1);
    muzzle.PlayOneShot(&Clip("click", 0.2f), 0.5f);
    // Sounds that never got to start leave no entry.
    voice.PlayOneShot(&Clip("cut", 0.2f));
    voice.Stop();
    voice.PlayScheduled(0.1);
    Frames(1);
    // A start still to come when the source pauses: it starts when the source is resumed.
    voice.PlayScheduled(0.3);
    voice.Pause();
    Frames(2);
    voice.UnPause();
    Frames(1);

    const std::vector<SoundEvent>& started = audio->started();
    ASSERT_EQ(started.size(), 4u);
    EXPECT_EQ(started[0].runTime, 0.0);
    EXPECT_EQ(started[0].clip, "click");
    EXPECT_EQ(started[0].sourcePath, "Player/Weapon/Muzzle");
    EXPECT_FLOAT_EQ(started[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(started[0].pitch, 1.25f);
    EXPECT_TRUE(started[0].oneShot);
    EXPECT_EQ(started[1].runTime, 0.1);
    EXPECT_EQ(started[1].clip, "pain");
    EXPECT_EQ(started[1].sourcePath, "Player/Voice");
    EXPECT_FALSE(started[1].oneShot);
    EXPECT_EQ(started[2].runTime, 0.2);
    EXPECT_EQ(started[2].clip, "fire");
    EXPECT_FLOAT_EQ(started[2].volume, 0.5f);
    EXPECT_FALSE(started[2].oneShot);
    EXPECT_EQ(started[3].runTime, 0.75);
    EXPECT_EQ(started[3].clip, "pain");
    EXPECT_EQ(AudioSystem::Current(), audio);
}

}  // namespace
}  // namespace engine::test
