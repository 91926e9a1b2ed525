/*
 * Draws a demo scene afresh every frame into a draw list, on a 540 by 960 canvas whose y axis
 * points up. Build must run first: it fills the physics world and starts tweens whose callbacks
 * write plain fields of the demo. A frame hook advances those tweens, and Draw turns the fields
 * and the ball positions into meshes and text. Draw also stores the rectangles of the Shake button
 * and the tiles, and OnInput tests presses against them, so a press acts on the layout drawn last.
 */
#include "engine/backend/sdl/BackendDemo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Font.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

constexpr float kWidth = 540.0f;
constexpr float kHeight = 960.0f;
constexpr float kGlassX = 40.0f, kGlassY = 30.0f, kGlassW = 460.0f, kGlassH = 270.0f;

Color Rgb(int hex, float a = 1.0f) {
    return {((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, a};
}

const Color kPalette[] = {Rgb(0xFF6B6B), Rgb(0xFFD93D), Rgb(0x6BCB77), Rgb(0x4D96FF), Rgb(0xC77DFF), Rgb(0xFF9F45)};

// Moves each channel the fraction t of its way to white and keeps alpha: 0.2 with t = 0.35 becomes
// 0.2 + 0.8 * 0.35 = 0.48.
Color Lighter(Color c, float t) { return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a}; }

}  // namespace

BackendDemo::BackendDemo(std::shared_ptr<const Font> font, BackendDemoOptions options)
    : font_(std::move(font)), options_(options) {
    if (!font_) font_ = Font::Default();
    // A negative tile count becomes 0 before the cast, which would otherwise turn it into a huge
    // size. From here on the size of flipped_ is the tile count.
    flipped_.assign(static_cast<std::size_t>(std::max(options_.tiles, 0)), false);
}

BackendDemo::~BackendDemo() {
    // The hook's lambda holds `this`, so it must go before the object does. The engine may already
    // be gone, hence the null check; hook_ is still 0 if Build never ran.
    if (hook_ != 0)
        if (Engine* e = Engine::CurrentOrNull()) e->RemoveFrameHook(hook_);
}

