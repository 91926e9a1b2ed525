/*
 * Drives an engine from an SDL window. The constructor sets up window, renderer, fonts and audio;
 * each Frame then refreshes the screen mapping, drains SDL's event queue, steps the engine,
 * matches text input to UI focus and draws. Run and RunAndCapture are two loops around Frame, one
 * paced by the real clock and one with a fixed step, and both end in Shutdown. Event translation
 * and drawing share view_ and the pixel ratios, so UpdateScreen has to run before either. When
 * setup fails renderer_ stays null, and the frame loops test that through ok() before they touch
 * SDL.
 */
#include "engine/backend/sdl/SdlHost.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/backend/sdl/DrawListRenderer.h"
#include "engine/backend/sdl/SdlAudioBackend.h"
#include "engine/backend/sdl/TtfFaces.h"
#include "engine/backend/sdl/TtfFontMetrics.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextLayout.h"

namespace engine {
namespace {

// Stands in when the game sets no positive target rate, and gives Run its first step of 1/60 s.
constexpr int kDefaultFrameRate = 60;

// Takes performance counter ticks. `from` must not be later than `to`: the subtraction is unsigned
// and would wrap to a huge time.
double Seconds(Uint64 from, Uint64 to) {
    return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Widens byte by byte, so it is right for ASCII only; a multi-byte UTF-8 character would come out
// as several wrong code points.
std::u32string Utf32(const std::string& ascii) {
    return {ascii.begin(), ascii.end()};
}

}  // namespace

// Each early return leaves the later members null, which ok() reports and the destructor tests
// before it releases anything.
SdlHost::SdlHost(Engine& engine, SdlHostSettings settings) : engine_(engine), settings_(std::move(settings)) {
    // Mouse events made from touches stay on and the translator drops them by their device id. The
    // reverse is off, or one click would arrive both as a mouse press and as a finger. Trapping
    // Android's back button makes it arrive as a key event instead of closing the activity.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        Log::Error(std::string("[Window] Cannot start SDL: ") + SDL_GetError());
        return;
    }
    sdlStarted_ = true;
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // Without a display the GPU path is Mesa's emulation, which leaves its allocations behind at exit
    // (failing sanitizer builds); SDL's software renderer is the default there, SDL_RENDER_DRIVER picks
    // another.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool headlessDisplay =
        driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
    // SDL may speed up the window surface, which the software renderer draws into, with a GPU
    // renderer of its own; this keeps that out, so it has to be set before the surface exists.
    if (headlessDisplay) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    window_ = SDL_CreateWindow(settings_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(settings_.windowWidth, 1), std::max(settings_.windowHeight, 1),
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::Error(std::string("[Window] Cannot open a window: ") + SDL_GetError());
        return;
    }
    const Uint32 vsync = settings_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    // SDL_GetHint also sees the environment variable of that name, so setting SDL_RENDER_DRIVER is
    // enough to try an accelerated renderer without a display. The software renderer below also
    // serves as the fallback when this attempt fails.
    if (!headlessDisplay || SDL_GetHint(SDL_HINT_RENDER_DRIVER))
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Log::Error(std::string("[Window] Cannot create a renderer: ") + SDL_GetError());
        return;
    }
    SDL_RendererInfo info;
    bool software = true;
    // Vsync is read back from the renderer because a request for it can go unmet, and Run relies
    // on vsync_ to decide whether it must wait by itself.
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    SDL_StopTextInput();  // only while a field has focus
    float dpi = 0.0f;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &dpi, nullptr, nullptr) == 0 && dpi > 0.0f)
        Screen::SetDpi(dpi);

    // The faces that ship with the assets come first; the system's are only a last resort.
    faces_ = std::make_shared<TtfFaces>(
        TtfFaces::ReadFaceList((std::filesystem::path(engine_.application().assetsPath) / "Fonts").string()), true);
    drawer_ = std::make_unique<DrawListRenderer>(renderer_, faces_);
    // Follows the renderer actually obtained, not headlessDisplay, since a machine with a real
    // display can also end up on the software fallback.
    drawer_->SetFlatFromAtlas(!software);
    drawer_->SetPrefillLetters(true);
    // Built on the same faces_ as the drawer, so text is measured with the faces it is drawn with.
    defaultFont_ = TtfFontMetrics::MakeFont(faces_, "Default");

    if (settings_.audio) {
        if (auto backend = SdlAudioBackend::Open()) AudioDevice::Install(std::move(backend));
    }
}

