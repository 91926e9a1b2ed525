/*
 * Turns collected board items into bottle progress and full bottles into certificate requests.
 * Gameplay events arrive in OnGameplayAction, pass through AddProgress to the cached counts, and
 * each setter writes the whole array back to the store. The size that decides "full" is looked up
 * afresh from the remote list and the completed rounds, and VuzoEcoRules does the arithmetic. A
 * claim fills the hand-over state and then loads the certificate scene. The result comes back
 * through OnCertificateCreated, which files the certificate and starts the next round.
 */
#include "game/eco/VuzoEcoManager.h"

#include "engine/core/ContextState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/content/LevelSaveData.h"
#include "game/eco/CertificateInBoxManager.h"
#include "game/eco/RequestCertificateComponent.h"
#include "game/framework/PopupManager.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/WordBoardCellItem.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/saves/SaveContainer.h"
#include "game/services/AnalyticsController.h"
#include "game/services/Firebase_RemoteConfig.h"

namespace {

// Kept per engine context and not in the manager, so the static accessors work without an
// instance. The two fields are alternatives: RequestCertificate clears the first and sets the
// amount, ViewCertificateUrl fills the first and zeroes the amount.
struct HandOver {
    std::optional<CertificateDisplayInfo> viewCertificate;
    int requestCertificateAmount = 0;
};

void ShowPopup(const char* id) {
    if (zentu::PopupManager::Exists()) zentu::PopupManager::Instance()->Show(id);
}

}  // namespace

// Either source is enough, so a stored false does not turn the event off while the remote switch
// is on.
bool VuzoEcoManager::IsVuzoEcoActive() {
    return PlayerPrefsTovo::GetBool(SaveContainer::DOTSECO_ACTIVE, false) ||
           Tovo::Firebase_RemoteConfig::VUZO_ECO_ACTIVE;
}
void VuzoEcoManager::SetIsVuzoEcoActive(bool on) {
    PlayerPrefsTovo::SetBool(SaveContainer::DOTSECO_ACTIVE, on);
}
std::string VuzoEcoManager::NameOnCertificate() {
    return PlayerPrefsTovo::GetString(SaveContainer::DOTSECO_NAME, "");
}
void VuzoEcoManager::SetNameOnCertificate(const std::string& name) {
    PlayerPrefsTovo::SetString(SaveContainer::DOTSECO_NAME, name);
}
std::string VuzoEcoManager::EmailOnCertificate() {
    return PlayerPrefsTovo::GetString(SaveContainer::DOTSECO_EMAIL, "");
}
void VuzoEcoManager::SetEmailOnCertificate(const std::string& email) {
    PlayerPrefsTovo::SetString(SaveContainer::DOTSECO_EMAIL, email);
}
int VuzoEcoManager::TimesCompletedEvent() {
    return PlayerPrefsTovo::GetInt(SaveContainer::DOTSECO_TimesCompleted, 0);
}
void VuzoEcoManager::SetTimesCompletedEvent(int times) {
    PlayerPrefsTovo::SetInt(SaveContainer::DOTSECO_TimesCompleted, times);
}
int VuzoEcoManager::ImpactsTotal() const {
    return PlayerPrefsTovo::GetInt(SaveContainer::DOTSECO_TotalImpacts, 0);
}
void VuzoEcoManager::SetImpactsTotal(int total) {
    PlayerPrefsTovo::SetInt(SaveContainer::DOTSECO_TotalImpacts, total);
}

std::optional<CertificateDisplayInfo>& VuzoEcoManager::ViewCertificate() {
    return engine::ContextState<HandOver>().viewCertificate;
}
int& VuzoEcoManager::RequestCertificateAmount() {
    return engine::ContextState<HandOver>().requestCertificateAmount;
}

std::vector<std::string> VuzoEcoManager::GetBottleNames() {
    std::vector<std::string> names;
    for (int i = 0; i < VuzoEcoRules::BottleTypes; ++i) names.emplace_back(VuzoEcoRules::BottleName(i));
    return names;
}

// Depends on the completed rounds, so ResetEvent can change the size that the same counts are
// measured against: 25 units are 50 % of 50 but 25 % of 100.
int VuzoEcoManager::LevelsPerBottle() const {
    return VuzoEcoRules::LevelsPerBottle(Tovo::Firebase_RemoteConfig::VUZO_LEVELSPERBOTTLE_LIST,
                                         TimesCompletedEvent());
}

const std::vector<int>& VuzoEcoManager::GetBottlesCollectedByType() {
    if (!loaded_) {
        bottlesCollectedByType =
            PlayerPrefsTovo::GetIntArray(SaveContainer::DOTSECO_BottlesByType, {}, VuzoEcoRules::BottleTypes);
        // A stored array of another length would throw the bottle indexes off.
        bottlesCollectedByType.resize(VuzoEcoRules::BottleTypes, 0);
        // From here on the cache is what this instance reads; a later change made directly in the
        // store is not picked up.
        loaded_ = true;
    }
    return bottlesCollectedByType;
}

