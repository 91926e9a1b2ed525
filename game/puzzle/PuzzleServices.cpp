/*
 * Forwards the controller's requests to the scene's managers and turns a missing manager into a
 * harmless result: no action, an empty optional or an unknown standing. Sound, popup and screen
 * calls ask Exists before fetching the instance, while save calls fetch the pointer and test it
 * for null.
 */
#include "game/puzzle/PuzzleServices.h"

#include <utility>

#include "game/framework/PopupManager.h"
#include "game/framework/SaveManager.h"
#include "game/framework/ScreenManager.h"
#include "game/framework/SoundManager.h"
#include "game/menus/ScreenIds.h"
#include "game/puzzle/PuzzleViews.h"

namespace Glyphor {

namespace {

// The scene singletons this file reaches, each through its one accessor here.
zentu::PopupManager* ThePopupManager() { return zentu::PopupManager::Instance(); }
zentu::ScreenManager* TheScreenManager() { return zentu::ScreenManager::Instance(); }
// Can be null, so each caller checks the pointer before using it.
zentu::SaveManager* TheSaveManager() { return zentu::SaveManager::Instance(); }

}  // namespace

void ScenePuzzleFramework::PlaySound(const std::string& id) {
    if (zentu::SoundManager::Exists()) zentu::SoundManager::Instance()->Play(id);
}

void ScenePuzzleFramework::ShowPopup(const std::string& id, std::vector<std::any> inData,
                                     PopupClosed onClosed) {
    // Without a popup manager onClosed is dropped and never called, so a caller must not count on
    // it to continue.
    if (!zentu::PopupManager::Exists()) return;
    ThePopupManager()->Show(id, inData, std::move(onClosed));
}

void ScenePuzzleFramework::AddExtraWordToPopup(const std::string& word) {
    if (!zentu::PopupManager::Exists()) return;
    // The cast gives null both when no such popup is found and when it doesn't implement the list,
    // so the word is skipped in either case.
    if (auto* list =
            dynamic_cast<IExtraWordsList*>(ThePopupManager()->GetPopupById(PopupIds::ExtraWords))) {
        list->AddWord(word);
    }
}

void ScenePuzzleFramework::ScreenBack() {
    if (zentu::ScreenManager::Exists()) TheScreenManager()->Back();
}

void ScenePuzzleFramework::ScreenHome() {
    if (zentu::ScreenManager::Exists()) TheScreenManager()->Home();
}

void ScenePuzzleFramework::RegisterSaveable(zentu::ISaveable& saveable) {
    // The manager gets the object's address, so the saveable has to stay alive for as long as the
    // manager may use it.
    if (zentu::SaveManager* saves = TheSaveManager()) saves->Register(&saveable);
}

std::optional<engine::JsonNode> ScenePuzzleFramework::LoadSave(const std::string& saveId) {
    zentu::SaveManager* saves = TheSaveManager();
    if (saves == nullptr) return std::nullopt;
    engine::JsonNode node = saves->LoadSave(saveId);
    // A null node becomes an empty optional, so callers see a missing manager and a missing entry
    // the same way.
    if (node.IsNull()) return std::nullopt;
    return node;
}

zentu::SaveFileStanding ScenePuzzleFramework::SaveStanding() {
    zentu::SaveManager* saves = TheSaveManager();
    return saves != nullptr ? saves->Standing() : zentu::SaveFileStanding::Unknown;
}

void ScenePuzzleFramework::MarkSaveAbsorbed() {
    if (zentu::SaveManager* saves = TheSaveManager()) saves->MarkAbsorbed();
}

}  // namespace Glyphor
