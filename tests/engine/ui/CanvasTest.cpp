/*
 * Builds small scenes on a simulated screen and checks where rects land and what the draw list
 * holds, in which order. A test makes a UiKit, places rects under its root, adds graphics, then
 * calls Frame to check layout or Draw to read the list. Placements are in canvas units while
 * screen rects and draw items are in pixels, so the expected numbers are units times the scale
 * factor: the screen width over 1080, unless the test changes the match.
 */
#include <gtest/gtest.h>

#include "engine/core/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCamera.h"
#include "tests/engine/ui/UiTestKit.h"

namespace engine {
namespace {

using testing_ui::At;
using testing_ui::Fill;
using testing_ui::Place;
using testing_ui::UiKit;

// Takes the two corners, not a position and a size, and allows a thousandth of a unit for float
// rounding.
void ExpectRect(const UiRect& r, float x0, float y0, float x1, float y1) {
    EXPECT_NEAR(r.xMin, x0, 1e-3);
    EXPECT_NEAR(r.yMin, y0, 1e-3);
    EXPECT_NEAR(r.xMax, x1, 1e-3);
    EXPECT_NEAR(r.yMax, y1, 1e-3);
}

TEST(Canvas, AnchorsAndPivotsInAScaledCanvas) {
    UiKit kit({540, 960});  // half the reference resolution
    kit.Frame();
    EXPECT_FLOAT_EQ(kit.canvas().ScaleFactor(), 0.5f);
    // The root is measured in canvas units about its centre pivot: 540 / 0.5 = 1080 wide and 960 /
    // 0.5 = 1920 high.
    ExpectRect(ui::LocalRect(kit.root()), -540, -960, 540, 960);

    // Anchor and pivot are both the top-right corner, so the position is an offset from there: the
    // right edge is at (1080 - 20) * 0.5 = 530 pixels and the top at (1920 - 30) * 0.5 = 945. The
    // size 200 x 100 becomes 100 x 50 pixels.
    RectTransform& corner = kit.Rect("corner", kit.root(), {{1, 1}, {1, 1}, {1, 1}, {-20, -30}, {200, 100}});
    // With stretched anchors the size is added to the parent's: 200 - 20 = 180 by 100 - 20 = 80
    // units, which leaves 10 units, or 5 pixels, free on each side of the corner rect.
    RectTransform& inset = kit.Rect("inset", corner, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-20, -20}});
    // The pivot at (0, 0) puts the rect's lower-left corner, not its middle, on the screen centre
    // (270, 480).
    RectTransform& centre = kit.Rect("centre", kit.root(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {}, {100, 100}});
    kit.Frame();
    ExpectRect(ScreenRectOf(corner), 430, 895, 530, 945);
    ExpectRect(ScreenRectOf(inset), 435, 900, 525, 940);
    ExpectRect(ScreenRectOf(centre), 270, 480, 320, 530);

    Vector2 local;
    ASSERT_TRUE(ScreenPointToLocalPointInRectangle(corner, {430, 895}, nullptr, local));
    EXPECT_NEAR(local.x, -200, 1e-3);  // bottom-left corner, pivot at the top right
    EXPECT_NEAR(local.y, -100, 1e-3);
    EXPECT_TRUE(RectangleContainsScreenPoint(inset, {480, 920}));
    // x = 432 lies inside the corner rect, which begins at 430, but left of the inset, which
    // begins at 435.
    EXPECT_FALSE(RectangleContainsScreenPoint(inset, {432, 920}));
}

