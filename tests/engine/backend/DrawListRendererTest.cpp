/*
 * Draws small DrawLists through DrawListRenderer into a memory surface and checks single pixels,
 * draw-call counts and cached glyph counts. Each test builds a Canvas, fills a list, renders it
 * and reads the surface back. Canvas coordinates have y pointing up and pixel coordinates have y
 * pointing down, so at scale 1 a canvas height y lands near output row height - y. Colours are
 * compared exactly where a fill is opaque and with a tolerance where blending or tinting rounds.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/backend/sdl/DrawListRenderer.h"
#include "engine/backend/sdl/TtfFaces.h"
#include "engine/backend/sdl/TtfFontMetrics.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Font.h"
#include "engine/core/Log.h"
#include "tests/engine/backend/SdlTestSupport.h"

namespace {

using enginetest::PixelAt;

/// A software renderer on a memory surface: no display needed.
struct Canvas {
    // Members are initialised in the order of declaration, so the surface must stay above the
    // renderer that is created on it.
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    // Shared with the fonts a test makes, so text is measured and drawn with the same faces.
    std::shared_ptr<engine::TtfFaces> faces = std::make_shared<engine::TtfFaces>();
    std::unique_ptr<engine::DrawListRenderer> drawer;

    // Width and height are output pixels, refW and refH the size in canvas units that is fitted
    // into them. The clear to opaque black makes untouched pixels read 0.
    Canvas(int width, int height, float refW, float refH)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface)) {
        drawer = std::make_unique<engine::DrawListRenderer>(renderer, faces);
        drawer->SetView(engine::CanvasView::Fit(refW, refH, width, height));
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }
    // Teardown runs against the order of creation: the drawer was built on the renderer, and the
    // renderer draws into the surface.
    ~Canvas() {
        drawer.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // SDL may queue draw commands, so the flush is needed before At reads the surface. Nothing is
    // cleared here, so a second Render draws over the first.
    void Render(const engine::DrawList& list) {
        drawer->Render(list);
        SDL_RenderFlush(renderer);
    }
    SDL_Color At(int x, int y) const { return PixelAt(surface, x, y); }
};

// The rectangle is xMin, yMin, xMax, yMax. Callers use the returned item to add a sprite or clip,
// and finish with it before adding the next one.
engine::DrawItem& Quad(engine::DrawList& list, engine::UiRect rect, engine::Color color) {
    engine::DrawItem& item = list.Add(engine::DrawKind::Quad);
    item.rect = rect;
    item.color = color;
    return item;
}

TEST(CanvasView, FitsTheReferenceAndLetterboxesTheRest) {
    struct Case {
        int w, h;
        float scale, offsetX, offsetY;
    };
    // The smaller of the two ratios is the scale, and the spare space is split evenly. For 1000 x
    // 960 the height gives 1, so 1000 - 540 = 460 leaves 230 on each side; for 270 x 960 the width
    // gives 0.5, and 960 - 480 leaves 240 above and below.
    for (const Case c : {Case{540, 960, 1.0f, 0, 0}, Case{1080, 1920, 2.0f, 0, 0}, Case{1000, 960, 1.0f, 230, 0},
                         Case{540, 1200, 1.0f, 0, 120}, Case{270, 960, 0.5f, 0, 240}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        const auto v = engine::CanvasView::Fit(540, 960, c.w, c.h);
        EXPECT_FLOAT_EQ(v.scale, c.scale);
        EXPECT_FLOAT_EQ(v.offsetX, c.offsetX);
        EXPECT_FLOAT_EQ(v.offsetY, c.offsetY);
        // A canvas point survives the trip to output pixels and back.
        const SDL_FPoint out = v.ToOutput(100.0f, 700.0f);
        const auto back = v.ToCanvas(out.x, out.y);
        EXPECT_NEAR(back.x, 100.0f, 1e-3f);
        EXPECT_NEAR(back.y, 700.0f, 1e-3f);
    }
}

TEST(DrawListRenderer, DrawsQuadsAndMeshesWithYUpInsideTheLetterbox) {
    // A 100 x 100 canvas in a 200 x 100 output: scale 1, bars of 50 on each side.
    Canvas c(200, 100, 100, 100);
    engine::DrawList list;
    Quad(list, {0, 0, 50, 50}, {1, 0, 0, 1});                  // bottom-left of the canvas: red
    // Its left edge maps to -80 + 50 = -30, so without a clip to the canvas it would cover the
    // whole left bar, including the pixel (20, 10) tested below.
    Quad(list, {-80, 60, 100, 100}, {0, 1, 0, 1});             // top band, reaching into the left bar
    list.AddMesh({{{60, 10}, {}, {0, 0, 1, 1}}, {{90, 10}, {}, {0, 0, 1, 1}}, {{90, 40}, {}, {0, 0, 1, 1}}},
                 {0, 1, 2});                                    // a blue triangle, bottom-right
    c.Render(list);

    EXPECT_EQ(c.At(60, 90).r, 255) << "canvas (10, 10) is near the output's bottom";
    EXPECT_EQ(c.At(60, 10).g, 255);
    EXPECT_EQ(c.At(20, 10).g, 0) << "nothing is drawn in the letterbox";
    // Pixel (135, 80) is canvas (85, 20). The slanted edge runs along y = x - 50, which is 35
    // there, so the point lies inside. Pixel (115, 65) is canvas (65, 35), above the edge's 15.
    EXPECT_EQ(c.At(135, 80).b, 255);
    EXPECT_EQ(c.At(115, 65).b, 0) << "outside the triangle";
}

TEST(DrawListRenderer, ClipsBlendsAndBatches) {
    Canvas c(100, 100, 100, 100);
    engine::DrawList list;
    Quad(list, {0, 0, 100, 100}, {1, 1, 1, 1});
    engine::DrawItem& clip = list.Add(engine::DrawKind::PushClip);
    clip.rect = {0, 0, 50, 100};
    Quad(list, {0, 0, 100, 100}, {0, 0, 0, 0.5f});  // half-transparent black, left half only
    list.Add(engine::DrawKind::PopClip);
    engine::DrawItem& own = Quad(list, {0, 0, 100, 100}, {1, 0, 0, 1});
    // Set after the PopClip, so this clip works without the stack. It covers output columns 90 to
    // 99 and rows 0 to 9, which holds (95, 5) but not (85, 15).
    own.clipped = true;
    own.clip = {90, 90, 100, 100};  // a red corner at the top right
    c.Render(list);

    EXPECT_NEAR(c.At(25, 50).r, 128, 2) << "blended over white";
    EXPECT_EQ(c.At(75, 50).r, 255);
    EXPECT_EQ(c.At(75, 50).g, 255) << "the clip stopped the dark quad";
    EXPECT_EQ(c.At(95, 5).g, 0) << "an item's own clip";
    EXPECT_EQ(c.At(85, 15).g, 255);
    // The white quad has no clip, the dark one the pushed clip and the red one its own, so none
    // can share a call.
    EXPECT_EQ(c.drawer->drawCalls(), 3) << "one call per change of clip";

    engine::DrawList same;
    for (int i = 0; i < 50; ++i) Quad(same, {float(i), 0, float(i) + 1, 10}, {0, 0, 1, 1});
    c.Render(same);
    // The count covers the latest Render only; the three calls from before are not included.
    EXPECT_EQ(c.drawer->drawCalls(), 1) << "neighbours with one state share a call";
}

// A flat rounded rectangle drawn from the atlas's disc and flat bands covers what its fan of
// triangles covers: the same inside, nothing past the arcs, a translucent colour without seams.
TEST(DrawListRenderer, RoundedRectanglesFromCachedCornersMatchTheirMesh) {
    struct Case {
        engine::UiRect rect;
        float radius;
    };
    // An ordinary shape, then two limits: a square of side 60 with radius 30 is a full circle, and
    // a bar of height 10 with radius 5 has half circles for ends.
    for (const Case k : {Case{{10, 10, 90, 60}, 12}, Case{{20, 20, 80, 80}, 30}, Case{{5, 40, 95, 50}, 5}}) {
        SCOPED_TRACE(testing::Message() << k.rect.xMin << "," << k.rect.yMin << " r " << k.radius);
        // The same shape as a fan around the centre, as the toolkit builds it.
        std::vector<engine::DrawVertex> fan{{k.rect.Center(), {}, {1, 1, 1, 1}}};
        std::vector<std::uint32_t> indices;
        // Arc centres in the order bottom right, top right, top left, bottom left, which is
        // anticlockwise with y up. The angles below rely on this order.
        const float cx[4] = {k.rect.xMax - k.radius, k.rect.xMax - k.radius, k.rect.xMin + k.radius, k.rect.xMin + k.radius};
        const float cy[4] = {k.rect.yMin + k.radius, k.rect.yMax - k.radius, k.rect.yMax - k.radius, k.rect.yMin + k.radius};
        for (int corner = 0; corner < 4; ++corner) {
            for (int s = 0; s <= 16; ++s) {
                // Each corner sweeps a quarter turn in 16 steps: corner 0 from -90 to 0 degrees,
                // corner 1 from 0 to 90. Straight edges need no points of their own, since the end
                // of one arc joins the start of the next.
                const float a = (static_cast<float>(corner) - 1.0f + static_cast<float>(s) / 16.0f) * 1.5707963f;
                fan.push_back({{cx[corner] + std::cos(a) * k.radius, cy[corner] + std::sin(a) * k.radius}, {}, {1, 1, 1, 1}});
                // Vertex 0 is the centre, so the first triangle has to wait for two rim points; at
                // size 3 it is {0, 1, 2}.
                if (fan.size() > 2) indices.insert(indices.end(), {0u, static_cast<std::uint32_t>(fan.size() - 2), static_cast<std::uint32_t>(fan.size() - 1)});
            }
        }
        // Closes the ring between the last rim point and the first, which is vertex 1; otherwise a
        // wedge would stay open.
        indices.insert(indices.end(), {0u, static_cast<std::uint32_t>(fan.size() - 1), 1u});
        Canvas mesh(100, 100, 100, 100);
        Canvas corners(100, 100, 100, 100);
        for (Canvas* canvas : {&mesh, &corners}) {
            engine::DrawList list;
            engine::DrawItem& item = list.AddMesh(fan, indices);
            item.rect = k.rect;
            item.color = {1, 1, 1, 1};
            // Both canvases get the same mesh. A radius of zero has it drawn as triangles for
            // reference, while a real radius lets the renderer use its cached corners.
            item.cornerRadius = canvas == &corners ? k.radius : 0.0f;
            canvas->Render(list);
        }
        // The triangle filler and the smoothed disc may place an edge half a pixel apart; a pixel
        // inside one and outside the other with no such neighbour within a pixel is a real miss.
        const auto near = [](const Canvas& other, int x, int y, bool lit) {
            // Searches the 3 x 3 block around the pixel, clamped to the picture. Values from 96 to
            // 160 count as neither lit nor dark, which leaves room for smoothed edges.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int v = other.At(std::clamp(x + dx, 0, 99), std::clamp(y + dy, 0, 99)).r;
                    if (lit ? v > 160 : v < 96) return true;
                }
            return false;
        };
        int differ = 0;
        int inside = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) {
                const int a = mesh.At(x, y).r;
                const int b = corners.At(x, y).r;
                // Counted so that two blank pictures cannot pass as a match.
                inside += a == 255;
                // Only pixels that the mesh fills fully or leaves black are judged. A mesh value
                // of 255 against 90 counts as a difference only if no neighbour in the other
                // picture exceeds 160.
                if ((a == 255 && b < 96 && !near(corners, x, y, true)) || (a == 0 && b > 160 && !near(corners, x, y, false)))
                    ++differ;
            }
        }
        EXPECT_GT(inside, 100);
        EXPECT_EQ(differ, 0);
    }

    // Translucent: the pieces meet without overlapping, so the colour is even all over.
    Canvas c(100, 100, 100, 100);
    engine::DrawList list;
    // One vertex and no indices give no triangle to draw, so whatever appears must come from the
    // rectangle, colour and radius.
    engine::DrawItem& item = list.AddMesh({{{50, 50}, {}, {1, 1, 1, 1}}}, {});
    item.rect = {10, 10, 90, 90};
    item.color = {1, 1, 1, 0.5f};
    item.cornerRadius = 20;
    c.Render(list);
    // The points lie in the middle, near the four sides and at three arc centres, where the pieces
    // meet. Single coverage gives 255 * 0.5, about 128; an overlap would blend twice and give
    // about 191.
    for (const auto& [x, y] : {std::pair{50, 50}, {12, 50}, {50, 12}, {88, 50}, {50, 88}, {30, 30}, {70, 70}, {30, 70}}) {
        EXPECT_NEAR(c.At(x, y).r, 128, 2) << x << "," << y;
    }
    // The nearest arc centre is (30, 30), about 26 away, while the radius is 20.
    EXPECT_EQ(c.At(11, 11).r, 0) << "past the arc";
}

TEST(DrawListRenderer, DrawsTheSpritesPartOfItsTexture) {
    // A 2 x 2 picture: red and green on the top row, blue and white below.
    SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* px = static_cast<Uint32*>(png->pixels);
    // The pitch is in bytes and may include padding, so the second row is found through it and not
    // by assuming two pixels per row.
    const int stride = png->pitch / 4;
    px[0] = 0xFFFF0000u;
    px[1] = 0xFF00FF00u;
    px[stride] = 0xFF0000FFu;
    px[stride + 1] = 0xFFFFFFFFu;
    // The process id keeps test runs at the same time from writing to one file. The later blocks
    // load the picture from this path too.
    const auto path = (std::filesystem::temp_directory_path() / ("glyphor_sprite_" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_EQ(IMG_SavePNG(png, path.c_str()), 0);
    SDL_FreeSurface(png);

    struct Case {
        const char* name;
        // Left, bottom, width and height in texture pixels: {1, 1, 1, 1} is the one pixel in
        // column 1 of the upper row, the green one.
        engine::Rect rect;
        SDL_Color expected;
    };
    // Sprite rects count rows from the bottom of the texture.
    const Case cases[] = {{"top right", {1, 1, 1, 1}, {0, 255, 0, 255}},
                          {"bottom left", {0, 0, 1, 1}, {0, 0, 255, 255}},
                          {"top left", {0, 1, 1, 1}, {255, 0, 0, 255}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(40, 40, 40, 40);
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->texturePath = path;
        sprite->rect = c.rect;
        engine::DrawList list;
        Quad(list, {0, 0, 40, 40}, {1, 1, 1, 1}).sprite = sprite;
        canvas.Render(list);
        const SDL_Color got = canvas.At(20, 20);
        EXPECT_EQ(got.r, c.expected.r);
        EXPECT_EQ(got.g, c.expected.g);
        EXPECT_EQ(got.b, c.expected.b);
    }
    // The whole picture, mirrored and tinted, then half transparent over a white quad: copied
    // by the software renderer, it must still flip, tint and blend.
    {
        Canvas canvas(40, 40, 40, 40);
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->texturePath = path;
        engine::DrawList list;
        engine::DrawItem& mirrored = Quad(list, {0, 0, 40, 20}, {1, 1, 0, 1});  // tinted yellow
        mirrored.sprite = sprite;
        // Left and right are swapped in the texture coordinates, which mirrors the picture; the
        // vertical pair keeps its order.
        mirrored.uv = {1, 0, 0, 1};
        Quad(list, {0, 20, 40, 40}, {1, 1, 1, 1});
        Quad(list, {0, 20, 40, 40}, {1, 1, 1, 0.5f}).sprite = sprite;
        canvas.Render(list);
        // Output rows 20..39 show the mirrored picture: green, red above; white, blue below; tinted.
        struct Probe {
            int x, y;
            int r, g, b;
        };
        // Tinting multiplies the channels, so under yellow white turns yellow and blue turns
        // black. In the upper half the picture is not mirrored and mixes evenly with white: red
        // becomes 255, 128, 128.
        for (const Probe p : {Probe{5, 25, 0, 255, 0}, Probe{35, 25, 255, 0, 0}, Probe{5, 35, 255, 255, 0},
                              Probe{35, 35, 0, 0, 0}, Probe{5, 5, 255, 128, 128}, Probe{35, 5, 128, 255, 128}, Probe{5, 15, 128, 128, 255}}) {
            const SDL_Color got = canvas.At(p.x, p.y);
            EXPECT_NEAR(got.r, p.r, 8) << p.x << "," << p.y;
            EXPECT_NEAR(got.g, p.g, 8) << p.x << "," << p.y;
            EXPECT_NEAR(got.b, p.b, 8) << p.x << "," << p.y;
        }
    }
    engine::LogCapture log;
    Canvas canvas(10, 10, 10, 10);
    auto missing = std::make_shared<engine::Sprite>();
    missing->texturePath = "/nonexistent/picture.png";
    engine::DrawList list;
    Quad(list, {0, 0, 10, 10}, {1, 0, 0, 1}).sprite = missing;
    canvas.Render(list);
    // The second pass would log again if the failed load were not remembered.
    canvas.Render(list);
    EXPECT_EQ(canvas.At(5, 5).r, 255) << "a picture that cannot be read shows the colour";
    EXPECT_EQ(log.Lines().size(), 1u) << "and is reported once";
}

TEST(DrawListRenderer, DrawsTextOfEveryScriptThroughFallbackFaces) {
    Canvas c(400, 100, 400, 100);
    auto font = engine::TtfFontMetrics::MakeFont(c.faces, "Default");
    ASSERT_FALSE(font->Path().empty()) << "a default face must be installed";
    struct Case {
        char32_t codePoint;
        int x;
    };
    const Case cases[] = {{U'A', 20}, {U'Ω', 120}, {U'Ж', 220}, {U'語', 320}};
    engine::DrawList list;
    std::vector<engine::DrawGlyph> glyphs;
    for (const Case& g : cases) {
        // The advance also serves as the width of the glyph's cell below, so the letter is drawn
        // at its measured proportions.
        const float adv = font->Metrics().Advance(g.codePoint, 48, {});
        EXPECT_GT(adv, 10.0f) << "measured from a face that has the glyph";
        glyphs.push_back({g.codePoint, {float(g.x), 20, float(g.x) + adv, 80}, {1, 1, 1, 1}});
    }
    engine::DrawItem& text = list.AddText(glyphs);
    text.font = font;
    text.fontSize = 48;
    c.Render(list);
    for (const Case& g : cases) {
        SCOPED_TRACE(static_cast<int>(g.codePoint));
        int lit = 0;
        // Letters start 100 pixels apart and 60 columns are scanned for each, so a missing letter
        // is not hidden by the ink of the next one.
        for (int y = 0; y < 100; ++y)
            for (int x = g.x; x < g.x + 60; ++x) lit += c.At(x, y).r > 128 ? 1 : 0;
        EXPECT_GT(lit, 60) << "the glyph left ink";
    }
    EXPECT_EQ(c.drawer->glyphs().glyphCount(), 4u);
    c.Render(list);
    EXPECT_EQ(c.drawer->glyphs().glyphCount(), 4u) << "glyphs are rendered once and cached";
}

// With the prefill, a face's first showing at a size brings its common letters along: later
// letters at that size add nothing, another size gets its own.
TEST(DrawListRenderer, PrefillPutsAFacesCommonLettersInTheAtlasAtOnce) {
    Canvas c(200, 100, 200, 100);
    c.drawer->SetPrefillLetters(true);
    auto font = engine::TtfFontMetrics::MakeFont(c.faces, "Default");
    ASSERT_FALSE(font->Path().empty());
    // Draws the letters in cells 20 wide and returns the total number of glyphs cached so far, not
    // the number added by this call.
    const auto draw = [&](std::u32string_view letters, float size) {
        engine::DrawList list;
        std::vector<engine::DrawGlyph> glyphs;
        float x = 10;
        for (const char32_t letter : letters) {
            glyphs.push_back({letter, {x, 20, x + 20, 80}, {1, 1, 1, 1}});
            x += 20;
        }
        engine::DrawItem& text = list.AddText(glyphs);
        text.font = font;
        text.fontSize = size;
        c.Render(list);
        return c.drawer->glyphs().glyphCount();
    };
    const std::size_t first = draw(U"A", 30);
    // Only one letter was drawn, so the other glyphs counted here come from the prefill.
    EXPECT_GE(first, 62u);
    EXPECT_EQ(draw(U"Zebra42", 30), first);
    // Glyphs are kept per size: the set for size 30 stays, and size 20 adds one at least as large.
    EXPECT_GE(draw(U"A", 20), 2 * first);
    // The canvas is not cleared between draws, so this counts the ink of all three together.
    int lit = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) lit += c.At(x, y).r > 128 ? 1 : 0;
    EXPECT_GT(lit, 20) << "the letters themselves are drawn";
}

}  // namespace
