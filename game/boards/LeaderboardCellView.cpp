/*
 * Draws one leaderboard row and keeps the player's own row in step with the profile. Both SetData
 * forms end in ReloadData, which works out the displayed place once and hands it to the text,
 * medal, reward and background updates. While the view is enabled, profile events change the
 * avatar or name of a user row without a full reload. The row data may be shared with the board,
 * so writes to it can be seen outside the view.
 */
#include "game/boards/LeaderboardCellView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boards/AvatarController.h"
#include "game/boards/FakeLeaderboardDataController.h"
#include "game/boards/NicknameRules.h"
#include "game/puzzle/LevelCompletePopupViews.h"
#include "game/saves/PlayerProfile.h"

namespace Glyphor {

void LeaderboardCellView::SetData(LeaderboardRow newdata) {
    data = std::move(newdata);
    ReloadData();
}

void LeaderboardCellView::SetData(const std::string& name, int score, int rank, bool isuser,
                                  const std::string& avatar, BoardDisplayTypes type) {
    // Overwrites the row already held, which may have come from the other SetData and be shared
    // with a list.
    if (data) {
        data->Nickname = name;
        data->Score = score;
        data->Rank = rank;
        data->IsUser = isuser;
        data->Avatar = avatar;
        data->boardType = type;
    } else {
        data = std::make_shared<LeaderboardCellData>(name, rank, score, isuser, avatar, type);
    }
    ReloadData();
}

int LeaderboardCellView::GetDisplayRank() const {
    if (!data) return 0;
    // GlobalRank is 0-based, so 41 is shown as 42; Rank is shown unchanged.
    return data->Rank < 0 ? data->GlobalRank + 1 : data->Rank;
}

void LeaderboardCellView::RefreshCellView() {
    ReloadData();
}

void LeaderboardCellView::ReloadData() {
    if (!data) return;
    const int d = GetDisplayRank();
    UpdateTexts(d);
    if (data->IsUser && _rankText) {
        engine::Transform* t = _rankText->transform();
        // ReloadData can run again during a punch. Without stopping the old tween and resetting
        // the scale, the new punch would start from a half-changed size.
        engine::Tweens::Kill(t);
        t->SetLocalScale({1.0f, 1.0f, 1.0f});
        engine::TweenPunchScale(*t, {0.5f, 0.5f, 0.5f}, 0.25f, 10.0f, 1.0f);
    }
    UpdateMedals(d);
    UpdateRewards(d);
    UpdateBackground(d);
    UpdateAvatar();
}

void LeaderboardCellView::UpdateTexts(int d) {
    if (_rankText) _rankText->SetText(std::to_string(d));
    if (_nameText) _nameText->SetText(NicknameRules::Clean(data->Nickname));
    if (_scoreText) _scoreText->SetText(std::to_string(data->Score));
}

void LeaderboardCellView::UpdateMedals(int d) {
    // An empty list means a row without medals and is accepted silently; one to three entries are
    // logged as an error and left as they are.
    if (_rankMedalsObjects.empty()) return;
    if (_rankMedalsObjects.size() < 4) {
        engine::Log::Error("RANK MEDALS NOT SETUP");
        return;
    }
    // Places 1, 2 and 3 pick entries 0, 1 and 2, and place 7 gives min(6, 3) = 3. Place 0 is held
    // at entry 0.
    const std::size_t on = static_cast<std::size_t>(std::min(std::max(d - 1, 0), 3));
    for (std::size_t i = 0; i < _rankMedalsObjects.size(); ++i)
        if (_rankMedalsObjects[i]) _rankMedalsObjects[i]->SetActive(i == on);
}

void LeaderboardCellView::UpdateRewards(int d) {
    const bool weekly = data->boardType == BoardDisplayTypes::WEEKLY;
    if (_rewardImagesObjects.size() >= 4) {
        const std::size_t on = static_cast<std::size_t>(std::min(std::max(d - 1, 0), 3));
        // On a board that is not weekly this turns all the pictures off, so a reused cell keeps
        // none from its former row.
        for (std::size_t i = 0; i < _rewardImagesObjects.size(); ++i)
            if (_rewardImagesObjects[i]) _rewardImagesObjects[i]->SetActive(weekly && i == on);
    }
    if (_rewardText) {
        // The amount follows the player's current class, not one stored in the row. The reward
        // table counts places from 0, hence d - 1.
        _rewardText->SetText(weekly ? GainText(FakeLeaderboardDataController::GetRewardCoinsForTier(
                                          FakeLeaderboardDataController::GetPlayerTier(), d - 1))
                                    : std::string());
    }
}

void LeaderboardCellView::UpdateBackground(int d) {
    if (!_backgroundImage) return;
    if (data->IsUser) {
        _backgroundImage->SetColor(_meColor);
    } else {
        // Even places get _oddColor and odd places white.
        _backgroundImage->SetColor(d % 2 != 0 ? engine::Color{1.0f, 1.0f, 1.0f, 1.0f} : _oddColor);
    }
}

void LeaderboardCellView::UpdateAvatar() {
    if (!_avatarImage) return;
    const AvatarAsset* asset =
        AvatarController::Exists() ? AvatarController::Instance()->GetAvatar(data->Avatar) : nullptr;
    // Clears the sprite when no avatar is found, so a reused cell does not show the previous row's
    // picture.
    _avatarImage->SetSprite(asset != nullptr ? asset->sprite : nullptr);
}

void LeaderboardCellView::OnEnable() {
    // Removing before adding keeps a single registration per event even if enabling runs twice
    // without a disable between.
    PlayerProfile::OnAvatarChanged.Remove(this, &LeaderboardCellView::AvatarUpdated);
    PlayerProfile::OnNicknameChanged.Remove(this, &LeaderboardCellView::NicknameUpdated);
    PlayerProfile::OnAvatarChanged.Add(this, &LeaderboardCellView::AvatarUpdated);
    PlayerProfile::OnNicknameChanged.Add(this, &LeaderboardCellView::NicknameUpdated);
}

void LeaderboardCellView::OnDisable() {
    PlayerProfile::OnAvatarChanged.Remove(this, &LeaderboardCellView::AvatarUpdated);
    PlayerProfile::OnNicknameChanged.Remove(this, &LeaderboardCellView::NicknameUpdated);
}

void LeaderboardCellView::AvatarUpdated() {
    // Profile changes concern the player alone, so opponents' rows ignore them.
    if (!data || !data->IsUser) return;
    data->Avatar = PlayerProfile::Avatar();
    UpdateAvatar();
}

void LeaderboardCellView::NicknameUpdated() {
    if (!data || !data->IsUser) return;
    data->Nickname = NicknameRules::Clean(PlayerProfile::Nickname());
    // Sets just the name; a full ReloadData would also replay the punch on the place text.
    if (_nameText) _nameText->SetText(data->Nickname);
}

}  // namespace Glyphor
