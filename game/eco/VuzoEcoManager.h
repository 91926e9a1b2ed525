#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "game/eco/CertificateDetails.h"
#include "game/eco/CertificateDisplayInfo.h"
#include "game/eco/VuzoEcoRules.h"
#include "game/framework/SingletonComponent.h"
#include "game/menus/ScreenIds.h"
#include "game/puzzle/GameplayEvents.h"

/// The eco-impact event: while it is on, each level's board carries an item; collecting it adds a
/// unit to the current of five bottles, and five full bottles open the certificate claim, after
/// which the next round starts with the next bottle size. Counts live in the key/value store.
/// A scene singleton of the game scene; main thread only.
class VuzoEcoManager : public zentu::SingletonComponent<VuzoEcoManager> {
public:
    /// Raised after every progress change: true when the current bottle moved on.
    engine::Event<bool> OnProgressUpdated;
    /// The board item of each bottle, and each bottle's colour, in bottle order (scene data).
    std::vector<engine::Prefab> bottleBoardTemplateList;
    std::vector<engine::Color> bottleColors;

    /// Stored "vuzoActive", or the remote switch.
    static bool IsVuzoEcoActive();
    /// Stores "vuzoActive".
    static void SetIsVuzoEcoActive(bool on);
    static std::string NameOnCertificate();
    static void SetNameOnCertificate(const std::string& name);
    static std::string EmailOnCertificate();
    static void SetEmailOnCertificate(const std::string& email);
    static int TimesCompletedEvent();
    static void SetTimesCompletedEvent(int times);
    int ImpactsTotal() const;
    void SetImpactsTotal(int total);

    /// The hand-over to the certificate scene: a stored certificate to show, or the impacts to ask for.
    static std::optional<CertificateDisplayInfo>& ViewCertificate();
    static int& RequestCertificateAmount();

    static std::vector<std::string> GetBottleNames();
    /// Units per bottle this round, from the remote list (read at each use).
    int LevelsPerBottle() const;
    int TotalBottles() const { return LevelsPerBottle() * VuzoEcoRules::BottleTypes; }
    /// The cached counts, loaded from the store on first use.
    const std::vector<int>& GetBottlesCollectedByType();
    /// Sets one count (0..4; others do nothing) and stores the array.
    void SetBottleCollectedByType(int index, int value);
    void SetBottleCollectedByType(const std::vector<int>& values);
    int GetFilledBottleNumber();
    bool HasAllBottles();
    std::vector<int> GetBottlesFilledAmount();
    int GetCurrentBottleProgress();
    std::string GetCurrentBottleName();
    engine::Color GetCurrentBottleColor();
    engine::Prefab GetCurrentBottleTemplate();

    /// Adds to the current bottle, counts it on the running level and reports; true when the
    /// current bottle moved on.
    bool AddProgress(int amount);
    /// Adds to one bottle, held at the bottle size.
    void AddProgressToBottle(int amount, int bottleIndex);
    /// The next round: one more completion, empty bottles.
    void ResetEvent();
    /// Stores the name and e-mail and opens the certificate scene to ask for `amount` impacts.
    void RequestCertificate(int amount, const std::string& username, const std::string& email);
    /// Opens the certificate scene on a stored certificate; clears the saved name and e-mail.
    static void ViewCertificateUrl(const CertificateDisplayInfo& cert);
    /// A new certificate: kept in the inbox first, then the next round and the thanks popup.
    void CertificateCreated(const CertificateDetails& details);

    /// Opens the key/value store when nothing has yet.
    static void EnsureStore();

    static constexpr const char* IntroPopupId = Glyphor::PopupIds::EcoIntro;
    static constexpr const char* ThanksPopupId = Glyphor::PopupIds::EcoThanks;
    static constexpr const char* EventPopupId = Glyphor::PopupIds::EcoEvent;
    static constexpr const char* FormPopupId = Glyphor::PopupIds::EcoCertificateForm;
    static constexpr const char* CertificateSceneName = "CertificateDisplay";

protected:
    void OnAwake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnGameplayAction(Glyphor::GameplayEvents action, const std::any& payload);
    void StoreCounts();
    static void LoadCertificateScene();

    std::vector<int> bottlesCollectedByType;
    bool loaded_ = false;
};