void VuzoEcoManager::StoreCounts() {
    PlayerPrefsTovo::SetIntArray(SaveContainer::DOTSECO_BottlesByType, bottlesCollectedByType);
}

void VuzoEcoManager::SetBottleCollectedByType(int index, int value) {
    if (index < 0 || index >= VuzoEcoRules::BottleTypes) return;
    // Loads the other counts before one is changed; without it the index could hit an empty vector
    // and StoreCounts would overwrite the saved bottles.
    GetBottlesCollectedByType();
    bottlesCollectedByType[static_cast<std::size_t>(index)] = value;
    StoreCounts();
}

// Replaces all counts without reading the old ones. Short input is padded and long input cut, so
// {3, 4} is stored as {3, 4, 0, 0, 0}.
void VuzoEcoManager::SetBottleCollectedByType(const std::vector<int>& values) {
    bottlesCollectedByType = values;
    bottlesCollectedByType.resize(VuzoEcoRules::BottleTypes, 0);
    loaded_ = true;
    StoreCounts();
}

int VuzoEcoManager::GetFilledBottleNumber() {
    return VuzoEcoRules::FilledBottleNumber(GetBottlesCollectedByType(), LevelsPerBottle());
}
bool VuzoEcoManager::HasAllBottles() {
    return VuzoEcoRules::HasAllBottles(GetBottlesCollectedByType(), LevelsPerBottle());
}
std::vector<int> VuzoEcoManager::GetBottlesFilledAmount() {
    return VuzoEcoRules::FilledAmounts(GetBottlesCollectedByType(), LevelsPerBottle());
}
// The index is in range because the counts are held at five entries and FilledBottleNumber gives 0
// to 4. With size 50 and counts {50, 20, 0, 0, 0} it picks bottle 1 and returns 40; with all full
// it returns the last bottle's 100.
int VuzoEcoManager::GetCurrentBottleProgress() {
    return GetBottlesFilledAmount()[static_cast<std::size_t>(GetFilledBottleNumber())];
}
std::string VuzoEcoManager::GetCurrentBottleName() {
    return VuzoEcoRules::BottleName(GetFilledBottleNumber());
}
// White when the scene lists fewer colours than bottles.
engine::Color VuzoEcoManager::GetCurrentBottleColor() {
    const auto i = static_cast<std::size_t>(GetFilledBottleNumber());
    return i < bottleColors.size() ? bottleColors[i] : engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
}
engine::Prefab VuzoEcoManager::GetCurrentBottleTemplate() {
    const auto i = static_cast<std::size_t>(GetFilledBottleNumber());
    return i < bottleBoardTemplateList.size() ? bottleBoardTemplateList[i] : engine::Prefab{};
}

// Units above the bottle size are dropped, not carried to the next bottle: at size 50, 48 + 5 is
// stored as 53 and then cut to 50. It raises no event, so a caller that wants the views refreshed
// follows it with AddProgress(0).
void VuzoEcoManager::AddProgressToBottle(int amount, int bottleIndex) {
    if (bottleIndex < 0 || bottleIndex >= VuzoEcoRules::BottleTypes) return;
    const int count = GetBottlesCollectedByType()[static_cast<std::size_t>(bottleIndex)] + amount;
    SetBottleCollectedByType(bottleIndex, count);
    if (count > LevelsPerBottle()) SetBottleCollectedByType(bottleIndex, LevelsPerBottle());
}

// Compares the current bottle before and after the change. At size 50, a first bottle going from
// 49 to 50 moves the index from 0 to 1 and gives true. Filling the last bottle gives false, since
// the index stays at 4; use HasAllBottles to detect that.
bool VuzoEcoManager::AddProgress(int amount) {
    const int before = GetFilledBottleNumber();
    AddProgressToBottle(amount, before);
    const int after = GetFilledBottleNumber();
    if (Glyphor::GameController::Exists()) {
        Glyphor::GameController* game = Glyphor::GameController::Instance();
        if (game->CurrentActiveLevel && game->CurrentActiveLevel->levelSaveData != nullptr)
            game->CurrentActiveLevel->levelSaveData->collectedVuzoEcoItems += amount;
    }
    OnProgressUpdated.Invoke(before < after);
    // The amount check keeps a pure refresh, AddProgress(0), from reporting a completion.
    if (amount > 0 && HasAllBottles()) Tovo::AnalyticsController::CustomEvent("VUZO_COMPLETE");
    return before < after;
}

// The event is raised last, so listeners already read the new round's bottle size and the empty
// bottles. The impact total is left alone.
void VuzoEcoManager::ResetEvent() {
    SetTimesCompletedEvent(TimesCompletedEvent() + 1);
    SetBottleCollectedByType(std::vector<int>(VuzoEcoRules::BottleTypes, 0));
    OnProgressUpdated.Invoke(false);
}

