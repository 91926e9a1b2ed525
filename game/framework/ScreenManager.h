#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/framework/Screen.h"
#include "game/framework/SingletonComponent.h"

namespace zentu {

/// Switches the full-screen views with their transitions, keeps the back stack of screen ids and
/// handles the back key together with the popup manager.
class ScreenManager : public SingletonComponent<ScreenManager> {
public:
    /// Id of the home screen (scene data).
    std::string homeScreenId = "main";
    /// All screens (scene data).
    std::vector<engine::Ref<Screen>> screens;

    /// Raised with (from, to) when one screen replaces another.
    engine::Event<std::string, std::string> OnSwitchingScreens;
    /// Raised with the id after every switch, the first included.
    engine::Event<std::string> OnShowingScreen;

    /// Switches forward to the screen, unless it is the current one.
    void Show(std::string_view screenId);
    /// Switches back to the last screen on the back stack (a warning when it is empty).
    void Back();
    /// Pops the back stack down to the screen and shows it; home when it is not on the stack.
    void BackTo(std::string_view screenId);
    /// Switches back to the home screen and clears the back stack.
    void Home();
    /// The first screen with the id, or null (logged).
    Screen* GetScreenById(std::string_view screenId) const;
    /// Id of the current screen; empty before start.
    std::string CurrentScreenId() const;
    const std::string& HomeScreenId() const { return homeScreenId; }
    /// Earlier screens' ids, oldest first.
    const std::vector<std::string>& BackStack() const { return backStack; }

protected:
    void Start() override;
    void Update() override;

private:
    void SwitchTo(std::string_view screenId, bool back, bool immediate);

    std::vector<std::string> backStack;
    engine::Ref<Screen> currentScreen;
};

}  // namespace zentu
