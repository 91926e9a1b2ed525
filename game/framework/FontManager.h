#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/ContextField.h"
#include "engine/core/Event.h"
#include "game/framework/SingletonComponent.h"

namespace engine {
class Font;
class Text;
}  // namespace engine

/// The fonts the interface uses.
struct FontSettingsAsset {
    std::shared_ptr<const engine::Font> fontRegular;
};

/// What `FontManager` keeps per engine context (its static names read the current one).
struct FontManagerState {
    engine::Event<> OnUpdateAllFonts;
};

/// Hands out the interface font.
class FontManager : public zentu::SingletonComponent<FontManager> {
public:
    std::shared_ptr<FontSettingsAsset> fontObject;
    /// Asks every font user to apply the font again.
    static constexpr engine::ContextField<&FontManagerState::OnUpdateAllFonts> OnUpdateAllFonts{};

    std::shared_ptr<const engine::Font> GetDefaultFont() const;
    std::shared_ptr<const engine::Font> GetFont(const engine::Text* text) const;
};

/// Gives its object's text the interface font, now and whenever fonts are updated.
class FontSetComponent : public engine::Behaviour {
public:
    void ApplyFont();

protected:
    void Start() override;
};