TEST(Canvas, ScalerMatchAndCameraPlacement) {
    UiKit kit({1080, 1080});
    // A match of 1 scales by height alone: 1080 / 1920 = 0.5625, so the square screen is 1080 /
    // 0.5625 = 1920 units wide.
    kit.canvas().matchWidthOrHeight = 1;
    kit.Frame();
    EXPECT_FLOAT_EQ(kit.canvas().ScaleFactor(), 1080.0f / 1920.0f);
    EXPECT_NEAR(ui::LocalRect(kit.root()).Width(), 1920, 1e-2);

    auto& camObject = kit.Rect("camera", kit.root(), Fill());
    UiCamera& cam = kit.AddTo<UiCamera>(ui::Go(camObject));
    // The viewport is offset from the screen's origin. The scale must come from its 540 pixel
    // width (540 / 1080), not from the 1080 pixel screen, and the canvas centre moves to (100 +
    // 270, 50 + 480).
    cam.pixelRect = UiRect::FromPosSize(100, 50, 540, 960);
    kit.canvas().matchWidthOrHeight = 0;
    kit.canvas().renderMode = CanvasRenderMode::ScreenSpaceCamera;
    kit.canvas().worldCamera = &cam;
    RectTransform& centre = kit.Rect("centre", kit.root(), At({}, {100, 100}));
    kit.Frame();
    EXPECT_FLOAT_EQ(kit.canvas().ScaleFactor(), 0.5f);
    Vector2 local;
    ASSERT_TRUE(ScreenPointToLocalPointInRectangle(centre, {100 + 270, 50 + 480}, &cam, local));
    EXPECT_NEAR(local.x, 0, 1e-3);
    EXPECT_NEAR(local.y, 0, 1e-3);
    ExpectRect(ScreenRectOf(centre), 345, 505, 395, 555);

    // A canvas added to a plain object makes it a rect and covers the screen.
    Canvas* plain = GameObject::Create("Plain")->AddComponent<Canvas>();
    ASSERT_NE(plain->GetRectTransform(), nullptr);
    kit.Frame();
    EXPECT_NEAR(ScreenRectOf(*plain->GetRectTransform()).Width(), 1080, 1e-2);
}

// Nests a masked, faded rect in a faded one, so that one list shows the drawing order, the
// multiplied alpha and the reach of the clip.
TEST(Canvas, DrawListFollowsTheHierarchyWithGroupAlphaAndClips) {
    UiKit kit({1080, 1920});
    RectTransform& back = kit.Rect("back", kit.root(), At({}, {400, 400}));
    kit.Add<Image>(back).SetColor({1, 0, 0, 1});
    kit.Add<CanvasGroup>(back).SetAlpha(0.5f);
    RectTransform& front = kit.Rect("front", back, At({}, {200, 200}));
    kit.Add<Image>(front);
    kit.Add<CanvasGroup>(front).SetAlpha(0.5f);
    kit.Add<Mask>(front);
    // The label spans 590 to 790 pixels in x and so sticks out of the mask, whose right edge is at
    // 640.
    RectTransform& label = kit.Rect("label", front, At({150, 0}, {200, 40}));
    Text& text = kit.Add<Text>(label);
    text.SetText("hi <color=#00FF00>there</color>");
    text.SetHorizontalOverflow(HorizontalOverflow::Overflow);
    RectTransform& ring = kit.Rect("ring", kit.root(), At({0, 500}, {100, 100}));
    Image& fill = kit.Add<Image>(ring);
    fill.SetType(ImageType::Filled);
    fill.SetFillAmount(0.5f);
    RectTransform& hidden = kit.Rect("hidden", kit.root(), At({}, {10, 10}));
    kit.Add<Image>(hidden);
    ui::SetActive(ui::Go(hidden), false);
    RectTransform& tri = kit.Rect("tri", kit.root(), At({}, {10, 10}));
    // Only one colour is given for four vertices, and the second triangle names a vertex that does
    // not exist.
    kit.Add<MeshGraphic>(tri).SetMesh({{0, 0}, {10, 0}, {0, 10}, {5, 5}}, {{0, 0, 1, 1}}, {0, 1, 2, 0, 1, 9});

    const DrawList& list = kit.Draw();
    std::vector<std::string> order;
    for (const DrawItem& item : list.Items()) order.push_back(item.kind == DrawKind::PushClip ? "push" : item.kind == DrawKind::PopClip ? "pop" : item.source);
    // Parents come before children and siblings keep their creation order. The mask's own graphic
    // is drawn before the push, and the pop follows its last child, so ring and tri are outside
    // the clip. The inactive rect leaves no item.
    EXPECT_EQ(order, (std::vector<std::string>{"back", "front", "push", "label", "pop", "ring", "tri"}));

    const DrawItem* b = list.Find("back");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->kind, DrawKind::Quad);
    EXPECT_FLOAT_EQ(b->color.a, 0.5f);
    ExpectRect(b->rect, 340, 760, 740, 1160);
    // Group alphas multiply down the hierarchy: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(list.Find("front")->color.a, 0.25f);

    const DrawItem* t = list.Find("label");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->kind, DrawKind::Text);
    EXPECT_EQ(list.TextOf(*t), "hi there");
    EXPECT_TRUE(t->clipped);
    // The clip is the mask's rect, 200 pixels square about (540, 960), and not the label's own.
    ExpectRect(t->clip, 440, 860, 640, 1060);
    EXPECT_FLOAT_EQ(list.Glyphs()[t->firstGlyph].color.a, 0.25f);
    // The fourth glyph is within the tagged word, so the tag's green replaces the text's colour;
    // the tags themselves yield no characters.
    EXPECT_FLOAT_EQ(list.Glyphs()[t->firstGlyph + 3].color.g, 1.0f);
    EXPECT_FLOAT_EQ(list.Glyphs()[t->firstGlyph + 3].color.r, 0.0f);

    const DrawItem* r = list.Find("ring");
    EXPECT_EQ(r->kind, DrawKind::Mesh);
    EXPECT_FALSE(r->clipped);
    const DrawItem* m = list.Find("tri");
    EXPECT_EQ(m->vertexCount, 4u);
    EXPECT_EQ(m->indexCount, 3u);  // the triangle naming vertex 9 is dropped
    EXPECT_FLOAT_EQ(list.Vertices()[m->firstVertex].color.b, 1.0f);
    EXPECT_FLOAT_EQ(list.Vertices()[m->firstVertex + 1].color.r, 1.0f);  // no colour given: the graphic's
}

