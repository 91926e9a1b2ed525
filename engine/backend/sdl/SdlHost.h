#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/backend/sdl/DrawListRenderer.h"
#include "engine/backend/sdl/InputEvent.h"
#include "engine/backend/sdl/SdlInput.h"
#include "engine/ui/DrawList.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class DrawListRenderer;
class Engine;
class Font;
class TtfFaces;

/// What the window starts with.
struct SdlHostSettings {
    std::string title = "Glyphor";
    /// Window size in screen coordinates (portrait by default); the window is resizable.
    int windowWidth = 540;
    int windowHeight = 960;
    /// The shape of the screen the game sees: the largest rect of this aspect that fits the window,
    /// centred, the rest letterboxed. Canvases scale themselves to it.
    float referenceWidth = 540.0f;
    float referenceHeight = 960.0f;
    bool vsync = true;
    bool audio = true;
    /// Colour of the letterbox bars (0..1).
    float barColor[3] = {0.02f, 0.02f, 0.04f};
};

/// Runs an engine context in a window: events to pointer and key input, window state to pause
/// and focus, the frame's draw list to the screen, frames paced to the target rate.
class SdlHost {
public:
    /// Adds to the frame's drawing after the canvases (the list is cleared first), in screen pixels.
    using DrawCallback = std::function<void(DrawList&)>;
    /// Sees each input event just before the host hands it to the event system; it must not hand it on.
    using InputCallback = std::function<void(const InputEvent&)>;

    /// Opens the window for `engine`, which must outlive the host; installs the SDL_mixer device
    /// (when asked and available) into the engine's context.
    SdlHost(Engine& engine, SdlHostSettings settings = {});
    ~SdlHost();
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    /// False when the window or renderer could not be made (the reason was logged).
    bool ok() const { return renderer_ != nullptr; }

    void SetDraw(DrawCallback draw) { draw_ = std::move(draw); }
    void SetInput(InputCallback input) { input_ = std::move(input); }

    /// One frame of `dt` seconds: events, engine step, drawing, present. False once the run should end.
    bool Frame(float dt);
    /// Frames at the measured real time, paced to the target rate, until quit; then Shutdown.
    int Run();
    /// Runs `frames` frames of `dt` and writes the last one to a PNG file; then Shutdown.
    bool RunAndCapture(int frames, const std::string& path, float dt = 1.0f / 60.0f);
    /// Writes what the current frame shows when it is presented.
    void RequestScreenshot(std::string path) { screenshotPath_ = std::move(path); }
    /// Pause hooks (so saves are written), then quit hooks and teardown. Idempotent.
    void Shutdown();

    /// Shows the on-screen keyboard / accepts typed text while an input field has focus.
    void SetTextInput(bool active);
    void SetOverlay(bool visible) { overlay_ = visible; }
    bool overlay() const { return overlay_; }

    /// The default face as a font asset, measured like it is drawn.
    const std::shared_ptr<const Font>& defaultFont() const { return defaultFont_; }
    std::shared_ptr<TtfFaces> faces() const { return faces_; }
    DrawListRenderer& renderer() { return *drawer_; }
    /// Geometry calls of the last frame, overlay excluded.
    int drawCalls() const { return drawCalls_; }
    /// Seconds the last frame took before pacing.
    double frameSeconds() const { return frameSeconds_; }
    bool screenshotWritten() const { return screenshotWritten_; }

private:
    void UpdateScreen();
    void PumpEvents();
    void Forward(const InputEvent& event);
    void FollowFocus();
    void SetPaused(bool paused);
    void Render();
    void DrawOverlay();
    [[nodiscard]] bool WriteScreenshot(const std::string& path);

    Engine& engine_;
    SdlHostSettings settings_;
    bool sdlStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
    std::shared_ptr<TtfFaces> faces_;
    std::unique_ptr<DrawListRenderer> drawer_;
    std::shared_ptr<const Font> defaultFont_;
    SdlInput translator_;
    DrawCallback draw_;
    InputCallback input_;
    DrawList list_;
    DrawList overlayList_;
    bool overlay_ = false;
    bool quit_ = false;
    bool shutDown_ = false;
    bool paused_ = false;
    int drawCalls_ = 0;
    double frameSeconds_ = 0.0;
    double smoothedMs_ = 0.0;
    std::uint64_t lastFrameStart_ = 0;
    double smoothedInterval_ = 0.0;
    std::string screenshotPath_;
    bool screenshotWritten_ = false;
    CanvasView view_;
    float pixelRatioX_ = 1.0f;
    float pixelRatioY_ = 1.0f;
    float mouseX_ = 0.0f;
    float mouseY_ = 0.0f;
    bool textInput_ = false;
};

}  // namespace engine
