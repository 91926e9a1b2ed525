/*
 * Sets up an engine context, drives its frames and tears it down. Live engines sit in one shared
 * list whose last entry is mirrored in an atomic pointer, and the static lookups and context-state
 * functions go through that pointer. Step makes its engine current, advances the clock, then runs
 * scene work, queued tasks, hooks and behaviour passes in a fixed order, with destruction near the
 * end. Shutdown needs to run between frames, so a request made inside one is remembered until Step
 * finishes.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <random>
#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/EngineGuarded.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/PreferenceStore.h"

namespace engine {

namespace {

// Live contexts, oldest first; the last is current. Changed only on the main thread; the current
// pointer is atomic because MainThread::Post reads it from other threads.
std::vector<Engine*>& Contexts() {
    static std::vector<Engine*> contexts;
    return contexts;
}
std::atomic<Engine*> g_current{nullptr};
// Starts at 1 because Scope uses 0 for "nothing to restore".
std::atomic<std::uint32_t> g_nextContext{1};

void UpdateCurrent() {
    g_current.store(Contexts().empty() ? nullptr : Contexts().back());
}

}  // namespace

Engine::Engine(EngineSettings settings)
    : settings_(std::move(settings)),
      contextId_(g_nextContext.fetch_add(1)),
      mainThread_(std::make_shared<MainThreadQueue>()) {
    application_.persistentDataPath = ResolveDataDir(settings_);
    application_.assetsPath = ResolveAssetsDir(settings_);
    // The first variable that is set and not empty wins: with LC_ALL empty, LC_MESSAGES unset and
    // LANG=de_DE.UTF-8, the language comes from LANG.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (value && *value) {
            application_.systemLanguage = Application::LanguageFromLocale(value);
            break;
        }
    }
    random_.Seed(settings_.randomSeed ? *settings_.randomSeed : std::random_device{}());
    preferences_ = std::make_unique<PreferenceStore>(
        (std::filesystem::path(application_.persistentDataPath) / "preferences.json").string());
    // Registered before the scenes are made, so anything their construction looks up through
    // Current() finds this engine.
    Contexts().push_back(this);
    UpdateCurrent();
    keepAlive_.reset(new Scene("KeepAlive"));
    scenes_.push_back(std::unique_ptr<Scene>(new Scene("Untitled")));
    activeScene_ = scenes_.back().get();
}

Engine::~Engine() {
    Shutdown();
    routines_.Clear();
    invokes_.clear();
    FreeGraveyard();
    keepAlive_.reset();
    // A state's destructor may reach other states or the facades, so it runs with this context
    // current, and the newest goes first because it may depend on older ones.
    MakeCurrent();
    ClearStates();
    std::erase(Contexts(), this);
    UpdateCurrent();
}

Engine& Engine::Current() {
    Engine* e = g_current.load();
    if (!e) throw std::logic_error("no engine context: create an engine::Engine (or a TestHost) first");
    return *e;
}

Engine* Engine::CurrentOrNull() {
    return g_current.load();
}

Engine* Engine::FindContext(std::uint32_t contextId) {
    Engine* current = g_current.load();
    if (current && current->contextId_ == contextId) return current;
    for (Engine* e : Contexts())
        if (e->contextId_ == contextId) return e;
    return nullptr;
}

void* Engine::FindState(const void* key) const {
    for (const StateSlot& s : states_)
        if (s.key == key) return s.value;
    return nullptr;
}

void* Engine::AddState(const void* key, std::unique_ptr<detail::ContextSlotBase> slot, void* value) {
    states_.push_back({key, value, std::move(slot)});
    return value;
}

void Engine::ClearStates() {
    Scope scope(*this);
    while (!states_.empty()) {
        // The slot leaves the list before it is destroyed, so its destructor can look up or add
        // states without meeting itself; anything it adds is picked up by the loop.
        std::unique_ptr<detail::ContextSlotBase> slot = std::move(states_.back().slot);
        states_.pop_back();
        slot.reset();
    }
}

// Keys already present here win: if this context holds B and `from` holds A, B and C, then A and C
// move over and B stays in `from`.
void Engine::AdoptStates(Engine& from) {
    if (&from == this) return;
    std::vector<StateSlot> kept;
    for (StateSlot& s : from.states_) {
        if (FindState(s.key) == nullptr) {
            states_.push_back(std::move(s));
        } else {
            kept.push_back(std::move(s));
        }
    }
    from.states_ = std::move(kept);
}

bool HasContext() {
    return g_current.load() != nullptr;
}

namespace detail {
void* FindContextState(const void* key) {
    return Engine::Current().FindState(key);
}
void* AddContextState(const void* key, std::unique_ptr<ContextSlotBase> slot, void* value) {
    return Engine::Current().AddState(key, std::move(slot), value);
}
}  // namespace detail

// Moves this engine to the end of the list: [A, B, C] becomes [B, C, A], and C takes over if A is
// then destroyed.
void Engine::MakeCurrent() {
    std::erase(Contexts(), this);
    Contexts().push_back(this);
    UpdateCurrent();
}

Engine::Scope::Scope(Engine& context) {
    Engine* current = g_current.load();
    if (current == &context) return;
    // Kept as an id, not a pointer, because the previous engine may be destroyed before the scope
    // ends; the destructor then finds nothing and changes nothing.
    previous_ = current != nullptr ? current->contextId_ : 0;
    context.MakeCurrent();
}

Engine::Scope::~Scope() {
    if (previous_ == 0) return;
    if (Engine* previous = FindContext(previous_)) previous->MakeCurrent();
}

// --- frame loop ---------------------------------------------------------

void Engine::Step(float unscaledDelta) {
    if (shutDown_) return;
    if (inFrame_) {
        Log::Error("Engine::Step called from inside a frame; ignored");
        return;
    }
    Scope scope(*this);
    inFrame_ = true;
    // A NaN also fails this comparison and becomes 0. With a delta of 0.02 and a timeScale of 0.5,
    // time advances by 0.01 while unscaledTime and realtime advance by 0.02.
    const float dt = unscaledDelta > 0.0f ? unscaledDelta : 0.0f;
    time_.frameCount++;
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.unscaledTime += dt;
    time_.realtime += dt;
    time_.time += time_.deltaTime;

    ProcessSceneOps();
    mainThread_->RunPending();
    RunHooks(FramePhase::Input);
    StartPass();
    UpdatePass(false);
    InvokePass();
    routines_.RunPass(time_.frameCount, time_.time, time_.unscaledTime);
    RunHooks(FramePhase::Update);
    UpdatePass(true);
    RunHooks(FramePhase::LateUpdate);
    RunHooks(FramePhase::Render);
    routines_.RunEndOfFramePass();
    FlushDestroys();
    routines_.Collect();
    FreeGraveyard();
    CompactBehaviours();
    // Cleared first, because Shutdown would otherwise just record another request.
    inFrame_ = false;
    if (shutdownRequested_) Shutdown();
}

int Engine::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    int id = nextHookId_++;
    hooks_.push_back({id, phase, std::move(hook)});
    return id;
}

void Engine::RemoveFrameHook(int id) {
    std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void Engine::RunHooks(FramePhase phase) {
    // Ids are copied first because a hook may add or remove hooks: an added one waits for the next
    // run of its phase, a removed one is skipped by the lookup below.
    std::vector<int> ids;
    for (const Hook& h : hooks_)
        if (h.phase == phase) ids.push_back(h.id);
    for (int id : ids) {
        auto it = std::find_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; });
        if (it == hooks_.end()) continue;
        // Copied so the callable survives if the hook removes itself or the vector reallocates
        // while it runs.
        auto fn = it->fn;
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in a frame hook: ") + e.what());
        }
    }
}

void Engine::Shutdown() {
    if (shutDown_) return;
    Scope scope(*this);
    if (inFrame_) {
        // Tearing down frees objects; a hook of this very frame may still be running.
        shutdownRequested_ = true;
        return;
    }
    ForEachAwakeActiveBehaviour(
        [](Behaviour* b) { detail::Guarded("OnApplicationQuit", b, [b] { b->OnApplicationQuit(); }); });
    // Set after the quit callbacks and before teardown, so from here on Step and a nested Shutdown
    // return at once.
    shutDown_ = true;
    sceneOps_.clear();
    FlushDestroys();
    while (!scenes_.empty()) TearDownScene(scenes_.front().get());
    if (keepAlive_) {
        // Teardown hooks may create new roots, so this repeats until none are left; the inner copy
        // is needed because TearDown takes objects out of roots_.
        while (!keepAlive_->roots_.empty()) {
            std::vector<GameObject*> roots;
            for (const auto& r : keepAlive_->roots_) roots.push_back(r.get());
            for (GameObject* r : roots) TearDown(r);
        }
    }
    FlushDestroys();
    routines_.Collect();
    FreeGraveyard();
    // Saved last so that changes made by the teardown hooks are included.
    if (!preferences_->Save()) Log::Error("Engine: the preferences were not saved at shutdown");
}

std::string Engine::ResolveDataDir(const EngineSettings& settings) {
    if (!settings.dataDir.empty()) return settings.dataDir;
    const std::string& product =
        settings.productFolder.empty() ? std::string("engine-app") : settings.productFolder;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored and HOME is tried next: HOME=/home/u gives
    // /home/u/.local/share/engine-app with the default product name.
    if (xdg && *xdg == '/') return (std::filesystem::path(xdg) / product).string();
    const char* home = std::getenv("HOME");
    if (home && *home) return (std::filesystem::path(home) / ".local" / "share" / product).string();
    return product + "-data";
}

std::string Engine::ResolveAssetsDir(const EngineSettings& settings) {
    if (!settings.assetsDir.empty()) return settings.assetsDir;
    const char* env = settings.assetsEnvVar.empty() ? nullptr : std::getenv(settings.assetsEnvVar.c_str());
    if (env && *env) return env;
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        fs::path dir = exe.parent_path();
        // Tries at most five folders, starting with the executable's own. For /opt/app/bin/game
        // these are /opt/app/bin, /opt/app, /opt and /, where the search stops because the root is
        // its own parent.
        for (int up = 0; up < 5 && !dir.empty(); ++up, dir = dir.parent_path()) {
            if (fs::is_directory(dir / "assets", ec)) return (dir / "assets").string();
            if (dir == dir.parent_path()) break;
        }
    }
    fs::path cwd = fs::current_path(ec);
    if (!ec && fs::is_directory(cwd / "assets", ec)) return (cwd / "assets").string();
    return "assets";
}

}  // namespace engine