TEST(Canvas, SpritesDrawAtNativeSizeAndSlice) {
    UiKit kit({1080, 1920});
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "panel";
    sprite->rect = Rect(0, 0, 64, 32);
    sprite->border[0] = sprite->border[1] = sprite->border[2] = sprite->border[3] = 8;
    sprite->pixelsPerUnit = 50;  // two canvas units per pixel
    RectTransform& rt = kit.Rect("panel", kit.root(), At({}, {10, 10}));
    Image& img = kit.Add<Image>(rt);
    img.SetSprite(sprite);
    img.SetNativeSize();
    // 64 x 32 sprite pixels at two units each give 128 x 64, replacing the 10 x 10 the rect was
    // made with.
    EXPECT_FLOAT_EQ(ui::SizeDelta(rt).x, 128);
    EXPECT_FLOAT_EQ(ui::SizeDelta(rt).y, 64);
    const DrawItem* quad = kit.Draw().Find("panel");
    ASSERT_NE(quad, nullptr);
    // Borders alone do not slice: until the type is set to Sliced the sprite stays a single quad.
    EXPECT_EQ(quad->kind, DrawKind::Quad);
    EXPECT_EQ(quad->sprite, sprite);

    img.SetType(ImageType::Sliced);
    ui::SetSizeDelta(rt, {400, 200});
    const DrawList& list = kit.Draw();
    const DrawItem* mesh = list.Find("panel");
    EXPECT_EQ(mesh->kind, DrawKind::Mesh);
    // The three by three grid has nine quads of two triangles each, the centre included.
    EXPECT_EQ(mesh->indexCount, 9u * 6u);
    // The first corner quad: 16 units wide on screen, a quarter of the sprite's width in its own coordinates.
    const DrawVertex& corner = list.Vertices()[mesh->firstVertex + 2];
    // The panel's left edge is at 540 - 200 = 340, and the 8 pixel border adds 16 units. In
    // texture coordinates the same border is 8 / 64 = 0.125 across and 8 / 32 = 0.25 up.
    EXPECT_FLOAT_EQ(corner.position.x, 540 - 200 + 16);
    EXPECT_FLOAT_EQ(corner.uv.x, 0.125f);
    EXPECT_FLOAT_EQ(corner.uv.y, 0.25f);
}

