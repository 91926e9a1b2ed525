#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/puzzle/LevelCompletePopupBase.h"
#include "game/puzzle/LevelCompletePopupInput.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Glyphor {

/// The popup that closes a daily-challenge level: the day, the calendar progress over 30 days, the
/// flight of the extra-word coins the completion credited, and a small book animation. Its continue
/// button leads to the daily screen.
class LevelCompletePopupDaily : public LevelCompletePopupBase {
public:
    /// Days of the calendar the progress bar runs over.
    static constexpr int CalendarDays = 30;

    engine::Ref<engine::Transform> _bookImage;
    engine::Ref<engine::Transform> _bookImageOrigin;
    engine::Ref<engine::Transform> _bookImageDestination;
    float _bookMovetime = 1.5f;

    void OnContinueClicked();
    void OnPlayNextClicked();
    void OnBackClicked();
    void MoveBook();

protected:
    void OnShowing(const zentu::PopupData& inData) override;
    void OnHiding() override;

private:
    engine::Routine Animate(float from, float to, LevelCompletePopupInput in);
    void Close(const char* action, bool cancelled);
};

}  // namespace Glyphor
