/*
 * Builds the row templates for the chapter, landmark and level lists as prefabs, each a name
 * paired with a function that fills in an empty game object. That function adds the transform, the
 * graphics and the row component, then hands the component pointers to the parts it will drive:
 * texts, button, badges and graphics that share the chapter colour. Badges and padlocks start
 * inactive, so a freshly built row shows none until something activates one. Later siblings are
 * meant to cover earlier ones, so the order of creation matters wherever parts overlap.
 */
#include "scenes/menus/MenuRows.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/StackLayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/framework/glyphor/UIAnimation.h"
#include "game/menus/CategoryItemUI.h"
#include "game/menus/LevelItemUI.h"
#include "game/menus/LevelPreviewText.h"
#include "game/menus/PackItemUI.h"
#include "scenes/common/ButtonSounds.h"

namespace scenes {

namespace {

/// A badge disc with a glyph, hidden until the row shows it.
engine::GameObject* Badge(const UiBuilder& ui, engine::Transform* parent, const std::string& name,
                          engine::Vector2 at, float edge, engine::Color disc, const std::string& glyph,
                          engine::Color glyphColor) {
    // The disc is a square panel whose corner radius is half its edge, so an edge of 96 gives
    // radius 48 and a full circle, with a glyph of size 48 on it. The panel's image sits on the
    // returned object itself, which lets Landmark fetch it with GetComponent.
    engine::RectTransform* rt = ui.Rect(name, parent, at, {edge, edge});
    ui.Panel(*rt->gameObject(), disc, edge * 0.5f);
    ui.Label("glyph", rt,
             {.text = glyph,
              .size = edge * 0.5f,
              .color = glyphColor,
              .position = {0.0f, 3.0f},
              .rectSize = {edge, edge},
              .bold = true});
    rt->gameObject()->SetActive(false);
    return rt->gameObject();
}

/// A padlock drawn on an opaque disc: the shackle is a rounded frame, its hole painted in the
/// disc's colour, the body a block over its feet.
engine::GameObject* Padlock(const UiBuilder& ui, engine::Transform* parent, const std::string& name,
                            engine::Vector2 at, float edge, engine::Color disc, engine::Color metal) {
    // All parts scale with the edge. For an edge of 100 the shackle spans -13 to 29 vertically,
    // and the body, from -30 to 6, covers its lower end. The disc colour has to be opaque, because
    // the hole and the keyhole are painted with it over the metal rather than cut out.
    engine::RectTransform* rt = ui.Rect(name, parent, at, {edge, edge});
    ui.Panel(*rt->gameObject(), disc, edge * 0.5f);
    const float e = edge;
    engine::RectTransform* shackle = ui.Rect("shackle", rt, {0.0f, e * 0.08f}, {e * 0.36f, e * 0.42f});
    ui.Panel(*shackle->gameObject(), metal, e * 0.18f);
    // The offset is relative to the shackle, not the disc. At an edge of 100 the hole is 20 by 30
    // inside a 36 by 42 shackle and sits 2 below its centre, which leaves metal 8 thick at the top
    // and at both sides.
    engine::RectTransform* hole = ui.Rect("hole", shackle, {0.0f, -e * 0.02f}, {e * 0.20f, e * 0.30f});
    ui.Panel(*hole->gameObject(), disc, e * 0.10f);
    // Created after the shackle and its hole so that it paints over the open lower end of both.
    engine::RectTransform* body = ui.Rect("body", rt, {0.0f, -e * 0.12f}, {e * 0.50f, e * 0.36f});
    ui.Panel(*body->gameObject(), metal, e * 0.07f);
    engine::RectTransform* keyhole = ui.Rect("keyhole", body, {0.0f, 0.0f}, {e * 0.08f, e * 0.14f});
    ui.Panel(*keyhole->gameObject(), disc, e * 0.04f);
    rt->gameObject()->SetActive(false);
    return rt->gameObject();
}

/// The locked look: a slate disc with a pale lock.
constexpr engine::Color LockDisc{0.30f, 0.33f, 0.45f, 1.0f};
constexpr engine::Color LockMetal{0.86f, 0.88f, 0.95f, 1.0f};

}  // namespace

engine::Prefab MenuRows::Pack(const UiBuilder& ui, const PlayScreenStyle& style,
                              engine::Localization* localization) {
    // The function captures copies of the builder and the style, so it can run after this call has
    // returned. Localization is captured as a bare pointer and must still be alive whenever a row
    // is built.
    return {"pack_item", [ui, style, localization](engine::GameObject& go) {
                go.AddComponent<engine::RectTransform>()->SetSizeDelta({ListWidth, 200.0f});
                auto* column = go.AddComponent<engine::VerticalLayoutGroup>();
                column->spacing = 16.0f;
                column->padding = {0.0f, 0.0f, 0.0f, 24.0f};
                // The column sizes its children from their preferred sizes, and without forced
                // expansion spare height is not shared out among them.
                column->childControlWidth = true;
                column->childControlHeight = true;
                column->childForceExpandHeight = false;
                auto* row = go.AddComponent<Glyphor::PackItemUI>();
                row->localization = localization;

                engine::RectTransform* header =
                    ui.Rect("header", go.transform(), {0.0f, 0.0f}, {ListWidth, 110.0f});
                // The column controls child heights, so the header states its 110 here; the size
                // given to the rect alone would not hold it. The panel's radius of 55 is half of
                // that, which gives the title bar round ends.
                header->gameObject()->AddComponent<engine::LayoutElement>()->preferredHeight = 110.0f;
                // The first chapter colour is only the starting tint, but reading it needs
                // chapterColors to hold at least one entry.
                row->coloredGraphics.emplace_back(
                    ui.Panel(*header->gameObject(), style.chapterColors.front(), 55.0f));
                row->displayNameText = ui.Label("title", header,
                                                {.size = 58.0f,
                                                 .color = style.text,
                                                 .position = {0.0f, 2.0f},
                                                 .rectSize = {ListWidth - 80.0f, 100.0f},
                                                 .bold = true});

                // Starts with zero height and gets its size from the landmarks placed in it. Three
                // landmarks ask for 3 * 150 + 2 * 14 = 478.
                engine::RectTransform* list =
                    ui.Rect("landmarks", go.transform(), {0.0f, 0.0f}, {ListWidth, 0.0f});
                auto* landmarks = list->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
                landmarks->spacing = 14.0f;
                // The indent of 36 is the same amount Landmark takes off ListWidth; change both
                // together.
                landmarks->padding = {36.0f, 0.0f, 0.0f, 0.0f};
                landmarks->childControlWidth = true;
                landmarks->childControlHeight = true;
                landmarks->childForceExpandHeight = false;
                row->categoryListContainer = list->transform();
            }};
}

engine::Prefab MenuRows::Landmark(const UiBuilder& ui, const PlayScreenStyle& style,
                                  engine::Localization* localization) {
    return {"category_item", [ui, style, localization](engine::GameObject& go) {
                auto* rt = go.AddComponent<engine::RectTransform>();
                rt->SetSizeDelta({ListWidth - 36.0f, LandmarkHeight});
                // Read by the landmark list's layout group, which controls the heights of its
                // children.
                go.AddComponent<engine::LayoutElement>()->preferredHeight = LandmarkHeight;
                // The face takes the presses for the whole row and is also the graphic the button
                // acts on.
                engine::Image* face = ui.Panel(go, style.panelStrong, style.radius, Presses::Taken);
                auto* button = go.AddComponent<engine::Button>();
                button->targetGraphic = face;
                AddButtonSounds(go);
                auto* row = go.AddComponent<Glyphor::CategoryItemUI>();
                row->localization = localization;
                row->uiButton = button;

                // Positions below are measured from the row's centre. With w = 924 the left edge
                // is -462, and a text 600 wide centred at -462 + 60 + 300 = -102 starts 60 in from
                // that edge and ends at 198, clear of the badge that begins at 334.
                const float w = ListWidth - 36.0f;
                engine::RectTransform* stripe =
                    ui.Rect("stripe", rt, {-w * 0.5f + 14.0f, 0.0f}, {14.0f, LandmarkHeight - 44.0f});
                row->coloredGraphics.emplace_back(
                    ui.Panel(*stripe->gameObject(), style.chapterColors.front(), 7.0f));
                row->categoryNameText = ui.Label("name", rt,
                                                 {.size = 50.0f,
                                                  .color = style.text,
                                                  .position = {-w * 0.5f + 60.0f + 300.0f, 24.0f},
                                                  .rectSize = {600.0f, 64.0f},
                                                  .bold = true,
                                                  .alignment = engine::TextAnchor::MiddleLeft});
                row->numberOfLevelsText = ui.Label("levels", rt,
                                                   {.size = 36.0f,
                                                    .color = style.textSoft,
                                                    .position = {-w * 0.5f + 60.0f + 300.0f, -34.0f},
                                                    .rectSize = {600.0f, 50.0f},
                                                    .alignment = engine::TextAnchor::MiddleLeft});
                // The play, locked and completed badges share this spot, so only one should be
                // active at a time.
                const engine::Vector2 badgeAt{w * 0.5f - 80.0f, 0.0f};
                row->playIcon = Badge(ui, rt, "play", badgeAt, 96.0f, style.chapterColors.front(),
                                      "\xE2\x96\xB6", style.text);
                // The play disc follows the chapter colour along with the stripe, while the lock
                // and the completed badge keep their own colours.
                row->coloredGraphics.emplace_back(row->playIcon->GetComponent<engine::Image>());
                row->lockedIcon = Padlock(ui, rt, "locked", badgeAt, 96.0f, LockDisc, LockMetal);
                row->completedIcon =
                    Badge(ui, rt, "completed", badgeAt, 96.0f, style.gold, "\xE2\x9C\x94", style.ink);
            }};
}

engine::Prefab MenuRows::Level(const UiBuilder& ui, const PlayScreenStyle& style,
                               engine::Localization* localization) {
    return {"level_item", [ui, style, localization](engine::GameObject& go) {
                auto* rt = go.AddComponent<engine::RectTransform>();
                rt->SetSizeDelta({LevelEdge, LevelEdge});
                engine::Image* face = ui.Panel(go, style.panelStrong, style.radius + 8.0f, Presses::Taken);
                auto* button = go.AddComponent<engine::Button>();
                button->targetGraphic = face;
                AddButtonSounds(go);
                auto* row = go.AddComponent<Glyphor::LevelItemUI>();
                row->localization = localization;
                row->uiButton = button;
                // Must match the id set on the pulse tweens below, which is how the row refers to
                // them.
                row->currentLevelAnimationId = CurrentLevelAnimationId;

                engine::RectTransform* ring = ui.Rect("ring", rt, {0.0f, -26.0f}, {196.0f, 196.0f});
                row->coloredGraphics.emplace_back(
                    ui.Panel(*ring->gameObject(), style.chapterColors.front(), 98.0f));
                // An inset of 10 on each side turns the 196 ring into a 176 disc, so a band of
                // chapter colour 10 wide stays visible. The radius of 88 keeps the disc round.
                engine::RectTransform* disc = ui.Stretch("disc", ring, 10.0f);
                ui.Panel(*disc->gameObject(), style.wheelDisc, 88.0f);
                row->displayNameText = ui.Label("title", rt,
                                                {.size = 38.0f,
                                                 .color = style.text,
                                                 .position = {0.0f, LevelEdge * 0.5f - 34.0f},
                                                 .rectSize = {LevelEdge - 20.0f, 50.0f},
                                                 .bold = true});

                engine::Text* letters = ui.Label("preview", rt,
                                                 {.size = 40.0f,
                                                  .color = style.ink,
                                                  .position = {0.0f, -26.0f},
                                                  .rectSize = {40.0f, 40.0f},
                                                  .bold = true});
                // Sits on the same object as the text it works with, centred on the ring at -26.
                auto* preview = letters->gameObject()->AddComponent<Glyphor::LevelPreviewText>();
                preview->radius = 60.0f;
                row->levelPreview = preview;
                // One entry for each first value from 3 to 6. As it rises, the second value grows
                // from 48 to 66 and the third falls from 46 to 36; the last repeats the ring's
                // vertical offset.
                row->letterPreviewSettings = {{3, 48.0f, 46, -26.0f},
                                              {4, 56.0f, 44, -26.0f},
                                              {5, 62.0f, 40, -26.0f},
                                              {6, 66.0f, 36, -26.0f}};

                // As wide as the inner disc and built after the letters, so when shown it covers
                // both and leaves the coloured band around it.
                row->lockedIndicator = Padlock(ui, rt, "locked", {0.0f, -26.0f}, 176.0f, LockDisc, LockMetal);

                // The next level to play breathes.
                for (auto type : {Glyphor::UIAnimation::Type::ScaleX, Glyphor::UIAnimation::Type::ScaleY}) {
                    // Each tween drives one axis, so a uniform pulse takes two with the same id
                    // and timing. At 1.06 the 290 cell grows to about 307, or nearly 9 beyond each
                    // side.
                    auto* pulse = go.AddComponent<Glyphor::UIAnimation>();
                    pulse->id = CurrentLevelAnimationId;
                    pulse->type = type;
                    pulse->loopType = Glyphor::UIAnimation::LoopType::Reverse;
                    pulse->style = Glyphor::UIAnimation::Style::EaseOut;
                    pulse->duration = 0.6f;
                    pulse->fromValue = 1.0f;
                    pulse->toValue = 1.06f;
                }
            }};
}

}  // namespace scenes
