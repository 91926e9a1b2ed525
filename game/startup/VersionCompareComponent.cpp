/*
 * On start, hides the update button and the notice, then weighs the running app's version against
 * the one from remote config and reveals what applies. Parsing yields nothing for malformed text
 * and the comparison passes that on, so an unreadable version ends in a logged warning with
 * everything still hidden. The remote version seen last is kept in the player prefs, and that
 * stored value limits the notice to once per published version.
 */
#include "game/startup/VersionCompareComponent.h"

#include <charconv>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/saves/SaveContainer.h"
#include "game/services/Firebase_RemoteConfig.h"
#include "game/startup/AppRateComponent.h"

namespace Tovo {

std::optional<std::vector<int>> VersionCompareComponent::ParseVersion(std::string_view text) {
    std::vector<int> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string_view piece = text.substr(start, dot == std::string_view::npos ? dot : dot - start);
        int value = 0;
        auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // Each test catches a different bad piece: "1..2" has an empty one, "1.2b" stops short of
        // the end, "1.-2" is negative. Refusing negatives also keeps -1 free to mean an absent
        // part in CompareVersions.
        if (piece.empty() || ec != std::errc() || end != piece.data() + piece.size() || value < 0)
            return std::nullopt;
        parts.push_back(value);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
    return parts;
}

std::optional<int> VersionCompareComponent::CompareVersions(std::string_view a, std::string_view b) {
    const auto va = ParseVersion(a);
    const auto vb = ParseVersion(b);
    if (!va || !vb) return std::nullopt;
    int result = 0;
    // Parts are compared as numbers and the first difference decides: 1.10 against 1.9 gives 10 >
    // 9, so the result is 1.
    for (std::size_t i = 0; i < std::max(va->size(), vb->size()) && result == 0; ++i) {
        // An absent part is lower than any present one: 1.2 is older than 1.2.0.
        const int x = i < va->size() ? (*va)[i] : -1;
        const int y = i < vb->size() ? (*vb)[i] : -1;
        result = x > y ? 1 : (x < y ? -1 : 0);
    }
    engine::Log::Info(result > 0 ? "version1 is greater"
                                 : (result < 0 ? "version2 is greater" : "versions are equal"));
    return result;
}

void VersionCompareComponent::Start() {
    // CheckVersion switches things on but never off, so both must be hidden before it runs.
    if (engine::GameObject* button = _updateButton.Get()) button->SetActive(false);
    HidePopup();
    CheckVersion();
}

void VersionCompareComponent::CheckVersion() {
    const std::string remote = Firebase_RemoteConfig::VERSION_ANDROID;
    const std::string previous =
        PlayerPrefsTovo::GetString(SaveContainer::VersionComponent_LastVersion, "0.0.0");
    // Must follow the read of `previous`, or the two would always match and the notice would never
    // show. It is stored whatever the comparison says, even when a version cannot be read.
    PlayerPrefsTovo::SetString(SaveContainer::VersionComponent_LastVersion, remote);
    const std::optional<int> order = CompareVersions(engine::Application::version(), remote);
    if (!order) {
        engine::Log::Warning("Tovo.VERSION.Unreadable version \"" + engine::Application::version() +
                             "\" or \"" + remote + "\": no update offered");
        return;
    }
    if (*order >= 0) return;
    if (engine::GameObject* button = _updateButton.Get()) button->SetActive(true);
    if (remote != previous) ShowPopup();
}

void VersionCompareComponent::ShowPopup() {
    if (engine::CanvasGroup* notice = _updatePopup.Get()) {
        notice->gameObject()->SetActive(true);
        // HidePopup deactivates the object and leaves its alpha alone, so full opacity is set here
        // as well.
        notice->SetAlpha(1.0f);
    }
    Invoke("HidePopup", 10.0f, [this] { HidePopup(); });
}

void VersionCompareComponent::HidePopup() {
    if (engine::CanvasGroup* notice = _updatePopup.Get()) notice->gameObject()->SetActive(false);
}

void VersionCompareComponent::OnClickUpdate() {
    engine::Application::OpenURL(AppRateComponent::StorePage());
}

void VersionTextSetterComponent::Start() {
    if (engine::Text* label = _text.Get()) label->SetText("v" + engine::Application::version());
}

}  // namespace Tovo