void BackendDemo::Build() {
    world_.Build(kGlassX, kGlassY, kGlassW, kGlassH, options_.balls, options_.seed);
    // Tweens move in LateUpdate, not in Draw, so drawing twice in a frame does not speed them up.
    hook_ = Engine::Current().AddFrameHook(FramePhase::LateUpdate,
                                           [this] { tweens_.Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
    auto x = tweens_.FromTo<float>([this](float v) { badgeX_ = v; }, 0.0f, 1.0f, 1.6f);
    x.SetEase(Ease::InOutSine);
    x.SetLoops(-1, LoopType::Yoyo);
    auto s = tweens_.FromTo<float>([this](float v) { badgeScale_ = v; }, 0.85f, 1.15f, 0.8f);
    s.SetEase(Ease::InOutQuad);
    s.SetLoops(-1, LoopType::Yoyo);
    auto r = tweens_.FromTo<float>([this](float v) { ring_ = v; }, 0.05f, 1.0f, 2.4f);
    r.SetEase(Ease::OutCubic);
    // Restart makes the ring jump back to 0.05 after each fill, while the two Yoyo tweens above
    // run back the way they came.
    r.SetLoops(-1, LoopType::Restart);
}

// The anchor is cast straight to TextAnchor, so callers must pass that enum's numeric values. Long
// lines wrap at the rectangle's width, and text too tall for it runs on past the edge.
void BackendDemo::Label(DrawList& list, std::u32string_view text, UiRect rect, float size, Color color, int anchor,
                        bool bold) {
    TextSettings s;
    s.font = font_.get();
    s.fontSize = size;
    s.color = color;
    s.style.bold = bold;
    s.alignment = static_cast<TextAnchor>(anchor);
    s.horizontalOverflow = HorizontalOverflow::Wrap;
    s.verticalOverflow = VerticalOverflow::Overflow;
    // Layout works in a box that starts at 0,0; the loop below then shifts each glyph by the
    // rectangle's corner, so x = 5 in a box at 110 lands at 115.
    const TextLayoutResult laid = LayoutText(text, s, {0.0f, 0.0f, rect.Width(), rect.Height()});
    std::vector<DrawGlyph> glyphs;
    glyphs.reserve(laid.glyphs.size());
    for (const GlyphQuad& g : laid.glyphs)
        glyphs.push_back({g.codePoint,
                          {g.box.xMin + rect.xMin, g.box.yMin + rect.yMin, g.box.xMax + rect.xMin, g.box.yMax + rect.yMin},
                          g.color});
    DrawItem& item = list.AddText(glyphs);
    item.font = font_;
    item.fontSize = size;
    item.bold = bold;
    item.color = color;
    item.rect = rect;
    ++widgets_;
}

void BackendDemo::Panel(DrawList& list, UiRect rect, Color color, float radius, const char* source) {
    ImageGeometry g;
    g.rect = rect;
    g.color = color;
    g.cornerRadius = radius;
    g.cornerSegments = 5;
    UiMesh mesh;
    BuildImageMesh(g, mesh);
    list.AddMesh(mesh.vertices, mesh.indices).source = source;
    ++widgets_;
}

// Vertex 0 is the centre; segment i then adds a rim vertex at 1 + 2i and a fringe vertex at 2 +
// 2i. Discs are not added to widgets_, so a caller that wants one counted does it itself.
void BackendDemo::Disc(DrawList& list, Vector2 c, float radius, Color inner, Color outer) {
    // A fan with a one-pixel transparent fringe, so edges look smooth without multisampling.
    constexpr int kSegments = 28;
    std::vector<DrawVertex> v;
    std::vector<std::uint32_t> idx;
    v.push_back({c, {}, inner});
    Color fringe = outer;
    fringe.a = 0.0f;
    for (int i = 0; i < kSegments; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * i / kSegments;
        const Vector2 d{std::cos(a), std::sin(a)};
        v.push_back({c + d * radius, {}, outer});
        v.push_back({c + d * (radius + 1.2f), {}, fringe});
    }
    for (int i = 0; i < kSegments; ++i) {
        const auto a = static_cast<std::uint32_t>(1 + 2 * i);
        // The modulo closes the circle: the last segment, i = 27, has a = 55 and b = 1.
        const auto b = static_cast<std::uint32_t>(1 + 2 * ((i + 1) % kSegments));
        // One triangle from centre to rim, then two for the fringe quad outside it.
        idx.insert(idx.end(), {0u, a, b, a, a + 1, b, b, a + 1, b + 1});
    }
    list.AddMesh(v, idx).source = "Ball";
}

// Draws an arc that starts at the top and runs clockwise, with `radius` as its outer edge and
// `width` measured inwards.
void BackendDemo::Ring(DrawList& list, Vector2 c, float radius, float width, float amount, Color color) {
    // Detail follows the arc's length: amount 1 gives 64 segments, 0.05 gives 3, and the floor of
    // 2 keeps the division below valid at amount 0.
    const int segments = std::max(2, static_cast<int>(64 * amount));
    std::vector<DrawVertex> v;
    std::vector<std::uint32_t> idx;
    for (int i = 0; i <= segments; ++i) {
        const float a = std::numbers::pi_v<float> * 0.5f - 2.0f * std::numbers::pi_v<float> * amount * i / segments;
        const Vector2 d{std::cos(a), std::sin(a)};
        v.push_back({c + d * radius, {}, color});
        v.push_back({c + d * (radius - width), {}, color});
        if (i > 0) {
            // k is the outer vertex of the current pair and k - 2 that of the previous one; for i
            // = 1 the triangles are 0,1,2 and 1,3,2.
            const auto k = static_cast<std::uint32_t>(2 * i);
            idx.insert(idx.end(), {k - 2, k - 1, k, k - 1, k + 1, k});
        }
    }
    list.AddMesh(v, idx).source = "Progress";
    ++widgets_;
}

// Items are added back to front, so shadows, tracks and panels must come before what sits on them.
// The widget count restarts here and describes one frame.
void BackendDemo::Draw(DrawList& list) {
    widgets_ = 0;
    // Background: a vertical gradient.
    {
        const Color top = Rgb(0x1B1F3B), bottom = Rgb(0x3A1C5C);
        list.AddMesh({{{0, 0}, {}, bottom}, {{kWidth, 0}, {}, bottom}, {{kWidth, kHeight}, {}, top}, {{0, kHeight}, {}, top}},
                     {0, 1, 2, 0, 2, 3})
            .source = "Background";
    }
    const Color white = Rgb(0xFFFFFF);
    const Color soft = Rgb(0xFFFFFF, 0.08f);
    constexpr int kUpperCenter = 1, kMiddleCenter = 4, kMiddleLeft = 3;

    Label(list, U"Glyphor", {0, 880, kWidth, 940}, 44.0f, white, kMiddleCenter, true);
    Label(list, U"window backend demo", {0, 850, kWidth, 880}, 16.0f, Rgb(0xB8B5FF), kMiddleCenter);

    // Multilingual text panel.
    Panel(list, {20, 655, 520, 840}, soft, 18.0f, "TextPanel");
    const std::u32string lines[] = {
        DecodeUtf8("English · The quick brown fox jumps"),
        DecodeUtf8("Ελληνικά · Γειά σου, κόσμε!"),
        DecodeUtf8("Русский · Съешь же ещё этих булок"),
        DecodeUtf8("日本語 · いろはにほへと ちりぬるを"),
    };
    for (int i = 0; i < 4; ++i) {
        const float y = 810.0f - 42.0f * i;
        Label(list, lines[i], {40, y - 18, 500, y + 18}, 19.0f, i % 2 ? Rgb(0xE6E6FA) : white, kMiddleLeft);
    }

    // Buttons, a toggle and a slider.
    const char* names[] = {"Play", "Shake", "Hint"};
    const int colours[] = {0x6BCB77, 0xFF9F45, 0x4D96FF};
    for (int i = 0; i < 3; ++i) {
        const UiRect r{30.0f + 165.0f * i, 585, 180.0f + 165.0f * i, 633};
        if (i == 1) shakeButton_ = r;
        Panel(list, {r.xMin, r.yMin - 4, r.xMax, r.yMax - 4}, Rgb(0x000000, 0.25f), 14.0f, "ButtonShadow");
        Panel(list, r, Rgb(colours[i]), 14.0f, names[i]);
        Label(list, DecodeUtf8(names[i]), r, 20.0f, white, kMiddleCenter, true);
    }
    // Toggle.
    Panel(list, {30, 530, 100, 565}, Rgb(0x6BCB77), 17.5f, "Toggle");
    Disc(list, {82, 547.5f}, 14.0f, white, Rgb(0xF0F0F0));
    Label(list, U"Sound", {110, 530, 200, 565}, 16.0f, white, kMiddleLeft);
    // Slider.
    const float sx0 = 230, sx1 = 500;
    Panel(list, {sx0, 543, sx1, 553}, Rgb(0xFFFFFF, 0.2f), 5.0f, "SliderTrack");
    // The default 0.3 puts the knob at 230 + 270 * 0.3 = 311. OnInput inverts this with the same
    // 230 and 270 as literals, so change both together.
    const float knob = sx0 + (sx1 - sx0) * slider_;
    Panel(list, {sx0, 543, knob, 553}, Rgb(0xFFD93D), 5.0f, "SliderFill");
    Disc(list, {knob, 548}, 13.0f, white, Rgb(0xFFF3C4));

    // Tweened badge and a progress ring.
    {
        // The badge's centre travels from 80 to 360, which keeps it clear of the ring, whose left
        // edge is at 452 even when the badge is at its largest.
        const float cx = 80.0f + (kWidth - 260.0f) * badgeX_;
        const float w = 110.0f * badgeScale_, h = 44.0f * badgeScale_;
        const UiRect r{cx - w * 0.5f, 482 - h * 0.5f, cx + w * 0.5f, 482 + h * 0.5f};
        Panel(list, r, Rgb(0xC77DFF), h * 0.5f, "TweenBadge");
        Label(list, U"Tween", r, 18.0f * badgeScale_, white, kMiddleCenter, true);
        // A faint full ring serves as the track; the tweened arc goes over it.
        Ring(list, {480, 482}, 28.0f, 7.0f, 1.0f, Rgb(0xFFFFFF, 0.15f));
        Ring(list, {480, 482}, 28.0f, 7.0f, ring_, Rgb(0xFFD93D));
    }

    // Letter tiles.
    {
        const int n = static_cast<int>(flipped_.size());
        const float x0 = 30, x1 = 510, y1 = 438, y0 = 322;
        // The column count that gives the largest square cells in the area.
        int columns = 1;
        float cell = 0.0f;
        for (int c = 1; c <= std::max(n, 1); ++c) {
            // Rows rounded up. For 24 tiles in the 480 by 116 area, 11 columns need 3 rows and
            // give cells of 38.7, while 12 need 2 rows and give 40, so 12 wins.
            const int r = (n + c - 1) / c;
            const float size = std::min((x1 - x0) / c, (y1 - y0) / std::max(r, 1));
            if (size > cell) {
                cell = size;
                columns = c;
            }
        }
        const float gap = cell * 0.1f;
        const char32_t* word = U"GLYPHORCROSSWORDLETTERWHEEL";
        // Kept the same length as flipped_, because OnInput uses one index for both.
        tileRects_.assign(static_cast<std::size_t>(n), {});
        for (int i = 0; i < n; ++i) {
            const int cx = i % columns, cy = i / columns;
            // Centres the block of columns in the area; rows fill downwards from y1, and a short
            // last row stays left-aligned.
            const float left = x0 + (x1 - x0 - cell * columns) * 0.5f + cx * cell;
            const float top = y1 - cy * cell;
            const UiRect r{left + gap, top - cell + gap, left + cell - gap, top - gap};
            tileRects_[static_cast<std::size_t>(i)] = r;
            const bool on = flipped_[static_cast<std::size_t>(i)];
            Panel(list, r, on ? Rgb(0xFFD93D) : Rgb(0xFFFFFF, 0.92f), cell * 0.18f, "Tile");
            // The word has 27 letters and repeats after them; the trailing 0 ends the string for
            // the conversion to a view.
            const char32_t letter[2] = {word[i % 27], 0};
            Label(list, letter, r, cell * 0.5f, on ? Rgb(0x3A1C5C) : Rgb(0x1B1F3B), kMiddleCenter, true);
        }
    }

    // The glass and its balls.
    Panel(list, {kGlassX - 6, kGlassY - 6, kGlassX + kGlassW + 6, kGlassY + kGlassH + 10}, Rgb(0xFFFFFF, 0.10f), 16.0f,
          "Glass");
    for (const DemoBall& b : world_.Balls()) {
        const Color c = kPalette[b.colorIndex % 6];
        Disc(list, {b.x, b.y}, b.radius, Lighter(c, 0.35f), c);
        // A small pale disc up and to the left of the centre reads as a highlight.
        Disc(list, {b.x - b.radius * 0.35f, b.y + b.radius * 0.35f}, b.radius * 0.22f, Rgb(0xFFFFFF, 0.55f),
             Rgb(0xFFFFFF, 0.25f));
        ++widgets_;
    }
    Label(list, U"Tap Shake to throw the balls", {0, kGlassY + kGlassH - 28, kWidth, kGlassY + kGlassH - 4}, 14.0f,
          Rgb(0xB8B5FF), kUpperCenter);
}

// Event positions are compared directly with canvas rectangles, so they must already be in canvas
// units.
void BackendDemo::OnInput(const InputEvent& event) {
    if (event.type != InputEvent::Type::PointerDown) return;
    const Vector2 p{event.x, event.y};
    if (shakeButton_.Contains(p)) {
        // The growing counter gives each shake a new seed, yet the sequence repeats between runs:
        // seed 7 yields 8, 9 and so on.
        world_.Shake(options_.seed + static_cast<std::uint32_t>(++shakes_));
        return;
    }
    // The press area is taller than the 10-unit track and starts left of it, and the clamp absorbs
    // the excess: x = 225 gives 0, x = 365 gives 0.5.
    if (p.y > 530 && p.y < 565 && p.x > 220) slider_ = std::clamp((p.x - 230.0f) / 270.0f, 0.0f, 1.0f);
    for (std::size_t i = 0; i < tileRects_.size(); ++i)
        if (tileRects_[i].Contains(p)) flipped_[i] = !flipped_[i];
}

}  // namespace engine
