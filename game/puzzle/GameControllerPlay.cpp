/*
 * Turns traced words and hint requests into changes of the level's saved progress, the visible
 * board, the player's coins and the analytics events. A short-lived BoardProgress built over the
 * active level's data and save record makes the decision, and the handler then updates the views
 * and the profile from the outcome it returns. A traced word or a hinted letter can finish the
 * board; CompleteLevel then books the rewards, removes the progress and starts a delayed popup
 * whose answer moves the player on. The pick-a-letter hint is a mode kept in PlayerSelectingHint
 * and targetHintFree_, switched on by a toggle and spent by a click on a cell.
 */
#include "game/puzzle/GameController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/Unicode.h"
#include "game/content/CategoryInfo.h"
#include "game/content/LevelData.h"
#include "game/content/LevelSaveData.h"
#include "game/content/WordData.h"
#include "game/menus/ScreenIds.h"
#include "game/puzzle/BoardProgress.h"
#include "game/puzzle/LevelCompletePopupInput.h"
#include "game/saves/PlayerProfile.h"
#include "game/services/AnalyticsController.h"
#include "game/services/Firebase_RemoteConfig.h"

namespace Glyphor {

using Tovo::AnalyticsController;
using Tovo::Firebase_RemoteConfig;

// ---------------------------------------------------------------------------------------------
// Verdict

bool GameController::IsBoardComplete(const ActiveLevel& level) const {
    if (level.levelData == nullptr || level.levelSaveData == nullptr) return false;
    // Worked out anew from the level data and the save record on each call, so there is no cached
    // flag to keep in step.
    return BoardProgress(*level.levelData, *level.levelSaveData).IsBoardComplete();
}

// Needs an active level and an unfinished board. The pointer test comes first because the second
// half dereferences it.
bool GameController::IsPlayable() const {
    return CurrentActiveLevel && !IsBoardComplete(*CurrentActiveLevel);
}

// List levels use the list board and any other type falls through to the grid board. The result
// can be null, so callers test it before use.
IWordBoard* GameController::BoardFor(LevelData& level) {
    return level.LevelType() == LevelData::Type::List ? wordBoardList.Get() : wordBoardGrid.Get();
}

void GameController::ShowWordOnBoard(ActiveLevel& level, const WordData& word, bool awardCoins) {
    if (IWordBoard* board = BoardFor(*level.levelData)) board->ShowWord(word, true, awardCoins);
}

void GameController::ShowWordsOnBoard(ActiveLevel& level, const std::vector<const WordData*>& words) {
    // A coin cell pays only while it is blank on the board, so it pays once whichever word shows it first.
    for (const WordData* word : words) ShowWordOnBoard(level, *word, true);
}

// Shows the letters in the colour of the active pack, falling back to white when no level is
// active or the level has no pack.
void GameController::OnSelectedLettersUpdated(const std::string& letters) {
    if (!selectedLetters) return;
    engine::Color color = engine::Color::white();
    if (CurrentActiveLevel && CurrentActiveLevel->packInfo != nullptr)
        color = CurrentActiveLevel->packInfo->color;
    selectedLetters->SetSelectedLetters(letters, color);
}

void GameController::OnWordSelected(const std::string& word) {
    // After the last word the level waits for its popup; nothing traced then counts.
    if (!IsPlayable()) return;
    ActiveLevel& level = *CurrentActiveLevel;
    BoardProgress progress(*level.levelData, *level.levelSaveData);
    // The dictionary is replaced by CollectFinishedLoads once a background load ends, so a word
    // traced before that is judged against whatever allWords held until then.
    const WordVerdictOutcome outcome = progress.Judge(word, allWords.get());
    switch (outcome.verdict) {
        case WordVerdict::AlreadyFound:
            if (selectedLetters) selectedLetters->SetAlreadyFound();
            // A set word means the repeat is one of the board's words, so that word shakes. A null
            // word means the repeat is an extra word, so the extra-words container shakes instead.
            if (outcome.word != nullptr) {
                if (IWordBoard* board = BoardFor(*level.levelData)) board->ShakeWord(*outcome.word);
            } else if (extraWords) {
                extraWords->ShakeContainer();
            }
            PlaySound("word-already-found");
            break;
        case WordVerdict::BoardWord:
            // For the last word this call also runs CompleteLevel, so the completion work comes
            // before the feedback and sound below.
            FoundWordShown(level, *outcome.word, outcome.crossingWords, outcome.boardComplete);
            if (selectedLetters) selectedLetters->SetCorrect();
            PlaySound("word-correct");
            break;
        case WordVerdict::ExtraWord:
            if (extraWords) {
                // The container shows the count for this level, taken from its save record, while
                // the profile total below grows by one for each new extra word and is not tied to
                // the level.
                extraWords->SetNumExtraWordsFound(
                    static_cast<int>(level.levelSaveData->foundExtraWords.size()));
            }
            PlayerProfile::SetExtraWordsFound(PlayerProfile::ExtraWordsFound() + 1);
            SendGameplayEvent(GameplayEvents::WORD_FOUND_EXTRA, word);
            if (selectedLetters)
                selectedLetters->SetExtraWord(extraWords ? extraWords->CounterRect() : nullptr);
            PlaySound("word-extra");
            break;
        case WordVerdict::Invalid:
            if (selectedLetters) selectedLetters->SetWrong();
            PlaySound("word-invalid");
            break;
    }
}

// Follows up a word that Judge has accepted: crossing words are shown first, then the traced one.
// Completion waits until both are shown, because it removes the level's progress and takes the
// coin balance as input for the rewards.
void GameController::FoundWordShown(ActiveLevel& level, const WordData& word,
                                    const std::vector<const WordData*>& crossing, bool boardComplete) {
    ShowWordsOnBoard(level, crossing);
    ShowWordOnBoard(level, word, true);
    if (boardComplete) CompleteLevel(level);
    HideTutorialHand();
    // Adds one for the traced word; crossing words shown along with it do not raise this total.
    PlayerProfile::SetWordsFound(PlayerProfile::WordsFound() + 1);
    SendGameplayEvent(GameplayEvents::WORD_FOUND);
}

// ---------------------------------------------------------------------------------------------
// Hints

void GameController::RefuseHint(HintKind hintType, bool offerAd, const char* analyticsEvent) {
    // Stored on a refusal so that ShowLastHintFree knows which hint to grant afterwards.
    LastUsedHintType = hintType;
    if (_noHintsAdButton) _noHintsAdButton->SetActive(offerAd);
    Framework().ShowPopup(PopupIds::NotEnoughCoins, {}, nullptr);
    AnalyticsController::CustomEvent(analyticsEvent);
    SendGameplayEvent(GameplayEvents::NOCOINS);
}

// Reveals one letter picked by BoardProgress. bfree skips both the balance check and the charge. A
// balance equal to the price is enough: if a hint costs 25, 25 coins pass and 24 are refused.
void GameController::ShowHint(bool bfree) {
    if (!IsPlayable()) return;
    if (Coins() < CoinCostPerHint() && !bfree) {
        RefuseHint(HintKind::Single, true, "NOCOINS_HINTS");
        return;
    }
    ActiveLevel& level = *CurrentActiveLevel;
    const HintTarget target = BoardProgress(*level.levelData, *level.levelSaveData).ChooseHint();
    // Only a revealed letter is paid for.
    if (target.word == nullptr) return;
    // Charged before the reveal, because the revealed letter may complete the level and the
    // completion reads the balance that is left after payment.
    if (!bfree) TakeCoins(CoinCostPerHint());
    ShowLetterForHint(level, *target.word, target.letterIndex);
    PlaySound("hint-used");
    // The balance is read after the charge and the reveal, so rewards credited by a level that
    // this letter finished can be part of it.
    AnalyticsController::CustomEvent("SHOW_HINT", "Coins", std::to_string(Coins()));
    SendGameplayEvent(GameplayEvents::USED_HINT);
}

// Sells up to numToShowForMultiHint letters at one flat price. With fewer letters left to reveal
// the player gets fewer, and the price stays the same.
void GameController::ShowMultiHint() {
    if (!IsPlayable()) return;
    if (Coins() < CoinCostPerMultiHint()) {
        RefuseHint(HintKind::Multi, false, "NOCOINS_MULTIHINTS");
        return;
    }
    ActiveLevel& level = *CurrentActiveLevel;
    BoardProgress progress(*level.levelData, *level.levelSaveData);
    const bool grid = level.levelData->LevelType() == LevelData::Type::Grid;
    // Checked before the charge, so a board with nothing to reveal costs nothing. The two sources
    // are the same ones the reveal loops below draw from.
    const bool anyLeft = grid ? !progress.BlankCells().empty() : !progress.ListHintCandidates().empty();
    if (!anyLeft) return;
    TakeCoins(CoinCostPerMultiHint());
    if (grid) {
        ShowMultiHintForGrid(level, numToShowForMultiHint);
    } else {
        ShowMultiHintForList(level, numToShowForMultiHint);
    }
    PlaySound("hint-used");
    AnalyticsController::CustomEvent("SHOW_MULTIHINT", "Coins", std::to_string(Coins()));
    SendGameplayEvent(GameplayEvents::USED_HINT_MULTI);
}

void GameController::ForceMultiHint() {
    // The free price is only lent for a hint that reveals something.
    if (!IsPlayable()) return;
    // Repeats the checks of ShowMultiHint before any coins are given. If that method returned
    // early after the gift, the player would simply keep the price as a bonus.
    BoardProgress progress(*CurrentActiveLevel->levelData, *CurrentActiveLevel->levelSaveData);
    const bool grid = CurrentActiveLevel->levelData->LevelType() == LevelData::Type::Grid;
    if (grid ? progress.BlankCells().empty() : progress.ListHintCandidates().empty()) return;
    // The gift is taken straight back by ShowMultiHint, and it makes the affordability check pass
    // at any balance from zero up. With 10 coins and a price of 50, the balance goes to 60 and
    // back to 10 before the letters are revealed.
    GiveCoins(CoinCostPerMultiHint(), false);
    ShowMultiHint();
}

// Draws random cells without repeats from a list taken once at the start, and stops early when the
// list runs out.
void GameController::ShowMultiHintForGrid(ActiveLevel& level, int numberOfHints) {
    BoardProgress progress(*level.levelData, *level.levelSaveData);
    std::vector<std::pair<int, int>> cells = progress.BlankCells();
    for (int n = 0; n < numberOfHints && !cells.empty(); ++n) {
        // Relies on Range leaving out its upper bound: with three cells r is 0, 1 or 2, which are
        // the valid indices.
        const int r = engine::Random::Range(0, static_cast<int>(cells.size()));
        const auto [row, col] = cells[static_cast<std::size_t>(r)];
        // Removing the cell keeps it from being drawn twice. row and col are copies made by the
        // binding above, so they stay valid after the erase.
        cells.erase(cells.begin() + r);
        int letterIndex = 0;
        // Maps the cell back to one word and the letter's position in it, since the reveal works
        // on words. Other words through the same cell come back as crossing words in the reveal
        // outcome.
        const WordData* word = level.levelData->GetLevelWordData(row, col, letterIndex);
        if (word != nullptr) ShowLetterForHint(level, *word, letterIndex);
    }
}

// Picks a word first and then one of its letters on offer, so letters of nearly finished words
// come up more often. With two words offering 2 and 6 letters, each word has a chance of 1 in 2,
// which makes 1 in 4 for a letter of the first and 1 in 12 for a letter of the second.
void GameController::ShowMultiHintForList(ActiveLevel& level, int numberOfHints) {
    auto candidates = BoardProgress(*level.levelData, *level.levelSaveData).ListHintCandidates();
    for (int n = 0; n < numberOfHints && !candidates.empty(); ++n) {
        const int c = engine::Random::Range(0, static_cast<int>(candidates.size()));
        auto& [word, open] = candidates[static_cast<std::size_t>(c)];
        const int i = engine::Random::Range(0, static_cast<int>(open.size()));
        const int letterIndex = open[static_cast<std::size_t>(i)];
        // word and open are references into candidates. Erasing the entry below would leave them
        // naming the next candidate or the end of the vector, so the pointer is copied out first.
        const WordData* chosen = word;
        open.erase(open.begin() + i);
        // A word with no letters left must leave the list, or a later round could draw it and
        // index an empty vector.
        if (open.empty()) candidates.erase(candidates.begin() + c);
        ShowLetterForHint(level, *chosen, letterIndex);
    }
}

// Works as a switch: a call while the mode is on ends it, whatever bFree says. Switching on checks
// the price but takes no coins; ShowLetterForTargetHint charges when a letter is picked.
void GameController::TogglePlayerSelectingHint(bool bFree) {
    // Ending the mode is allowed even on a finished board or without a level, so it cannot stay
    // stuck on. Switching it on needs a playable board.
    if (!IsPlayable() && !PlayerSelectingHint) return;
    if (PlayerSelectingHint) {
        EndPlayerSelectingHint();
        return;
    }
    if (Coins() >= CoinCostPerTargetHint() || bFree) {
        PlayerSelectingHint = true;
        // Kept until the pick, where it decides whether the letter is charged. It is set before
        // features is told, so the listener sees both fields in their new state.
        targetHintFree_ = bFree;
        if (features != nullptr) features->UpdatePlayerSelectingHint();
        AnalyticsController::CustomEvent("SHOW_HINTSELECT_START", "Coins", std::to_string(Coins()));
        SendGameplayEvent(GameplayEvents::USED_HINT_TARGET);
        return;
    }
    RefuseHint(HintKind::Target, true, "NOCOINS_HINTSELECT");
}

// Reached from the toggle, from a picked letter and from a refused payment. The early return keeps
// the update and the end event to one per round, however many of these paths call it.
void GameController::EndPlayerSelectingHint() {
    if (!PlayerSelectingHint) return;
    PlayerSelectingHint = false;
    targetHintFree_ = false;
    if (features != nullptr) features->UpdatePlayerSelectingHint();
    AnalyticsController::CustomEvent("SHOW_HINTSELECT_END", "Coins", std::to_string(Coins()));
}

// In a list level row is the index of the word and col the index of the letter; in a grid level
// they are the coordinates of the cell. A click that hits nothing to reveal returns without a
// charge and leaves the mode on, so the player can pick again.
void GameController::OnWordGridCellClicked(int row, int col) {
    if (!IsPlayable() || !PlayerSelectingHint) return;
    ActiveLevel& level = *CurrentActiveLevel;
    LevelData& data = *level.levelData;
    BoardProgress progress(data, *level.levelSaveData);
    if (data.LevelType() == LevelData::Type::List) {
        const auto& words = data.Words();
        if (row < 0 || static_cast<std::size_t>(row) >= words.size()) return;
        const WordData& word = words[static_cast<std::size_t>(row)];
        if (col < 0 || col >= BoardProgress::LetterCount(word) || progress.IsFound(word.Word)) return;
        // The record may have no flags for the word, or fewer flags than letters; both mean that
        // this letter has not been hinted. With three flags and col 4 the size test fails and the
        // letter is revealed.
        const std::vector<bool>* flags = level.levelSaveData->GetHintIndices(word.Word);
        if (flags != nullptr && static_cast<std::size_t>(col) < flags->size() &&
            (*flags)[static_cast<std::size_t>(col)]) {
            return;
        }
        ShowLetterForTargetHint(word, col);
        return;
    }
    // A space is the value of a blank cell, so a click on a letter already showing goes no
    // further.
    if (progress.CellAt(row, col) != u' ') return;
    int letterIndex = 0;
    const WordData* word = data.GetLevelWordData(row, col, letterIndex);
    if (word != nullptr) ShowLetterForTargetHint(*word, letterIndex);
}

// The free flag has to be read before EndPlayerSelectingHint, which clears it. Swapping the two
// would charge for a free hint.
void GameController::ShowLetterForTargetHint(const WordData& wordData, int letterIndex) {
    if (!targetHintFree_) {
        // A paid mode stays paid: a balance spent meanwhile refuses the letter.
        if (Coins() < CoinCostPerTargetHint()) {
            // The mode is ended before the popup opens, so ShowLastHintFree can later switch it on
            // again through the toggle.
            EndPlayerSelectingHint();
            RefuseHint(HintKind::Target, true, "NOCOINS_HINTSELECT");
            return;
        }
        TakeCoins(CoinCostPerTargetHint());
    }
    // Ended before the reveal, so the mode is already off if this letter completes the level.
    EndPlayerSelectingHint();
    ShowLetterForHint(*CurrentActiveLevel, wordData, letterIndex);
    PlaySound("hint-used");
}

// Grants the kind stored by the last refusal. A Multi value matches neither branch and nothing
// happens. The Target branch goes through a toggle and so depends on the mode being off, which
// both Target refusals leave it.
void GameController::ShowLastHintFree() {
    if (LastUsedHintType == HintKind::Target) {
        TogglePlayerSelectingHint(true);
    } else if (LastUsedHintType == HintKind::Single) {
        ShowHint(true);
    }
}

// All hint kinds end here. The reveal is applied to the progress first, the board view then
// follows the outcome, and completion comes last because it removes that progress.
void GameController::ShowLetterForHint(ActiveLevel& level, const WordData& word, int letterIndex) {
    BoardProgress progress(*level.levelData, *level.levelSaveData);
    const LetterRevealOutcome outcome = progress.RevealLetter(word, letterIndex);
    if (level.levelData->LevelType() == LevelData::Type::List) {
        if (outcome.wordFound) ShowWordOnBoard(level, word, true);
    } else {
        if (outcome.wordFound) {
            ShowWordOnBoard(level, word, true);
            PlayerProfile::SetWordsFound(PlayerProfile::WordsFound() + 1);
            SendGameplayEvent(GameplayEvents::WORD_FOUND);
        }
        // Stands outside the test above because the letter can finish a word that crosses the cell
        // while the hinted word itself still has blanks.
        ShowWordsOnBoard(level, outcome.crossingWords);
    }
    if (IWordBoard* board = BoardFor(*level.levelData))
        board->ShowLetterForHint(word, letterIndex, true, true);
    if (outcome.boardComplete) CompleteLevel(level);
}

// ---------------------------------------------------------------------------------------------
// Completion

int GameController::CalculateGamePointsWeeklyAwardedForLevel(LevelData& level) {
    // Counts code points, not bytes, so an accented letter counts once: the wheel c, r, è, m, e
    // takes six bytes in UTF-8 with a precomposed è and counts as five.
    return LevelRewards::WeeklyPoints(static_cast<int>(engine::Unicode::CodePointCount(level.Letters())),
                                      level.GameLevelNumber);
}

void GameController::AddScoreGlobal(int score, bool) {
    PlayerProfile::SetGlobalScore(PlayerProfile::CoinSum(GamePoints(), score));
}

void GameController::AddScoreWeekly(int score) {
    PlayerProfile::SetWeeklyScore(PlayerProfile::CoinSum(GamePointsWeekly(), score));
}

// Gathers the inputs first, lets LevelRewards::Chapter compute the outcome and only then writes to
// the profile. Reading the balance, the score or the last completed level after those writes would
// feed already updated values into the rewards.
void GameController::CompleteLevel(ActiveLevel& level) {
    if (GAMETYPE == GameTypes::DailyChallenge) {
        CompleteLevelDailyChallenge(level);
        return;
    }
    LevelData& data = *level.levelData;
    const int n = data.GameLevelNumber;
    engine::Log::Info("[GameController] Level " + std::to_string(n) + " complete");
    PlaySound("completed");

    LevelCompletionInput input;
    input.gameLevelNumber = n;
    input.wheelLetters = static_cast<int>(engine::Unicode::CodePointCount(data.Letters()));
    input.lastCompletedBefore = LastCompletedLevelNumber();
    input.extraWordsFound = static_cast<int>(level.levelSaveData->foundExtraWords.size());
    // True once the furthest completed level, counting this one, reaches the pack's last level.
    // For a pack ending at 40, finishing 40 after 39 gives 40 and passes, while replaying 12 after
    // 39 gives 39 and does not. The max is needed because the profile is updated further down, and
    // back() relies on the levels being in ascending order.
    input.landmarkCompleted =
        level.categoryInfo != nullptr && !level.categoryInfo->LevelDatas.empty() &&
        std::max(input.lastCompletedBefore, n) >= level.categoryInfo->LevelDatas.back()->GameLevelNumber;
    input.landmarkCoins = level.categoryInfo != nullptr ? level.categoryInfo->coinsAwarded : 0;
    input.coins = Coins();
    input.gamePoints = GamePoints();
    input.rewardFlowDouble = Firebase_RemoteConfig::REWARD_FLOW_DOUBLE;
    input.rewardPerExtraWord = coinsPerExtraWord();
    input.isLastLevel = IsLastLevel(data);
    const LevelCompletionOutcome outcome = LevelRewards::Chapter(input);

    if (outcome.newLastCompleted != input.lastCompletedBefore)
        PlayerProfile::SetMaxLevel(outcome.newLastCompleted);
    // The number of extra words was copied into input above, before the progress that holds them
    // is removed.
    RemoveProgress(data.Id());
    // A replayed level adds no points and no coins, but its popup below still opens with the
    // outcome.
    if (!outcome.alreadyCompleted) {
        engine::Log::Info("GAME SCORE ADDED!");
        AddScoreGlobal(outcome.pointsAwarded, false);
        AddScoreWeekly(outcome.weeklyAwarded);
        if (outcome.landmarkCredit != 0) GiveCoins(outcome.landmarkCredit, false);
        if (outcome.extraCredit != 0) GiveCoins(outcome.extraCredit, false);
    }
    // The popup data is packed now and handed over by value, so the routine does not need the
    // level after its wait.
    StartRoutine(ShowLevelCompletePopup(LevelCompletePopupInput::From(level, outcome).Pack(),
                                        PopupIds::LevelComplete));
    if (features != nullptr) features->LevelCompleted(n);
    AnalyticsController::CustomEvent("LEVEL_COMPLETED_" + std::to_string(n));
    SendGameplayEvent(GameplayEvents::GAME_COMPLETE);
}

// Leaves the last completed level and both scores as they are; extraCredit is the one amount paid
// out here.
void GameController::CompleteLevelDailyChallenge(ActiveLevel& level) {
    LevelData& data = *level.levelData;
    engine::Log::Info("[GameController] Level " + std::to_string(data.GameLevelNumber) + " complete");
    PlaySound("completed");
    // Fields not assigned below, such as the landmark and wheel letter ones, keep their defaults.
    LevelCompletionInput input;
    input.gameLevelNumber = data.GameLevelNumber;
    input.lastCompletedBefore = LastCompletedLevelNumber();
    input.extraWordsFound = static_cast<int>(level.levelSaveData->foundExtraWords.size());
    input.coins = Coins();
    input.gamePoints = GamePoints();
    input.rewardPerExtraWord = coinsPerExtraWord();
    const LevelCompletionOutcome outcome = LevelRewards::Daily(input);
    RemoveProgress(data.Id());
    engine::Log::Info("GAME SCORE ADDED!");
    if (outcome.extraCredit != 0) GiveCoins(outcome.extraCredit, false);
    StartRoutine(ShowLevelCompletePopup(LevelCompletePopupInput::From(level, outcome).Pack(),
                                        PopupIds::LevelCompleteDaily));
    AnalyticsController::CustomEvent("LEVEL_COMPLETED_" + std::to_string(data.GameLevelNumber));
    SendGameplayEvent(GameplayEvents::GAME_COMPLETE);
}

// Both parameters are taken by value because the coroutine outlives the call: they live in its
// frame across the wait, when the caller's temporaries are gone.
engine::Routine GameController::ShowLevelCompletePopup(std::vector<std::any> popupInData,
                                                       std::string popupId) {
    co_await engine::WaitForSeconds{0.5f};
    // The callback runs when the popup closes, at some later time, so it tests its Ref before
    // calling into the controller.
    Framework().ShowPopup(popupId, std::move(popupInData),
                          [self = engine::Ref<GameController>(this)](bool cancelled,
                                                                     const std::vector<std::any>& outData) {
                              if (self) self->OnLevelCompletePopupClosed(cancelled, outData);
                          });
}

// A cancelled popup, or one that returns anything but exactly one value, leaves the screen. A
// single value other than the text play_next changes nothing.
void GameController::OnLevelCompletePopupClosed(bool cancelled, const std::vector<std::any>& outData) {
    if (cancelled || outData.size() != 1) {
        Framework().ScreenBack();
        return;
    }
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The stored
    // type must be exactly std::string; a plain character pointer would not match.
    const auto* action = std::any_cast<std::string>(&outData.front());
    if (action == nullptr || *action != "play_next" || !CurrentActiveLevel) return;
    // A daily level has no next chapter level, whatever pack it was started with.
    if (GAMETYPE == GameTypes::DailyChallenge) {
        Framework().ScreenHome();
        if (features != nullptr) features->UpdateUI();
        return;
    }
    PlayNextLevel(*CurrentActiveLevel);
}

// ---------------------------------------------------------------------------------------------
// Board items

void GameController::OnCollectedEventItem(const std::any& item) {
    // Dropped before the set below is touched, so an item shown during a restore is neither
    // reported nor marked as reported.
    if (restoringBoard_) return;
    // A cell may reveal its item more than once (tapped, then shown by a word); it counts once per level.
    if (const auto* object = std::any_cast<engine::GameObject*>(&item)) {
        // insert reports false for an object already in the set, which ends the call. Items that
        // do not hold a GameObject pointer skip this check and are passed on each time.
        if (!reportedItems_.insert(*object).second) return;
    }
    GameplayEventStream::OnCollectedEventItem(item);
}

}  // namespace Glyphor