// Releases in reverse order of creation: the engine's hooks run first while everything still
// exists, then the drawer goes before the renderer it was built on, the renderer before its
// window, and SDL last.
SdlHost::~SdlHost() {
    Shutdown();
    // The mixer must close while SDL still runs.
    if (AudioDevice::Find()) AudioDevice::Install(std::make_unique<NullAudioBackend>());
    drawer_.reset();
    defaultFont_.reset();
    faces_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    IMG_Quit();
    if (sdlStarted_) SDL_Quit();
}

// Minimising can report both MINIMIZED and HIDDEN; only a real change passes, so the engine and
// the mixer are told once.
void SdlHost::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (AudioDevice* device = AudioDevice::Find()) device->Backend().SetPaused(paused);
    engine_.SetPaused(paused);
}

// Does not update textInput_, so after a direct call FollowFocus leaves the setting alone until
// focus next moves into or out of an input field.
void SdlHost::SetTextInput(bool active) {
    if (active)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

// Fits the game's screen into the renderer output. With a 540 x 960 reference and a 1920 x 1080
// output the aspect is 0.5625, so the width is min(1920, 607.5) rounded to 608 and the height
// min(1080, 3413.3), that is 1080; the rest becomes bars at the sides.
void SdlHost::UpdateScreen() {
    int outW = 1, outH = 1, winW = 1, winH = 1;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    SDL_GetWindowSize(window_, &winW, &winH);
    // Output pixels per window coordinate: a 540 wide window with a 1080 pixel output gives 2. The
    // max guards against dividing by a zero window size.
    pixelRatioX_ = static_cast<float>(outW) / static_cast<float>(std::max(winW, 1));
    pixelRatioY_ = static_cast<float>(outH) / static_cast<float>(std::max(winH, 1));
    const float aspect = std::max(settings_.referenceWidth, 1.0f) / std::max(settings_.referenceHeight, 1.0f);
    const int width = std::max(1, static_cast<int>(std::min<float>(outW, outH * aspect) + 0.5f));
    const int height = std::max(1, static_cast<int>(std::min<float>(outH, outW / aspect) + 0.5f));
    Screen::SetSize(width, height);
    view_ = CanvasView::Fit(static_cast<float>(width), static_cast<float>(height), outW, outH);
}

// The input callback sees an event first, and sees it even when no event system exists.
void SdlHost::Forward(const InputEvent& e) {
    // Finger ids start at 0, so -1 singles out the mouse. Its place is kept because wheel events
    // are translated without a position, and Scroll below needs one.
    if (e.type == InputEvent::Type::PointerMove && e.pointerId == -1) {
        mouseX_ = e.x;
        mouseY_ = e.y;
    }
    if (input_) input_(e);
    EventSystem* events = EventSystem::Current();
    if (!events) return;
    const Vector2 at{e.x, e.y};
    switch (e.type) {
        case InputEvent::Type::PointerDown:
            events->PointerDown(e.pointerId, at);
            break;
        case InputEvent::Type::PointerMove:
            events->PointerMove(e.pointerId, at);
            break;
        case InputEvent::Type::PointerUp:
            events->PointerUp(e.pointerId, at);
            break;
        case InputEvent::Type::Scroll:
            events->Scroll({mouseX_, mouseY_}, {e.scrollX, e.scrollY});
            break;
        case InputEvent::Type::Text:
            events->TextInput(e.text);
            break;
        case InputEvent::Type::Key: {
            // Keys without a UI meaning here, such as Up, Down and F8, still reach the event
            // system, as Other.
            UiKey key = UiKey::Other;
            switch (e.key) {
                case InputKey::Back:
                    key = UiKey::Escape;
                    break;
                case InputKey::Enter:
                    key = UiKey::Return;
                    break;
                case InputKey::Backspace:
                    key = UiKey::Backspace;
                    break;
                case InputKey::Delete:
                    key = UiKey::Delete;
                    break;
                case InputKey::Left:
                    key = UiKey::Left;
                    break;
                case InputKey::Right:
                    key = UiKey::Right;
                    break;
                case InputKey::Home:
                    key = UiKey::Home;
                    break;
                case InputKey::End:
                    key = UiKey::End;
                    break;
                case InputKey::Tab:
                    key = UiKey::Tab;
                    break;
                default:
                    break;
            }
            events->KeyDown(key);
            break;
        }
    }
}

// Called after the engine step, so a focus change made by an event or by game code takes effect in
// the same frame. SDL is told only when the answer changes, not on every frame.
void SdlHost::FollowFocus() {
    EventSystem* events = EventSystem::Current();
    GameObject* focused = events ? events->Focused() : nullptr;
    const bool wanted = focused && focused->GetComponent<InputField>();
    if (wanted == textInput_) return;
    textInput_ = wanted;
    SetTextInput(wanted);
}

// Empties the whole queue even after a quit event; Frame looks at quit_ once this returns.
void SdlHost::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                quit_ = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                SetPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                SetPaused(false);
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    // Focus and pause are separate: a window that loses focus but stays visible
                    // keeps running.
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        engine_.SetFocused(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        engine_.SetFocused(false);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        SetPaused(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                        SetPaused(false);
                        break;
                    default:
                        break;
                }
                break;
            case SDL_KEYDOWN:
                // F3 belongs to the overlay and is not forwarded. Repeats are ignored so that
                // holding it does not flicker; they fall through to the translator, which has no
                // mapping for F3 and drops them.
                if (e.key.keysym.sym == SDLK_F3 && e.key.repeat == 0) {
                    overlay_ = !overlay_;
                    break;
                }
                [[fallthrough]];
            default:
                // Uses the mapping taken at the start of the frame, so a resize in this same batch
                // affects pointer positions from the next frame on.
                if (auto event = translator_.Translate(e, view_, pixelRatioX_, pixelRatioY_)) Forward(*event);
                break;
        }
    }
}

