#pragma once

#include "engine/core/Ref.h"
#include "game/framework/Screen.h"
#include "game/menus/CloudPopup.h"

namespace engine {
class CanvasGroup;
class Component;
class GameObject;
class Localization;
class Text;
}  // namespace engine

namespace zentu {

/// The home screen: which of its entries (the daily challenge, the reward machine, the weekly
/// boards, the cloud sign-in hint) are shown or locked, with counters of what is still missing.
class MainScreen : public Screen {
public:
    engine::Ref<engine::GameObject> _boardsButton;
    engine::Ref<engine::GameObject> _eventUnlockObject;
    engine::Ref<engine::Text> _levelsForEventUnlockText;
    engine::Ref<engine::CanvasGroup> _machineButton;
    engine::Ref<engine::GameObject> _machineUnlockObject;
    engine::Ref<engine::Text> _wordsForaAchineUnlockText;
    /// The sign-in hint.
    engine::Ref<engine::GameObject> _cloudSavePopup;
    /// The cloud sign-in; without it the hint stays hidden.
    Glyphor::ViewLink<Glyphor::ICloudSignIn> cloud;
    /// Translations and the language-change event; may be null.
    engine::Localization* localization = nullptr;

    void Show(bool back, bool immediate) override;
    /// The three refreshes of a show, also on a language change.
    void Refresh();
    void UpdateEventUnlock();
    void UpdateMachineLock();
    void UpdateCloudPopup();
    void ShowCloudSavePopup();
    void HideCloudSavePopup();

    /// Levels still to complete before the daily challenge opens (0 or less: open).
    static int LevelsMissingForEvent();
    /// Words still to find before the reward machine opens (0 or less: open).
    static int WordsMissingForMachine();

protected:
    void Start() override;
};

}  // namespace zentu
