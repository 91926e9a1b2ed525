#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/eco/CertificateDisplayInfo.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

/// One inbox row: the impact and the date; a click opens the certificate in the certificate scene.
class UICertificateDisplayComponent : public engine::Behaviour {
public:
    engine::Ref<engine::Button> viewButton;
    engine::Ref<engine::Text> impactText;
    engine::Ref<engine::Text> dateText;
    CertificateDisplayInfo myDisplayInfo;

    void Setup(const CertificateDisplayInfo& info);
    void UpdateUI();
    /// The date as a short date ("M/d/yyyy").
    static std::string ShortDate(std::int64_t ticks);

protected:
    void Start() override;
};

/// The stored certificates as rows, oldest first; rows are reused, never destroyed.
class UIInboxListManager : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> listParent;
    engine::Ref<engine::GameObject> noCertificatesObject;
    engine::Prefab rowTemplate;
    std::vector<engine::Ref<UICertificateDisplayComponent>> instances;

    void UpdateUI();
    void DisableAll();
};