// A quit event ends the run before the engine steps or draws again, whereas a quit requested by
// the engine itself still gets its frame shown.
bool SdlHost::Frame(float dt) {
    if (!ok() || shutDown_) return false;
    const Uint64 start = SDL_GetPerformanceCounter();
    if (lastFrameStart_ != 0) {
        const double interval = Seconds(lastFrameStart_, start);
        // A moving average that starts from the first interval: at 16 ms, a single 36 ms frame
        // moves it to 14.4 + 3.6 = 18 ms.
        smoothedInterval_ = smoothedInterval_ <= 0.0 ? interval : smoothedInterval_ * 0.9 + interval * 0.1;
    }
    lastFrameStart_ = start;
    UpdateScreen();
    PumpEvents();
    if (quit_) return false;
    engine_.Step(dt);
    FollowFocus();
    Render();
    // Set after Render, so the overlay shows the figure of the frame before.
    frameSeconds_ = Seconds(start, SDL_GetPerformanceCounter());
    return !quit_ && !engine_.quitRequested() && !engine_.isShutDown();
}

void SdlHost::Render() {
    drawer_->SetView(view_);

    // Clamps before the conversion, which would otherwise overflow a byte; 0.02 becomes 5.
    auto bar = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f); };
    SDL_SetRenderDrawColor(renderer_, bar(settings_.barColor[0]), bar(settings_.barColor[1]),
                           bar(settings_.barColor[2]), 255);
    SDL_RenderClear(renderer_);
    drawer_->Render(Canvas::FrameDrawList());
    // The count is read after each pass and summed, and the overlay comes later so that it does
    // not count itself.
    drawCalls_ = drawer_->drawCalls();
    if (draw_) {
        list_.Clear();
        draw_(list_);
        drawer_->Render(list_);
        drawCalls_ += drawer_->drawCalls();
    }
    if (overlay_) DrawOverlay();
    // Must come before the present, after which the back buffer's contents are undefined. Clearing
    // the path makes each request write one picture.
    if (!screenshotPath_.empty()) {
        screenshotWritten_ = WriteScreenshot(screenshotPath_);
        screenshotPath_.clear();
    }
    SDL_RenderPresent(renderer_);
}