// A flat rounded rectangle tells the renderer its corner radius in screen pixels; shapes that
// are not one (a sprite, a rotation, a fill) draw as plain meshes.
TEST(Canvas, FlatRoundedRectanglesCarryTheirRadius) {
    UiKit kit({540, 960});  // half the reference: screen pixels are half the units
    RectTransform& rt = kit.Rect("card", kit.root(), At({}, {200, 100}));
    Image& img = kit.Add<Image>(rt);
    img.SetCornerRadius(30);
    const DrawItem* item = kit.Draw().Find("card");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->kind, DrawKind::Mesh);
    EXPECT_FLOAT_EQ(item->cornerRadius, 15);
    img.SetCornerRadius(80);  // no more than half the short side
    // The short side is 100 units, so 80 is held to 50, which is 25 pixels on this screen.
    EXPECT_FLOAT_EQ(kit.Draw().Find("card")->cornerRadius, 25);

    // Each property is put back before the next one changes, so a radius of zero can be blamed on
    // a single cause. The sprite comes last because it is not removed again.
    img.SetType(ImageType::Filled);
    EXPECT_EQ(kit.Draw().Find("card")->cornerRadius, 0);
    img.SetType(ImageType::Simple);
    rt.SetLocalEulerAngles({0, 0, 30});
    EXPECT_EQ(kit.Draw().Find("card")->cornerRadius, 0);
    rt.SetLocalEulerAngles({0, 0, 0});
    // An uneven scale would turn the round corners into ellipses, which one radius cannot
    // describe.
    rt.SetLocalScale({1, 2, 1});
    EXPECT_EQ(kit.Draw().Find("card")->cornerRadius, 0);
    rt.SetLocalScale({1, 1, 1});
    img.SetSprite(std::make_shared<Sprite>());
    EXPECT_EQ(kit.Draw().Find("card")->cornerRadius, 0);
}

// Changes one rect between draws, to show that the list follows components as they come and go
// rather than those present at the first draw.
TEST(Canvas, ComponentsAddedOrRemovedLaterAreSeen) {
    UiKit kit;
    RectTransform& rt = kit.Rect("late", kit.root(), At({}, {100, 100}));
    EXPECT_EQ(kit.Draw().Find("late"), nullptr);
    Image& img = kit.Add<Image>(rt);
    ASSERT_NE(kit.Draw().Find("late"), nullptr);
    kit.Add<CanvasGroup>(rt).SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(kit.Draw().Find("late")->color.a, 0.5f);
    Destroy(&img);
    // A frame runs before the list is read, so the test asks only that the image is gone by then.
    // The reference img must not be used after the Destroy.
    kit.Frame();
    EXPECT_EQ(kit.Draw().Find("late"), nullptr);
    kit.Add<Text>(rt).SetText("x");
    ASSERT_NE(kit.Draw().Find("late"), nullptr);
    EXPECT_EQ(kit.Draw().Find("late")->kind, DrawKind::Text);
}

// Moves the first glyph 100 units above the text's centre and later ones 100 below, keeping their
// sizes, so that a replaced box is easy to tell from normal layout.
class CircleGlyphs : public UiBehaviour, public GlyphModifier {
public:
    void ModifyGlyphs(std::vector<GlyphQuad>& glyphs) override {
        for (std::size_t k = 0; k < glyphs.size(); ++k) {
            const float w = glyphs[k].box.Width() * 0.5f;
            const float h = glyphs[k].box.Height() * 0.5f;
            const float y = k == 0 ? 100.0f : -100.0f;
            // The box is rebuilt from half sizes about x = 0, in the text's own coordinates.
            glyphs[k].box = {-w, y - h, w, y + h};
        }
    }
};

TEST(Canvas, GlyphModifiersReplaceQuads) {
    UiKit kit({1080, 1920});
    RectTransform& label = kit.Rect("label", kit.root(), At({}, {400, 100}));
    Text& text = kit.Add<Text>(label);
    text.SetFontSize(40);
    text.SetText("ab");
    kit.Add<CircleGlyphs>(label);
    // The text was set before the modifier was added, so its glyphs are marked for rebuilding and
    // pass through it.
    text.SetGlyphsDirty();
    const DrawList& list = kit.Draw();
    const DrawItem* t = list.Find("label");
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->glyphCount, 2u);
    const DrawGlyph& top = list.Glyphs()[t->firstGlyph];
    EXPECT_NEAR(top.box.Center().x, 540, 1e-3);
    // At scale 1 the label's centre is at y = 960, and the modifier's 100 units put the first
    // glyph at 1060.
    EXPECT_NEAR(top.box.Center().y, 1060, 1e-3);
    EXPECT_NEAR(top.box.Width(), 20, 1e-3);
}

}  // namespace
}  // namespace engine