void VuzoEcoManager::LoadCertificateScene() {
    // A second tap while the scene loads must not stack a second copy.
    if (engine::SceneManager::GetSceneByName(CertificateSceneName) != nullptr) return;
    // Additive loading keeps the game scene, and with it this manager's subscription to the
    // created certificate.
    engine::SceneManager::LoadSceneAsync(CertificateSceneName, engine::LoadSceneMode::Additive);
}

// The hand-over is complete before the load starts. The bottles stay full until CertificateCreated
// runs, so a request that yields no certificate does not cost the player the round.
void VuzoEcoManager::RequestCertificate(int amount, const std::string& username, const std::string& email) {
    SetNameOnCertificate(username);
    SetEmailOnCertificate(email);
    ViewCertificate().reset();
    RequestCertificateAmount() = amount;
    LoadCertificateScene();
}

void VuzoEcoManager::ViewCertificateUrl(const CertificateDisplayInfo& cert) {
    SetNameOnCertificate("");
    SetEmailOnCertificate("");
    ViewCertificate() = cert;
    RequestCertificateAmount() = 0;
    LoadCertificateScene();
}

void VuzoEcoManager::CertificateCreated(const CertificateDetails& details) {
    // The inbox is on disk before the bottles empty, so a failure here loses no certificate.
    if (!CertificateInBoxManager::AddCertificate(details)) return;
    ResetEvent();
    ShowPopup(ThanksPopupId);
    Tovo::AnalyticsController::CustomEvent("VUZO_CERT_CREATED");
}

void VuzoEcoManager::EnsureStore() {
    // The event's views may start before the scene's start-up opens the store.
    if (!PlayerPrefsTovo::IsInitialized()) PlayerPrefsTovo::Init();
}

// The store has to be open before LevelsPerBottle is called below, because that reads the
// completed rounds from it.
void VuzoEcoManager::OnAwake() {
    EnsureStore();
#ifdef GLYPHOR_DEV_BUILD
    if (Tovo::Firebase_RemoteConfig::VUZO_ECO_CHEATING) {
        engine::Log::Error("Tovo.VUZO EVENT CHEATING ENABLED");
        // Leaves each bottle one unit short, for example 49 of 50, so five items finish the round.
        // The values are only cached here; setting the loaded flag keeps the first read from
        // replacing them with the stored counts.
        bottlesCollectedByType.assign(VuzoEcoRules::BottleTypes, LevelsPerBottle() - 1);
        loaded_ = true;
    }
#endif
}

// While the event is off nothing is subscribed, so items collected in this scene add no progress,
// even if the event is switched on after this ran.
void VuzoEcoManager::Start() {
    if (!IsVuzoEcoActive()) return;
    if (!PlayerPrefsTovo::GetBool(SaveContainer::DOTSECO_TutorialShown, false)) {
        // Stored before the popup is shown, so the intro is not requested again if the game ends
        // while it is open.
        PlayerPrefsTovo::SetBool(SaveContainer::DOTSECO_TutorialShown, true);
        ShowPopup(IntroPopupId);
    }
    Glyphor::GameplayEventStream::OnGameplayAction.Add(this, &VuzoEcoManager::OnGameplayAction);
    RequestCertificateComponent::OnCertificateCreated().Add(
        this, [this](const CertificateDetails& details) { CertificateCreated(details); });
}

void VuzoEcoManager::OnDestroy() {
    Glyphor::GameplayEventStream::OnGameplayAction.RemoveAll(this);
    RequestCertificateComponent::OnCertificateCreated().RemoveAll(this);
}

// The payload may be the cell item itself or its game object. The pointer form of any_cast yields
// null on another type instead of throwing, but it needs the exact pointer type, so a pointer to a
// derived class would be ignored.
void VuzoEcoManager::OnGameplayAction(Glyphor::GameplayEvents action, const std::any& payload) {
    if (action != Glyphor::GameplayEvents::COLLECTED_EVENT_ITEM || !payload.has_value()) return;
    WordBoardCellItem* item = nullptr;
    if (const auto* direct = std::any_cast<WordBoardCellItem*>(&payload)) {
        item = *direct;
    } else if (const auto* object = std::any_cast<engine::GameObject*>(&payload)) {
        if (*object != nullptr) item = (*object)->GetComponent<WordBoardCellItem>();
    }
    if (item == nullptr || item->ItemType() != Glyphor::WordBoardCell::SpecialItems::VuzoEco) return;
    AddProgress(1);
    // Sent after the counts are updated, so its listeners see the new progress. It is a different
    // action, so the first check filters it out if it comes back here.
    Glyphor::GameController::SendGameplayEvent(Glyphor::GameplayEvents::COLLECTED_EVENT_ITEM_COMPLETE);
}
