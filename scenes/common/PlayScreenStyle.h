#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace scenes {

/// The play screen's look: colours, sizes and durations, laid out on a 1080 x 1920 canvas whose
/// origin is its centre (y up).
struct PlayScreenStyle {
    // Chapter colours, one per world in turn: saturated enough for white letters on them.
    std::vector<engine::Color> chapterColors = {
        {0.20f, 0.58f, 0.96f, 1.0f},  // azure
        {0.96f, 0.45f, 0.26f, 1.0f},  // coral
        {0.27f, 0.74f, 0.50f, 1.0f},  // jade
        {0.62f, 0.40f, 0.92f, 1.0f},  // violet
        {0.95f, 0.66f, 0.14f, 1.0f},  // amber
        {0.91f, 0.32f, 0.55f, 1.0f},  // rose
        {0.13f, 0.68f, 0.74f, 1.0f},  // teal
        {0.45f, 0.55f, 0.95f, 1.0f},  // periwinkle
    };

    /// The backdrop is the chapter colour mixed this far into the night colour.
    engine::Color night{0.07f, 0.08f, 0.16f, 1.0f};
    float backdropDarkness = 0.78f;
    /// How much the game's dark overlay hides of the landmark picture behind the board.
    float gameOverlayAlpha = 0.72f;
    engine::Color panel{1.0f, 1.0f, 1.0f, 0.10f};
    engine::Color panelStrong{1.0f, 1.0f, 1.0f, 0.16f};
    engine::Color text{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color textSoft{1.0f, 1.0f, 1.0f, 0.72f};
    engine::Color ink{0.12f, 0.13f, 0.22f, 1.0f};
    engine::Color gold{1.0f, 0.80f, 0.22f, 1.0f};
    engine::Color goldRim{0.86f, 0.58f, 0.08f, 1.0f};
    engine::Color tile{0.96f, 0.96f, 1.0f, 0.92f};
    engine::Color wheelDisc{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color dim{0.0f, 0.0f, 0.0f, 0.62f};
    /// How much the level-complete popup dims the landmark picture behind its card.
    float popupPictureDim = 0.45f;

    // Top bar.
    float topBarHeight = 150.0f;
    float topBarMargin = 28.0f;
    float radius = 36.0f;

    // Board.
    engine::Vector2 boardCentre{0.0f, 370.0f};
    engine::Vector2 boardSize{1000.0f, 760.0f};
    float cellEdge = 200.0f;
    float cellRadius = 40.0f;
    float maxCellSize = 190.0f;
    float cellSpacing = 12.0f;

    // Selected letters and wheel.
    engine::Vector2 selectedLettersCentre{0.0f, -110.0f};
    float selectedLettersHeight = 120.0f;
    engine::Vector2 wheelCentre{0.0f, -560.0f};
    float letterEdge = 170.0f;
    /// How far the wheel's disc reaches past the circle the letters stand on.
    float wheelRim = 120.0f;
    float wheelSelectRadius = 72.0f;
    float lineThickness = 14.0f;

    // Side buttons (left: shuffle, extra words; right: the three hints).
    float buttonEdge = 150.0f;
    float buttonColumnX = 430.0f;
    float buttonTopY = -370.0f;
    float buttonStep = 185.0f;

    // Durations in seconds.
    float cellReveal = 0.35f;
    float cellRevealStagger = 0.06f;
    float popupFade = 0.3f;
    float coinFlight = 0.9f;
    float coinSpawnInterval = 0.08f;
};

}  // namespace scenes