void SdlHost::DrawOverlay() {
    const double ms = frameSeconds_ * 1000.0;
    smoothedMs_ = smoothedMs_ <= 0.0 ? ms : smoothedMs_ * 0.9 + ms * 0.1;
    // Frames per second come from the time between frames (pacing included); the work time apart.
    char line[96];
    std::snprintf(line, sizeof line, "%.0f fps  %.2f ms work  %d draws",
                  smoothedInterval_ > 0.0 ? 1.0 / smoothedInterval_ : 0.0, smoothedMs_, drawCalls_);

    overlayList_.Clear();
    // Places the box by its distance from referenceHeight: at 960 it spans y 930 to 956, with the
    // text 8 units in from its left edge.
    const float h = view_.referenceHeight;
    DrawItem& box = overlayList_.Add(DrawKind::Quad);
    box.rect = {4.0f, h - 30.0f, 276.0f, h - 4.0f};
    box.color = {0.0f, 0.0f, 0.0f, 0.7f};
    TextSettings text;
    text.font = defaultFont_.get();
    text.fontSize = 14.0f;
    text.color = {0.6f, 1.0f, 0.6f, 1.0f};
    text.alignment = TextAnchor::MiddleLeft;
    text.horizontalOverflow = HorizontalOverflow::Overflow;
    const UiRect area{12.0f, h - 30.0f, 276.0f, h - 4.0f};
    // The text is laid out in a rect that starts at the origin, then each glyph is shifted by the
    // area's corner: a glyph at x 3 ends up at 15.
    TextLayoutResult laid = LayoutText(Utf32(line), text, {0.0f, 0.0f, area.Width(), area.Height()});
    std::vector<DrawGlyph> glyphs;
    for (const GlyphQuad& g : laid.glyphs)
        glyphs.push_back(
            {g.codePoint,
             {g.box.xMin + area.xMin, g.box.yMin + area.yMin, g.box.xMax + area.xMin, g.box.yMax + area.yMin},
             g.color});
    DrawItem& label = overlayList_.AddText(glyphs);
    label.font = defaultFont_;
    label.fontSize = text.fontSize;
    drawer_->Render(overlayList_);
}

// Captures the full renderer output, bars included. The surface has the same format as the pixels
// read, and is freed whether or not the write succeeds.
bool SdlHost::WriteScreenshot(const std::string& path) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return false;
    bool ok =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
        IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) Log::Error("[Window] Cannot write screenshot " + path + ": " + SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

// Returns 1 when there is no window to run in and 0 after a normal end.
int SdlHost::Run() {
    if (!ok()) return 1;
    Uint64 last = SDL_GetPerformanceCounter();
    float dt = 1.0f / kDefaultFrameRate;
    while (Frame(dt)) {
        // Read again on each pass, so the game can change its target while running.
        const int target = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : kDefaultFrameRate;
        const double budget = 1.0 / target;
        // Stays 0 when the rate is unknown, which leads to the timed wait below. With a target of
        // 60, a vsynced display at up to 61 Hz is left to pace itself, while one at 144 Hz is
        // slowed down here.
        int refresh = 0;
        SDL_DisplayMode mode;
        if (SDL_GetWindowDisplayMode(window_, &mode) == 0) refresh = mode.refresh_rate;
        // Vsync paces on its own when the display runs at the target; otherwise sleep off the rest.
        if (!vsync_ || refresh <= 0 || refresh > target + 1) {
            double elapsed = Seconds(last, SDL_GetPerformanceCounter());
            // SDL_Delay can oversleep, so it stops about 1 ms short and the loop below spins away
            // the remainder. With a 16.67 ms budget and 5 ms used it sleeps 10 ms. A frame already
            // over budget skips both.
            if (budget - elapsed > 0.002) SDL_Delay(static_cast<Uint32>((budget - elapsed - 0.001) * 1000.0));
            while (Seconds(last, SDL_GetPerformanceCounter()) < budget) {
            }
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        // A stall (a debugger, a dragged window) must not hand the game one huge step.
        dt = static_cast<float>(std::min(Seconds(last, now), 0.25));
        // Moves to the real time even when dt was capped, so time lost in a stall is dropped and
        // not caught up later.
        last = now;
    }
    Shutdown();
    return 0;
}

// With `frames` at 3, two plain frames run and the third is captured. If a quit event arrives
// during that last frame, nothing is drawn and the result is false.
bool SdlHost::RunAndCapture(int frames, const std::string& path, float dt) {
    if (!ok()) return false;
    frames = std::max(frames, 1);
    bool running = true;
    for (int i = 0; i < frames - 1 && running; ++i) running = Frame(dt);
    // Asked for before the last frame because Render takes the picture; the flag is cleared so
    // that an earlier capture cannot pass for this one.
    RequestScreenshot(path);
    screenshotWritten_ = false;
    if (running)
        Frame(dt);
    else {
        // The run ended early, so the picture is drawn without stepping the engine again.
        UpdateScreen();
        Render();
    }
    Shutdown();
    return screenshotWritten_;
}

// The flag is set before any hook runs, so a nested call returns at once. Pausing does nothing
// here if the host is already paused.
void SdlHost::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    SetPaused(true);
    engine_.Shutdown();
}

}  // namespace engine
