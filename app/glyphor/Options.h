#pragma once

#include <string>
#include <vector>

/// What the game's command line asks for.
struct GameOptions {
    enum class Action { Run, Help, UsageError };
    Action action = Action::Run;
    /// Set with `UsageError`: what was wrong, for the error line.
    std::string error;
    std::string screenshot;
    /// Frames to run before the screenshot or the headless exit; 0 when not given.
    int frames = 0;
    bool headless = false;
    /// Empty when not given; the engine then picks the usual data folder.
    std::string dataDir;
    /// The start-up chain's first scene ("Boot" when empty, or "Loading").
    std::string firstScene;
    /// The stand-ins' switches and the reachability, each as "--name=value" (or "--offline").
    std::vector<std::string> kitSwitches;

    /// Reads the arguments (without the program name). Every option is in the table that `Usage`
    /// prints; anything else is a usage error.
    static GameOptions Parse(const std::vector<std::string>& args);
    /// The options and what each does, for --help.
    static std::string Usage();
};
