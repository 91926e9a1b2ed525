/*
 * Builds a 540 by 960 canvas scene that exercises text, buttons, a toggle, a slider, tweens,
 * particles and 2D physics together. Box places a bare rectangle, Panel and Label put an image or
 * a text on one and count it as a widget, and Build composes the whole scene from them. Build also
 * registers a frame hook that advances the tweens, and the destructor takes that hook out again.
 * The balls Build creates are remembered in balls_, where Shake finds them when its button is
 * clicked. An engine must be current when Build runs, and the font is shared by every label.
 */
#include "bench/demo/BackendDemo.h"

#include <algorithm>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

constexpr float kWidth = 540.0f;
constexpr float kHeight = 960.0f;
// The inside of the glass in canvas units: x from 40 to 500, y from 30 to 300. The walls stand
// outside these edges and the drawn pane is slightly larger.
constexpr float kGlassX = 40.0f, kGlassY = 30.0f, kGlassW = 460.0f, kGlassH = 270.0f;

// Splits 0xRRGGBB into channels from 0 to 1, with alpha passed separately. For example, 0xFF9F45
// gives red 255/255 = 1, green 159/255, about 0.62, and blue 69/255, about 0.27.
Color Rgb(int hex, float a = 1.0f) {
    return {((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, a};
}

// Balls pick their colour with i % 6, so a change in the number of entries must be matched there.
const int kPalette[] = {0xFF6B6B, 0xFFD93D, 0x6BCB77, 0x4D96FF, 0xC77DFF, 0xFF9F45};

}  // namespace

BackendDemo::BackendDemo(std::shared_ptr<const Font> font, BackendDemoOptions options)
    : font_(std::move(font)), options_(options) {}

// The hook's callback captures this, so it must not outlive the object. A hook_ of 0 means Build
// registered nothing, and the engine may already be gone by now, hence the null check.
BackendDemo::~BackendDemo() {
    if (hook_ != 0)
        if (Engine* e = Engine::CurrentOrNull()) e->RemoveFrameHook(hook_);
}

// Both anchors sit on one point, so the size delta is the full size and, with a central pivot, the
// anchored position is the box's centre. The title's corners (0, 880) and (540, 940) become
// position (270, 910) and size (540, 60).
RectTransform* BackendDemo::Box(const char* name, RectTransform* parent, float x0, float y0, float x1, float y1) {
    // Placed from the parent's lower-left corner, in canvas units with y up.
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchoredPosition({(x0 + x1) * 0.5f, (y0 + y1) * 0.5f});
    rt->SetSizeDelta({x1 - x0, y1 - y0});
    return rt;
}

// A radius of 0 leaves the corners square; otherwise 8 gets 2 steps, 14 gets 3 and 18 gets 5. The
// image is returned so that callers can turn off its raycasts or hang components on it.
Image* BackendDemo::Panel(const char* name, RectTransform* parent, float x0, float y0, float x1, float y1, Color color,
                          float radius) {
    RectTransform* rt = Box(name, parent, x0, y0, x1, y1);
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->SetColor(color);
    // Small corners look round with few steps, and every triangle costs on a software rasteriser.
    if (radius > 0.0f) image->SetCornerRadius(radius, radius < 10.0f ? 2 : radius < 16.0f ? 3 : 5);
    ++widgets_;
    return image;
}

// The text stretches over its whole parent, so callers size a label by the Box or Panel they pass
// in. It ignores raycasts so that a click on a caption reaches the button under it.
void BackendDemo::Label(RectTransform* parent, const std::string& text, float size, Color color, int anchor, bool bold) {
    GameObject* go = GameObject::Create("Label", parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({0, 0});
    auto* label = go->AddComponent<Text>();
    label->raycastTarget = false;
    label->SetFont(font_);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(static_cast<TextAnchor>(anchor));
    label->SetFontStyle({bold, false});
    label->SetVerticalOverflow(VerticalOverflow::Overflow);
    label->SetText(text);
    ++widgets_;
}

// Call this once per object: hook_ holds a single id, so a second call would lose the first hook.
// Creation order matters too, since siblings made later draw over earlier ones.
void BackendDemo::Build() {
    // These are TextAnchor values as plain integers, which Label casts back, so they must agree
    // with that enum.
    constexpr int kMiddleCenter = 4, kMiddleLeft = 3, kUpperCenter = 1;
    const Color white = Color::white();
    if (!EventSystem::Current()) GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* canvasGo = GameObject::Create("Canvas");
    auto* root = canvasGo->AddComponent<RectTransform>();
    auto* canvas = canvasGo->AddComponent<Canvas>();
    canvas->referenceResolution = {kWidth, kHeight};
    canvas->matchWidthOrHeight = 0.5f;
    canvas->UpdateScaling();

    // Background: a vertical wash, a custom mesh in the rect's own space (centred).
    {
        auto* back = Box("Background", root, 0, 0, kWidth, kHeight)->gameObject()->AddComponent<MeshGraphic>();
        back->raycastTarget = false;
        const float w = kWidth * 0.5f, h = kHeight * 0.5f;
        const Color top = Rgb(0x1B1F3B), bottom = Rgb(0x3A1C5C);
        // Corners run from bottom left round to top left, so the first two take the bottom colour.
        // The two triangles share the diagonal from corner 0 to corner 2.
        back->SetMesh({{-w, -h}, {w, -h}, {w, h}, {-w, h}}, {bottom, bottom, top, top}, {0, 1, 2, 0, 2, 3});
        ++widgets_;
    }

    Label(Box("Title", root, 0, 880, kWidth, 940), "Glyphor", 44, white, kMiddleCenter, true);
    Label(Box("Subtitle", root, 0, 850, kWidth, 880), "window backend demo", 16, Rgb(0xB8B5FF), kMiddleCenter);

    Image* textPanel = Panel("TextPanel", root, 20, 655, 520, 840, Rgb(0xFFFFFF, 0.08f), 18);
    const char* lines[] = {"English · The quick brown fox jumps", "Ελληνικά · Γειά σου, κόσμε!",
                           "Русский · Съешь же ещё этих булок", "日本語 · いろはにほへと ちりぬるを"};
    for (int i = 0; i < 4; ++i) {
        // Line centres measured from the panel's bottom edge: 155, 113, 71 and 29. Each box is 36
        // high, so the last spans 11 to 47 and neighbours stay 6 apart.
        const float y = 155.0f - 42.0f * i;
        Label(Box("Line", textPanel->GetRectTransform(), 20, y - 18, 480, y + 18), lines[i], 19,
              i % 2 ? Rgb(0xE6E6FA) : white, kMiddleLeft);
    }

    const char* names[] = {"Play", "Shake", "Hint"};
    const int colours[] = {0x6BCB77, 0xFF9F45, 0x4D96FF};
    for (int i = 0; i < 3; ++i) {
        const float x0 = 30.0f + 165.0f * i;
        // The shadow is the same shape 4 units lower, made before the face so that it lies behind
        // it.
        Panel("ButtonShadow", root, x0, 581, x0 + 150, 629, Rgb(0x000000, 0.25f), 14)->raycastTarget = false;
        Image* face = Panel(names[i], root, x0, 585, x0 + 150, 633, Rgb(colours[i]), 14);
        Label(face->GetRectTransform(), names[i], 20, white, kMiddleCenter, true);
        auto* button = face->gameObject()->AddComponent<Button>();
        button->targetGraphic = face;
        if (i == 1) button->onClick.AddListener([this] { Shake(); });
    }

    // A toggle (its knob shows while on) and a slider.
    Image* toggleBack = Panel("Toggle", root, 30, 530, 100, 565, Rgb(0x6BCB77), 17.5f);
    Image* knob = Panel("Knob", toggleBack->GetRectTransform(), 40, 4, 67, 31, white, 13.5f);
    auto* toggle = toggleBack->gameObject()->AddComponent<Toggle>();
    toggle->targetGraphic = toggleBack;
    toggle->graphic = knob;
    toggle->SetIsOnWithoutNotify(true);
    Label(Box("SoundLabel", root, 110, 530, 200, 565), "Sound", 16, white, kMiddleLeft);

    Image* track = Panel("Slider", root, 230, 540, 500, 556, Rgb(0xFFFFFF, 0.2f), 8);
    Image* fill = Panel("Fill", track->GetRectTransform(), 0, 0, 270, 16, Rgb(0xFFD93D), 8);
    fill->raycastTarget = false;
    RectTransform* fillRect = fill->GetRectTransform();
    // With the anchors spread apart and no extra size, the fill takes its extent from its anchors
    // rather than from the 270 by 16 box it was created with.
    fillRect->SetAnchorMax({1, 1});
    fillRect->SetSizeDelta({0, 0});
    fillRect->SetAnchoredPosition({0, 0});
    Image* handle = Panel("Handle", track->GetRectTransform(), 0, -5, 26, 21, Rgb(0xFFF3C4), 13);
    auto* slider = track->gameObject()->AddComponent<Slider>();
    slider->targetGraphic = handle;
    slider->fillRect = fillRect;
    slider->handleRect = handle->GetRectTransform();
    slider->SetValueWithoutNotify(0.3f);

    // A badge tweened back and forth and a progress bar filling up.
    // Sparks left behind by the moving badge; made first so they draw behind it.
    RectTransform* sparksAt = Box("Sparks", root, 25, 464, 135, 508);
    {
        auto* sparks = sparksAt->gameObject()->AddComponent<ParticleEmitter>();
        sparks->simulationSpace = ParticleSpace::World;
        // At 40 sparks a second living at most 0.8 s, about 32 are alive at once.
        sparks->rateOverTime = 40.0f;
        sparks->minLifetime = 0.4f;
        sparks->maxLifetime = 0.8f;
        sparks->minSpeed = 20.0f;
        sparks->maxSpeed = 70.0f;
        sparks->minSize = 4.0f;
        sparks->maxSize = 8.0f;
        sparks->radius = 20.0f;
        sparks->sizeOverLifetime = AnimationCurve::Linear(0, 1, 1, 0);
        sparks->startColor = Rgb(0xFFE78A);
        sparks->endColor = Rgb(0xC77DFF, 0.0f);
        sparks->SetSeed(options_.seed);
        ++widgets_;
    }
    Image* badge = Panel("TweenBadge", root, 25, 464, 135, 508, Rgb(0xC77DFF), 22);
    badge->raycastTarget = false;
    Label(badge->GetRectTransform(), "Tween", 18, white, kMiddleCenter, true);
    Panel("ProgressBack", root, 30, 446, 510, 452, Rgb(0xFFFFFF, 0.12f), 0)->raycastTarget = false;
    Image* ring = Panel("Progress", root, 30, 446, 510, 452, Rgb(0x6BCB77), 0);
    ring->raycastTarget = false;
    ring->SetType(ImageType::Filled);
    ring->SetFillMethod(FillMethod::Horizontal);

    // The tweens loop without end, so they hold Refs and check them on each step in case a widget
    // has been destroyed.
    Ref<RectTransform> badgeRef = badge->GetRectTransform();
    Ref<RectTransform> sparksRef = sparksAt;
    Ref<Image> ringRef = ring;
    // Moves the emitter along with the badge. The range starts at 80 because that is the centre of
    // the box from 25 to 135, so the badge does not jump on the first step.
    tweens_.FromTo<float>([badgeRef, sparksRef](float v) {
        for (RectTransform* rt : {badgeRef.Get(), sparksRef.Get()})
            if (rt) rt->SetAnchoredPosition({v, rt->anchoredPosition().y});
    }, 80.0f, 360.0f, 1.6f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    tweens_.FromTo<float>([badgeRef](float v) {
        if (RectTransform* rt = badgeRef.Get()) rt->SetLocalScale({v, v, 1.0f});
    }, 0.85f, 1.15f, 0.8f).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);
    tweens_.FromTo<float>([ringRef](float v) {
        if (Image* img = ringRef.Get()) img->SetFillAmount(v);
    }, 0.05f, 1.0f, 2.4f).SetEase(Ease::OutCubic).SetLoops(-1, LoopType::Restart);
    // This hook is what advances tweens_; without it the badge and the progress bar would stand
    // still.
    hook_ = Engine::Current().AddFrameHook(FramePhase::LateUpdate,
                                           [this] { tweens_.Update(Time::deltaTime(), Time::unscaledDeltaTime()); });

    // Letter tiles, each a button that flips its colour.
    {
        const int n = std::max(options_.tiles, 0);
        const float x0 = 30, x1 = 510, y0 = 322, y1 = 438;
        int columns = 1;
        float cell = 0.0f;
        // For 24 tiles in the 480 by 116 area, 8 columns need 3 rows and give cells of 38.7, while
        // 12 columns need 2 rows and give 40, the best. A tie keeps the fewer columns. With no
        // tiles the loop still runs once, and the row count is raised to 1 to avoid dividing by
        // zero.
        for (int c = 1; c <= std::max(n, 1); ++c) {  // the column count giving the largest cells
            const int r = (n + c - 1) / c;
            const float size = std::min((x1 - x0) / c, (y1 - y0) / std::max(r, 1));
            if (size > cell) {
                cell = size;
                columns = c;
            }
        }
        const float gap = cell * 0.1f;
        const std::string word = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        for (int i = 0; i < n; ++i) {
            // Unused width is split evenly on both sides, and rows fill downwards from the top
            // edge.
            const float left = x0 + (x1 - x0 - cell * columns) * 0.5f + (i % columns) * cell;
            const float top = y1 - (i / columns) * cell;
            Image* tile = Panel("Tile", root, left + gap, top - cell + gap, left + cell - gap, top - gap,
                                Rgb(0xFFFFFF, 0.92f), cell * 0.18f);
            Label(tile->GetRectTransform(), std::string(1, word[static_cast<std::size_t>(i) % word.size()]), cell * 0.5f,
                  Rgb(0x1B1F3B), kMiddleCenter, true);
            auto* button = tile->gameObject()->AddComponent<Button>();
            button->targetGraphic = tile;
            Ref<Image> tileRef = tile;
            button->onClick.AddListener(tile, [tileRef] {
                // Both colours have full red, so blue tells them apart: 1 for white, about 0.24
                // for yellow.
                if (Image* img = tileRef.Get())
                    img->SetColor(img->GetColor().r > 0.99f && img->GetColor().b > 0.9f ? Rgb(0xFFD93D) : Rgb(0xFFFFFF, 0.92f));
            });
        }
    }

    // The glass: walls for the solver and a pane to see; balls start in its upper half.
    Image* glass = Panel("Glass", root, kGlassX - 6, kGlassY - 6, kGlassX + kGlassW + 6, kGlassY + kGlassH + 10,
                         Rgb(0xFFFFFF, 0.10f), 16);
    glass->raycastTarget = false;
    Label(Box("Hint", root, 0, kGlassY + kGlassH - 28, kWidth, kGlassY + kGlassH - 4), "Tap Shake to throw the balls",
          14, Rgb(0xB8B5FF), kUpperCenter);
    // Walls carry a collider but no image, so they are neither drawn nor counted as widgets.
    auto wall = [&](const char* name, float x0, float y0, float x1, float y1) {
        RectTransform* rt = Box(name, root, x0, y0, x1, y1);
        rt->gameObject()->AddComponent<BoxCollider2D>()->SetSize({x1 - x0, y1 - y0});
    };
    const float t = 20.0f;
    // The floor runs one wall thickness past each side to close the corners. The side walls rise
    // to twice the glass height, so balls thrown above the pane still stay between them.
    wall("Floor", kGlassX - t, kGlassY - t, kGlassX + kGlassW + t, kGlassY);
    wall("LeftWall", kGlassX - t, kGlassY, kGlassX, kGlassY + kGlassH * 2);
    wall("RightWall", kGlassX + kGlassW, kGlassY, kGlassX + kGlassW + t, kGlassY + kGlassH * 2);

    std::mt19937 rng(options_.seed);
    std::uniform_real_distribution<float> jitter(-8.0f, 8.0f);
    std::uniform_real_distribution<float> size(13.0f, 20.0f);
    constexpr int kPerRow = 7;
    // Seven columns over 400 units are about 66.7 apart. Even with 8 units of jitter each way,
    // neighbours in an unstaggered row keep over 50 between centres, more than the 40 that two of
    // the largest balls need. A staggered row's last ball would pass the right wall, so x is
    // capped at 475.
    const float step = (kGlassW - 60.0f) / (kPerRow - 1);
    for (int i = 0; i < options_.balls; ++i) {
        const float r = size(rng);
        const int row = i / kPerRow, col = i % kPerRow;
        // Rows staggered so they tumble as they land.
        const float x = std::min(kGlassX + 30.0f + step * col + (row % 2 ? step * 0.5f : 0.0f) + jitter(rng),
                                 kGlassX + kGlassW - 25.0f);
        const float y = kGlassY + kGlassH * 0.62f + 44.0f * row;
        Image* ball = Panel("Ball", root, x - r, y - r, x + r, y + r, Rgb(kPalette[i % 6]), r);
        ball->raycastTarget = false;
        // A radius of half the width makes a circle, and 6 steps replace the 3 or 5 that Panel
        // chose.
        ball->SetCornerRadius(r, 6);
        Image* shine = Panel("Shine", ball->GetRectTransform(), r * 0.45f, r * 1.1f, r * 0.95f, r * 1.6f,
                             Rgb(0xFFFFFF, 0.5f), r * 0.25f);
        shine->raycastTarget = false;
        auto* rb = ball->gameObject()->AddComponent<Rigidbody2D>();
        auto* collider = ball->gameObject()->AddComponent<CircleCollider2D>();
        collider->SetRadius(r);
        collider->SetBounciness(0.35f);
        collider->SetFriction(0.2f);
        balls_.emplace_back(rb);
    }
}

// Adds to the current velocity instead of replacing it, so repeated shakes build up. The counter
// is raised before it is added to the seed, so each shake throws differently from the last, yet
// the same seed repeats the same series. Balls that no longer exist are skipped.
void BackendDemo::Shake() {
    std::mt19937 rng(options_.seed + static_cast<std::uint32_t>(++shakes_));
    std::uniform_real_distribution<float> side(-260.0f, 260.0f);
    std::uniform_real_distribution<float> up(350.0f, 700.0f);
    for (const auto& ball : balls_)
        if (Rigidbody2D* rb = ball.Get()) rb->SetVelocity(rb->velocity() + Vector2{side(rng), up(rng)});
}

}  // namespace engine
