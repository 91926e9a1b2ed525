/*
 * Checks how avatars are looked up, unlocked, bought and announced, and how the profile popup
 * filters a typed nickname. The fixture fills one AvatarController with a small set of assets, and
 * the tests then move the score and coins in PlayerProfile across the thresholds of those assets.
 * Purchases and the last seen count are read back from PlayerPrefsTovo, which the base fixture
 * clears for each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "game/boards/AvatarController.h"
#include "game/boards/AvatarDisplayComponent.h"
#include "game/boards/Popup_Profile.h"
#include "game/saves/SaveContainer.h"
#include "tests/game/boards/BoardsFixture.h"

namespace boards_test {
namespace {

using Glyphor::AvatarAsset;
using Glyphor::AvatarController;

struct Avatars : BoardsFixture {
    AvatarController* controller = nullptr;

    void SetUp() override {
        BoardsFixture::SetUp();
        controller = engine::GameObject::Create("Avatars")->AddComponent<AvatarController>();
        // "owl" needs a score of 100 and "crown" costs 500 coins. The rest are free, including
        // "nothing", whose price of -1 counts as no requirement.
        controller->_avatars = {Make("0", 0, 0), Make("7", 0, 0), Make("owl", 100, 0), Make("crown", 0, 500),
                                Make("nothing", 0, -1)};
        controller->_flags = {Make("flag_fr", 0, 0, "fr"), Make("flag_x7", 0, 0, "x7")};
        host->RunFrame();
    }
    // For a flag, templateName and name differ: "flag_fr" carries the code "fr". Without an object
    // argument both hold the same text.
    static std::shared_ptr<AvatarAsset> Make(const std::string& name, int score, int coins,
                                             const std::string& object = "") {
        auto a = std::make_shared<AvatarAsset>();
        a->templateName = name;
        a->name = object.empty() ? name : object;
        a->ScoreRequired = score;
        a->CoinsRequired = coins;
        return a;
    }
    const AvatarAsset& Named(const std::string& name) const { return *controller->GetAvatarImage(name); }
};

TEST_F(Avatars, LookupsPreferAFlagThenTheAvatarThenTheFirstAvatar) {
    // "7" is an avatar name and also part of the flag code "x7", and the flag wins. Empty and
    // unknown names fall back to the first avatar, "0", and letter case is ignored.
    const std::pair<const char*, const char*> cases[] = {{"7", "flag_x7"}, {"0", "0"},        {"", "0"},
                                                         {"nobody", "0"},  {"FR", "flag_fr"}, {"OWL", "owl"}};
    for (auto [name, found] : cases) EXPECT_EQ(controller->GetAvatar(name)->templateName, found) << name;
    EXPECT_EQ(controller->GetFlagByCode("X7")->templateName, "flag_x7");
}

TEST_F(Avatars, ScoreUnlocksAtTheScoreAndCoinsBuyOnce) {
    PlayerProfile::SetGlobalScore(99);
    EXPECT_FALSE(Named("owl").IsUnlocked());
    PlayerProfile::SetGlobalScore(100);
    EXPECT_TRUE(Named("owl").IsUnlocked());

    auto* cell = engine::GameObject::Create("cell")->AddComponent<Glyphor::AvatarDisplayComponent>();
    // The cell receives a plain pointer, so the asset must stay in the controller's list while the
    // cell is in use.
    cell->SetData(&Named("crown"), nullptr);
    PlayerProfile::SetCoins(499);
    cell->OnClick();
    EXPECT_EQ(PlayerProfile::Coins(), 499);
    EXPECT_FALSE(Named("crown").IsUnlocked());
    PlayerProfile::SetCoins(500);
    cell->OnClick();
    EXPECT_EQ(PlayerProfile::Coins(), 0);
    EXPECT_TRUE(PlayerPrefsTovo::GetBool("avatar_crown", false));
    EXPECT_EQ(PlayerProfile::Avatar(), "crown");
    // The balance is filled up again because a second charge could not show at 0 coins.
    PlayerProfile::SetCoins(500);
    cell->OnClick();
    EXPECT_EQ(PlayerProfile::Coins(), 500) << "bought once";

    // A score avatar not reached yet is never bought.
    PlayerProfile::SetGlobalScore(0);
    cell->SetData(&Named("owl"), nullptr);
    // There are 500 coins and "owl" has no price, so it is the unmet score that keeps "crown"
    // selected.
    cell->OnClick();
    EXPECT_EQ(PlayerProfile::Avatar(), "crown");
}

TEST_F(Avatars, TheBadgeShowsNewlyReachableAvatarsUntilTheProfileOpens) {
    PlayerProfile::SetCoins(100);
    EXPECT_FALSE(controller->HasNewAvatarsAvailable()) << "the first check only counts";
    // The default of -1 tells a stored count of 0 from a count that was never stored.
    EXPECT_EQ(PlayerPrefsTovo::GetInt(SaveContainer::Avatar_LastSeenAvatar, -1), 0);
    PlayerProfile::SetCoins(600);
    EXPECT_TRUE(controller->HasNewAvatarsAvailable());
    int resets = 0;
    AvatarController::OnAvatarNotificationReset().Add(&resets, [&resets] { ++resets; });
    controller->ResetAvatarsAvailable();
    EXPECT_FALSE(controller->HasNewAvatarsAvailable());
    EXPECT_EQ(resets, 1);
    // At 600 coins "crown" is the one counted avatar, since the score is still short of "owl". It
    // stays counted after the reset but is no longer new.
    EXPECT_EQ(controller->GetAvailableAvatarCount(), 1) << "avatars with no requirement are never counted";
}

TEST_F(Avatars, TheProfileStoresACleanNameAndRefusesABlankOne) {
    engine::GameObject* go = engine::GameObject::Create("Profile");
    auto* field = engine::GameObject::Create("Field", go->transform())->AddComponent<engine::InputField>();
    engine::GameObject* alert = engine::GameObject::Create("Alert", go->transform());
    alert->AddComponent<engine::RectTransform>();
    auto* group = alert->AddComponent<engine::CanvasGroup>();
    auto* profile = go->AddComponent<Glyphor::Popup_Profile>();
    profile->profileNameInputField = field;
    profile->alertCanvasGroup = group;
    host->RunFrame();
    PlayerProfile::SetNickname("Old");

    // Outer spaces are kept, the tab is dropped and 40 letters are cut to 24. The cleaned text
    // goes back into the field too.
    const std::pair<std::string, std::string> stored[] = {
        {" Ava ", " Ava "}, {"Bo\tb", "Bob"}, {std::string(40, 'z'), std::string(24, 'z')}};
    for (const auto& [typed, kept] : stored) {
        profile->OnInputFieldModified(typed);
        EXPECT_EQ(PlayerProfile::Nickname(), kept);
        EXPECT_EQ(field->GetText(), kept);
    }
    for (const std::string typed : {"", "   ", "\x01"}) {
        PlayerProfile::SetNickname("Old");
        // Alpha starts at 0 in each round, so the 1 seen below must come from this refusal and not
        // the one before.
        group->SetAlpha(0.0f);
        profile->OnInputFieldModified(typed);
        EXPECT_EQ(PlayerProfile::Nickname(), "Old") << "refused: [" << typed << "]";
        EXPECT_EQ(field->GetText(), "Old");
        EXPECT_FLOAT_EQ(group->GetAlpha(), 1.0f);
        host->RunFor(2.9f);
        EXPECT_FLOAT_EQ(group->GetAlpha(), 1.0f) << "the alert stays 3 s";
        // 2.9 + 0.7 = 3.6 s, just past the 3 s hold plus the 0.5 s fade.
        host->RunFor(0.7f);
        EXPECT_FLOAT_EQ(group->GetAlpha(), 0.0f) << "then fades in half a second";
    }
}

}  // namespace
}  // namespace boards_test
