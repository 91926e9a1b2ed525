#include "game/puzzle/ADRECORDER.h"

#if GLYPHOR_DEV_BUILD

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/content/ActiveLevel.h"
#include "game/framework/UIDoPath.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/LetterWheel.h"

using Glyphor::GameController;

namespace {

// The scene singletons this file reaches, each through its one accessor here.
GameController* TheGameController() { return GameController::Instance(); }

}  // namespace

void ADRECORDER::DoAllWords() {
    StartRoutine(DoAllWordsRoutine());
}

void ADRECORDER::ShowHand(bool shown) {
    if (tutorialHand) tutorialHand->gameObject()->SetActive(shown);
}

engine::Routine ADRECORDER::DoAllWordsRoutine() {
    GameController* controller = TheGameController();
    if (controller == nullptr || !controller->CurrentActiveLevel) co_return;
    const Glyphor::LevelData* running = controller->CurrentActiveLevel->levelData;
    std::string word = controller->CurrentActiveLevel->GetBoardMissingWord();
    for (;;) {
        co_await engine::WaitForSeconds{0.5f};
        controller = TheGameController();
        if (word.empty() || controller == nullptr || !controller->CurrentActiveLevel ||
            controller->CurrentActiveLevel->levelData != running) {
            break;
        }
        if (bDoingWord) {
            word = controller->CurrentActiveLevel->GetBoardMissingWord();
        } else {
            ShowHand(true);
            DoWordPath();
        }
    }
    ShowHand(false);
}

void ADRECORDER::DoWordPath() {
    bDoingWord = true;
    GameController* controller = TheGameController();
    if (controller == nullptr || !controller->CurrentActiveLevel || !letterWheel) {
        bDoingWord = false;
        return;
    }
    const std::string word = controller->CurrentActiveLevel->GetBoardMissingWord();
    std::vector<engine::Vector3> positions = controller->GetWordLocations(word);
    if (positions.empty()) {
        bDoingWord = false;
        return;
    }
    letterWheel->OnPointerDown(positions.front());
    StartRoutine(DoWordPath(std::move(positions)));
}

// Takes the points by value so that they live in the coroutine's frame across its waits. Four
// letters make three stretches of about 0.5 s, each followed by a 0.05 s pause, roughly 1.65 s in
// all.
engine::Routine ADRECORDER::DoWordPath(std::vector<engine::Vector3> positions) {
    for (std::size_t i = 0; i + 1 < positions.size(); ++i) {
        const engine::Vector3 from = positions[i];
        const engine::Vector3 to = positions[i + 1];
        float elapsed = 0.0f;
        for (;;) {
            // Capped at 1 so the last drag lands exactly on the letter: 0.2 s elapsed gives 0.4,
            // 0.52 s gives 1.
            const float t = std::min(elapsed / 0.5f, 1.0f);
            const engine::Vector3 point = from + (to - from) * t;
            if (letterWheel) letterWheel->UpdateDrag({point.x, point.y});
            if (tutorialHand) tutorialHand->transform()->SetPosition(point);
            if (t >= 1.0f) break;
            co_await engine::NextFrame{};
            elapsed += engine::Time::deltaTime();
        }
        co_await engine::WaitForSeconds{0.05f};
    }
    if (letterWheel) letterWheel->OnPointerUp(positions.back());
    bDoingWord = false;
}

#endif
