#pragma once

namespace scenes {

/// Logs the start-up's timeline in the current engine context: each scene as it comes up, and the
/// first frame in which "Main" can be played (a level open, or the home screen's play button), as
/// "Tovo.STARTUP.TIMELINE" lines with the milliseconds since start and the frame number.
class StartupTimeline {
public:
    static void Watch();
    /// True once "Main" has had an interactive frame.
    static bool MainInteractive();
    /// Flips the engine's internet reachability (the window's F8 key).
    static void ToggleReachability();
};

}  // namespace scenes
