#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/ListCellView.h"
#include "game/boards/LeaderboardCellData.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Glyphor {

/// One board row: place, medal, name, score, reward picture and text, background and avatar.
class LeaderboardCellView : public engine::ListCellView {
public:
    engine::Ref<engine::Text> _rankText;
    engine::Ref<engine::Text> _nameText;
    engine::Ref<engine::Text> _scoreText;
    engine::Ref<engine::Text> _rewardText;
    engine::Ref<engine::Image> _backgroundImage;
    engine::Ref<engine::Image> _avatarImage;
    /// Places 1, 2, 3 and all others.
    std::vector<engine::Ref<engine::GameObject>> _rankMedalsObjects;
    std::vector<engine::Ref<engine::GameObject>> _rewardImagesObjects;
    engine::Color _meColor{1.0f, 0.85f, 0.4f, 1.0f};
    engine::Color _oddColor{0.93f, 0.95f, 1.0f, 1.0f};
    LeaderboardRow data;

    void SetData(LeaderboardRow newdata);
    void SetData(const std::string& name, int score, int rank, bool isuser, const std::string& avatar,
                 BoardDisplayTypes type);
    /// `Rank`, or `GlobalRank` + 1 when the rank is negative.
    int GetDisplayRank() const;
    void ReloadData();
    void RefreshCellView() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateTexts(int d);
    void UpdateMedals(int d);
    void UpdateRewards(int d);
    void UpdateBackground(int d);
    void UpdateAvatar();
    void AvatarUpdated();
    void NicknameUpdated();
};

}  // namespace Glyphor
