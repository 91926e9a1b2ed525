/*
 * Checks that LevelPreviewText moves a row of glyph boxes onto a circle without turning or
 * resizing them. Four boxes of 10 by 20 are passed straight to ModifyGlyphs, which changes them in
 * place. With a radius of 100 each box must then have its centre on the circle.
 */
#include "game/menus/LevelPreviewText.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace {

TEST(LevelPreviewTextTest, GlyphsSitUprightOnTheCircleFromTheTopCounterClockwise) {
    engine::TestHost host;
    engine::GameObject* go = engine::GameObject::Create("preview");
    go->AddComponent<engine::RectTransform>();
    go->AddComponent<engine::Text>()->SetText("ABCD");
    auto* preview = go->AddComponent<Glyphor::LevelPreviewText>();
    preview->radius = 100.0f;

    std::vector<engine::GlyphQuad> glyphs(4);
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        glyphs[i].box = {10.0f * i, 0.0f, 10.0f * i + 10.0f, 20.0f};
    preview->ModifyGlyphs(glyphs);

    // Four glyphs are 90 degrees apart, so the second, starting from the top at (0, 100), lands on
    // the left at (-100, 0).
    const engine::Vector2 centres[] = {{0, 100}, {-100, 0}, {0, -100}, {100, 0}};  // top, left, bottom, right
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(glyphs[i].box.Center().x, centres[i].x, 1e-3f);
        EXPECT_NEAR(glyphs[i].box.Center().y, centres[i].y, 1e-3f);
        EXPECT_NEAR(glyphs[i].box.Width(), 10.0f, 1e-4f);
        EXPECT_NEAR(glyphs[i].box.Height(), 20.0f, 1e-4f);
    }
}

}  // namespace
