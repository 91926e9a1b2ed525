/*
 * Checks when an AudioSource counts as playing, by stepping a headless host through frames of
 * fixed length. The fixture builds the host first and then an object whose source holds a clip of
 * a chosen length. Tests start or stop the source, run frames for a while and ask again, with
 * checks placed shortly before and after the expected end.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/backend/headless/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Sprite.h"

namespace {

// Waits are rounded to whole frames of this length: 0.3 s runs 6 frames.
constexpr float kFrame = 0.05f;

engine::TestHostSettings Settings() {
    engine::TestHostSettings s;
    s.frameTime = kFrame;
    return s;
}

struct Fixture {
    // Declared first, so the host exists before the constructor body creates objects and adds
    // components.
    engine::TestHost host{Settings()};
    engine::AudioSource* source = nullptr;

    explicit Fixture(float clipSeconds) {
        auto* go = engine::GameObject::Create("sound");
        source = go->AddComponent<engine::AudioSource>();
        auto clip = std::make_shared<engine::AudioClip>();
        clip->name = "clip";
        // The clip has a length but no path, so its end can come only from this number.
        clip->length = clipSeconds;
        source->SetClip(clip);
    }
    /// Runs frames until `seconds` have passed since the call.
    void Wait(float seconds) { host.RunFrames(static_cast<int>(seconds / kFrame + 0.5f)); }
};

TEST(AudioSource, DelayedStartCountsAsPlayingThenPlaysTheWholeClip) {
    Fixture f(1.0f);
    f.source->PlayDelayed(0.5f);
    EXPECT_TRUE(f.source->isPlaying());
    f.Wait(0.3f);
    EXPECT_TRUE(f.source->isPlaying()) << "still waiting for the start";
    f.Wait(1.1f);  // 1.4 s: started at 0.5, ends at 1.5
    EXPECT_TRUE(f.source->isPlaying());
    f.Wait(0.2f);
    EXPECT_FALSE(f.source->isPlaying());
}

TEST(AudioSource, AClipEndsAfterItsLengthOverPitch) {
    struct Case {
        float length;
        float pitch;
        float expectedEnd;
    };
    // Length over pitch: 0.6 s at half speed lasts 1.2 s. The checks fall about two frames before
    // and after that.
    for (const Case c : {Case{1.0f, 1.0f, 1.0f}, Case{1.0f, 2.0f, 0.5f}, Case{0.6f, 0.5f, 1.2f}}) {
        SCOPED_TRACE(testing::Message() << "length " << c.length << " pitch " << c.pitch);
        Fixture f(c.length);
        f.source->SetPitch(c.pitch);
        f.source->Play();
        f.Wait(c.expectedEnd - 0.1f);
        EXPECT_TRUE(f.source->isPlaying());
        f.Wait(0.2f);
        EXPECT_FALSE(f.source->isPlaying());
    }
}

TEST(AudioSource, LoopKeepsPlayingUntilStopped) {
    Fixture f(0.2f);
    f.source->SetLoop(true);
    f.source->Play();
    // Fifteen times the clip's length, long past the end of a single pass.
    f.Wait(3.0f);
    EXPECT_TRUE(f.source->isPlaying());
    f.source->Stop();
    EXPECT_FALSE(f.source->isPlaying());
}

TEST(AudioSource, StopCancelsADelayedStartAndDisablingSilencesTheSource) {
    Fixture f(1.0f);
    f.source->PlayDelayed(0.5f);
    f.source->Stop();
    // Runs past the planned start at 0.5 s. A start that was not cancelled would still be sounding
    // here, as the clip lasts 1 s.
    f.Wait(0.7f);
    EXPECT_FALSE(f.source->isPlaying()) << "a cancelled start must not fire later";

    f.source->SetLoop(true);
    f.source->Play();
    f.source->gameObject()->SetActive(false);
    // The cast relies on the test host's device using the null backend. Voices are counted there
    // because a source could report silence while its voice runs on.
    auto& backend = static_cast<engine::NullAudioBackend&>(engine::AudioDevice::Current().Backend());
    EXPECT_EQ(backend.PlayingCount(), 0);
    f.source->gameObject()->SetActive(true);
    f.source->Play();
    engine::Destroy(f.source->gameObject());
    // The count is read after a full frame, so silence isn't demanded at the very moment of
    // Destroy.
    f.host.RunFrame();
    EXPECT_EQ(backend.PlayingCount(), 0);
}

TEST(AudioSource, InactiveSourceDoesNotStart) {
    Fixture f(1.0f);
    f.source->gameObject()->SetActive(false);
    f.source->Play();
    // Waking the object must not bring back the Play it ignored while inactive.
    f.source->gameObject()->SetActive(true);
    EXPECT_FALSE(f.source->isPlaying());
}

}  // namespace
