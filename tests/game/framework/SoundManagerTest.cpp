/*
 * Checks how the sound manager plays, loops, stops and switches off sounds, mostly by listing the
 * child objects it makes, each named "sound_" plus the sound's id. The tests use the three sounds
 * that AppRun sets up, of which "music" loops from the start and so turns up in many of the lists.
 * Running the host moves time on, which lets a test place its checks before or after the end of a
 * clip. The save folder carries the on and off switches from one run to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "tests/game/framework/SaveSoundFixture.h"

namespace {

using framework_test::AppRun;
using framework_test::SaveFolder;
using Type = zentu::SoundManager::SoundType;
using Names = std::vector<std::string>;

TEST(SoundManager, LoopsFromStartAndRemovesOneShotsWhenTheyEnd) {
    SaveFolder folder;
    AppRun run(folder);
    run.host.RunFrame();
    EXPECT_EQ(run.SoundObjects(), Names{"sound_music"});
    ASSERT_EQ(run.sounds->LoopingAudioSources().size(), 1u);

    run.sounds->Play("click");
    EXPECT_EQ(run.SoundObjects(), (Names{"sound_music", "sound_click"}));
    // The click lasts 1 s, so 1.2 s takes it past its end and its object is removed.
    run.host.RunFor(1.2f, 0.1f);
    EXPECT_EQ(run.SoundObjects(), Names{"sound_music"});
    EXPECT_TRUE(run.sounds->PlayingAudioSources().empty());
    // Longer than the 3 s music clip, so a source treated as a one-shot would be gone by now.
    run.host.RunFor(5.0f, 0.5f);
    EXPECT_EQ(run.SoundObjects(), Names{"sound_music"});  // loops end only when stopped

    run.sounds->Stop("music");
    run.host.RunFrame();
    EXPECT_TRUE(run.SoundObjects().empty());
    EXPECT_TRUE(run.sounds->LoopingAudioSources().empty());

    engine::LogCapture log;
    run.sounds->Play("nothing");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "[SoundManager] There is no Sound Info with the given id: nothing"));
}

TEST(SoundManager, SwitchedOffSoundsDoNotPlay) {
    SaveFolder folder;
    AppRun run(folder);
    run.host.RunFrame();
    // These clips last 1 s and 2 s and only single frames follow, so their objects vanish because
    // of the switches and not because they ended.
    run.sounds->Play("click");
    run.sounds->Play("theme");

    run.sounds->SetSoundTypeOnOff(Type::SoundEffect, false);  // stops the click still playing
    run.host.RunFrame();
    EXPECT_EQ(run.SoundObjects(), (Names{"sound_music", "sound_theme"}));
    run.sounds->SetSoundTypeOnOff(Type::Music, false);
    run.host.RunFrame();
    EXPECT_TRUE(run.SoundObjects().empty());

    // With both types off, Play leaves no object and logs nothing, unlike an unknown id, which is
    // an error.
    engine::LogCapture log;
    run.sounds->Play("click");
    run.sounds->Play("theme", true, 0.0f);
    run.host.RunFrame();
    EXPECT_TRUE(run.SoundObjects().empty());
    EXPECT_TRUE(log.Lines().empty());

    // Brings back the sound that loops from the start but not "theme", which was also stopped. The
    // repeated call must not add a second "sound_music".
    run.sounds->SetSoundTypeOnOff(Type::Music, true);
    run.sounds->SetSoundTypeOnOff(Type::Music, true);  // already on: nothing more
    run.host.RunFrame();
    EXPECT_EQ(run.SoundObjects(), Names{"sound_music"});
}

TEST(SoundManager, ADelayedSoundHasItsObjectAtOnceAndStartsLater) {
    SaveFolder folder;
    AppRun run(folder);
    run.host.RunFrame();
    run.sounds->Play("click", false, 0.5f);
    ASSERT_EQ(run.sounds->PlayingAudioSources().size(), 1u);
    // The list holds a more general source type; the cast reaches Started(), which tells a waiting
    // sound from a playing one.
    auto* source = dynamic_cast<zentu::TimedSoundSource*>(run.sounds->PlayingAudioSources()[0].audioSource);
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(source->Started());
    // 0.3 s is short of the 0.5 s delay. The second 0.3 s makes 0.6 s, which passes it, while the
    // 1 s clip still has most of its length to play.
    run.host.RunFor(0.3f, 0.1f);
    EXPECT_FALSE(source->Started());
    run.host.RunFor(0.3f, 0.1f);
    EXPECT_TRUE(source->Started());
    EXPECT_EQ(run.SoundObjects(), (Names{"sound_music", "sound_click"}));
}

TEST(SoundManager, SwitchesPersistThroughTheSaveFile) {
    SaveFolder folder;
    {
        AppRun run(folder);
        EXPECT_TRUE(run.sounds->IsMusicOn());
        EXPECT_TRUE(run.sounds->IsSoundEffectsOn());
        run.sounds->SetSoundTypeOnOff(Type::Music, false);
        // The pause writes the switch to the file, where the next run finds it.
        run.host.Pause(true);
    }
    {
        AppRun next(folder);
        next.host.RunFrame();
        EXPECT_FALSE(next.sounds->IsMusicOn());
        EXPECT_TRUE(next.sounds->IsSoundEffectsOn());
        EXPECT_TRUE(next.SoundObjects().empty());  // the looped music stays off
        next.managers->SetActive(false);
        engine::Destroy(next.managers);  // ends this run before the next one registers its managers
        next.host.RunFrame();
    }

    folder.Write(R"({"sound_manager":{"is_music_on":true}})");  // a missing key reads as off
    // A sound node exists this time, so the missing key is not taken as on, as it would be with no
    // node at all.
    AppRun partial(folder);
    EXPECT_TRUE(partial.sounds->IsMusicOn());
    EXPECT_FALSE(partial.sounds->IsSoundEffectsOn());
}

TEST(SoundManager, ButtonAndSceneEventsPlayTheirSound) {
    SaveFolder folder;
    AppRun run(folder);
    engine::GameObject* go = engine::GameObject::Create("button");
    auto* button = go->AddComponent<engine::Button>();
    go->AddComponent<zentu::ButtonSound>()->soundId = "click";
    auto* player = go->AddComponent<zentu::PlaySoundComponent>();
    player->soundId = "theme";
    run.host.RunFrame();
    // One sound comes from a click and the other from a direct call. The list is read with no
    // frame in between, so both objects must exist at once, in the order they were asked for.
    button->onClick.Invoke();
    player->PlaySound();
    EXPECT_EQ(run.SoundObjects(), (Names{"sound_music", "sound_click", "sound_theme"}));
}

}  // namespace
