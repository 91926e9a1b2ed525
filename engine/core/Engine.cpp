#include "engine/core/Engine.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <random>
#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// Live contexts, oldest first; the last is current. Changed only on the main thread; the current
// pointer is atomic because MainThread::Post reads it from other threads.
std::vector<Engine*>& Contexts() {
    static std::vector<Engine*> contexts;
    return contexts;
}
std::atomic<Engine*> g_current{nullptr};
std::atomic<std::uint32_t> g_nextContext{1};

void UpdateCurrent() {
    g_current.store(Contexts().empty() ? nullptr : Contexts().back());
}

template <class Fn>
void Guarded(const char* what, const Behaviour* b, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in ") + what + " of \"" + b->name() + "\": " + e.what());
    } catch (...) {
        Log::Error(std::string("Exception in ") + what + " of \"" + b->name() + "\"");
    }
}

}  // namespace

namespace detail {
bool IsLive(ObjectId id) {
    Engine* e = Engine::FindContext(id.context);
    return e && e->IsLive(id);
}
std::vector<GameObject*> AllRoots() {
    return Engine::Current().AllRoots();
}
}  // namespace detail

Engine::Engine(EngineSettings settings)
    : settings_(std::move(settings)),
      contextId_(g_nextContext.fetch_add(1)),
      mainThread_(std::make_shared<MainThreadQueue>()) {
    application_.persistentDataPath = ResolveDataDir(settings_);
    application_.assetsPath = ResolveAssetsDir(settings_);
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
        std::unique_ptr<detail::ContextSlotBase> slot = std::move(states_.back().slot);
        states_.pop_back();
        slot.reset();
    }
}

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

void Engine::MakeCurrent() {
    std::erase(Contexts(), this);
    Contexts().push_back(this);
    UpdateCurrent();
}

Engine::Scope::Scope(Engine& context) {
    Engine* current = g_current.load();
    if (current == &context) return;
    previous_ = current != nullptr ? current->contextId_ : 0;
    context.MakeCurrent();
}

Engine::Scope::~Scope() {
    if (previous_ == 0) return;
    if (Engine* previous = FindContext(previous_)) previous->MakeCurrent();
}

// --- object slots -------------------------------------------------------

ObjectId Engine::Register(Object* object) {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[index].object = object;
    return {contextId_, index, slots_[index].generation};
}

void Engine::Unregister(Object* object) {
    if (!object->registered_) return;
    object->registered_ = false;
    const ObjectId id = object->id_;
    if (id.context != contextId_ || id.index >= slots_.size()) return;
    Slot& slot = slots_[id.index];
    if (slot.generation != id.generation) return;
    slot.object = nullptr;
    slot.generation = slot.generation == UINT32_MAX ? 1 : slot.generation + 1;
    freeSlots_.push_back(id.index);
}

bool Engine::IsLive(ObjectId id) const {
    return id.context == contextId_ && id.index < slots_.size() &&
           slots_[id.index].generation == id.generation && slots_[id.index].object != nullptr;
}

// --- components and activation -----------------------------------------

void Engine::OnComponentAdded(EngineKey, GameObject* go, Component* component) {
    (void)go;
    auto* b = dynamic_cast<Behaviour*>(component);
    if (!b) return;
    b->listIndex_ = behaviours_.size();
    behaviours_.push_back(b);
    if (buildDepth_ > 0) {
        b->deferred_ = true;
        builtBehaviours_.emplace_back(b);
        return;
    }
    RefreshBehaviour({}, b);
}

void Engine::Retire(EngineKey, std::unique_ptr<Component> component) {
    Unregister(component.get());
    deadComponents_.push_back(std::move(component));
}

void Engine::ForgetBehaviour(EngineKey, Behaviour* behaviour) {
    if (behaviour->listIndex_ < behaviours_.size() && behaviours_[behaviour->listIndex_] == behaviour) {
        behaviours_[behaviour->listIndex_] = nullptr;
        behavioursDirty_ = true;
    }
    behaviour->listIndex_ = static_cast<std::size_t>(-1);
}

void Engine::RefreshActivation(EngineKey, GameObject* root) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    std::vector<Ref<Behaviour>> list;
    for (GameObject* go : subtree)
        for (const auto& c : go->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) list.emplace_back(b);
    for (const auto& ref : list)
        if (Behaviour* b = ref.Get()) RefreshBehaviour({}, b);
}

void Engine::RefreshBehaviour(EngineKey, Behaviour* b) {
    if (!b || b->deferred_ || b->destroying_ || !b->gameObject_ || b->gameObject_->destroying_) return;
    bool active = b->gameObject_->activeInHierarchy();
    if (!b->awoken_) {
        if (!active) return;
        b->awoken_ = true;
        Guarded("Awake", b, [b] { b->Awake(); });
        if (!b->IsAlive() || b->destroying_ || b->gameObject_->destroying_) return;
        active = b->gameObject_->activeInHierarchy();
    }
    const bool want = active && b->enabled_;
    if (want != b->enableNotified_) {
        b->enableNotified_ = want;
        if (want)
            Guarded("OnEnable", b, [b] { b->OnEnable(); });
        else
            Guarded("OnDisable", b, [b] { b->OnDisable(); });
    }
    if (b->IsAlive() && !b->gameObject_->activeInHierarchy()) routines_.StopOwnedBy(b->objectId(), true);
}

void Engine::BeginBuild(EngineKey) {
    ++buildDepth_;
}

void Engine::EndBuild(EngineKey) {
    if (--buildDepth_ > 0) return;
    auto list = std::move(builtBehaviours_);
    builtBehaviours_.clear();
    for (const auto& ref : list)
        if (Behaviour* b = ref.Get()) b->deferred_ = false;
    for (const auto& ref : list)
        if (Behaviour* b = ref.Get()) RefreshBehaviour({}, b);
}

Scene* Engine::CreationScene(EngineKey) {
    if (!buildScenes_.empty()) return buildScenes_.back();
    if (activeScene_) return activeScene_;
    if (scenes_.empty()) scenes_.push_back(std::unique_ptr<Scene>(new Scene("Untitled")));
    activeScene_ = scenes_.back().get();
    return activeScene_;
}

std::vector<GameObject*> Engine::AllRoots() const {
    std::vector<GameObject*> out;
    for (const auto& scene : scenes_)
        for (const auto& root : scene->roots_) out.push_back(root.get());
    if (keepAlive_)
        for (const auto& root : keepAlive_->roots_) out.push_back(root.get());
    return out;
}

void Engine::CollectSubtree(GameObject* go, std::vector<GameObject*>& out) const {
    out.push_back(go);
    for (const auto& child : go->children_) CollectSubtree(child.get(), out);
}

void Engine::ForEachAwakeActiveBehaviour(const std::function<void(Behaviour*)>& fn) {
    std::vector<Ref<Behaviour>> list;
    for (Behaviour* b : behaviours_)
        if (b && b->awoken_ && !b->destroying_ && b->gameObject_->activeInHierarchy()) list.emplace_back(b);
    for (const auto& ref : list)
        if (Behaviour* b = ref.Get()) fn(b);
}

void Engine::CompactBehaviours() {
    if (!behavioursDirty_) return;
    behavioursDirty_ = false;
    std::size_t out = 0;
    for (Behaviour* b : behaviours_) {
        if (!b) continue;
        b->listIndex_ = out;
        behaviours_[out++] = b;
    }
    behaviours_.resize(out);
}

// --- destruction --------------------------------------------------------

void Engine::QueueDestroy(EngineKey, Object* object) {
    if (!object || !object->IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->destroyQueued_) return;
        go->destroyQueued_ = true;
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("Destroying a transform is not allowed; destroy its game object instead");
            return;
        }
        if (c->destroyQueued_) return;
        c->destroyQueued_ = true;
    }
    pendingDestroy_.emplace_back(object);
}

void Engine::FlushDestroys() {
    while (!pendingDestroy_.empty()) {
        auto list = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (const auto& ref : list) {
            Object* o = ref.Get();
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o))
                TearDown(go);
            else if (auto* c = dynamic_cast<Component*>(o))
                TearDownComponent(c);
        }
    }
}

std::unique_ptr<GameObject> Engine::DetachFromOwner(EngineKey, GameObject* go) {
    std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (go->parent_)
        list = &go->parent_->children_;
    else if (go->scene_)
        list = &go->scene_->roots_;
    std::unique_ptr<GameObject> owned;
    if (list) {
        auto it = std::find_if(list->begin(), list->end(), [go](const auto& p) { return p.get() == go; });
        if (it != list->end()) {
            owned = std::move(*it);
            list->erase(it);
        }
    }
    go->parent_ = nullptr;
    go->scene_ = nullptr;
    return owned;
}

void Engine::TearDown(GameObject* go) {
    if (!go->IsAlive() || go->destroying_) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree);
    for (GameObject* g : subtree) g->destroying_ = true;
    std::vector<Behaviour*> list;
    for (GameObject* g : subtree)
        for (const auto& c : g->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) list.push_back(b);
    for (Behaviour* b : list) {
        if (!b->enableNotified_) continue;
        b->enableNotified_ = false;
        Guarded("OnDisable", b, [b] { b->OnDisable(); });
    }
    for (Behaviour* b : list)
        if (b->awoken_) Guarded("OnDestroy", b, [b] { b->OnDestroy(); });
    for (Behaviour* b : list) {
        routines_.StopOwnedBy(b->objectId(), false);
        CancelInvokes({}, b, nullptr);
        ForgetBehaviour({}, b);
    }
    for (GameObject* g : subtree) {
        for (const auto& c : g->components_) {
            routines_.StopOwnedBy(c->objectId(), false);
            Unregister(c.get());
        }
        routines_.StopOwnedBy(g->objectId(), false);
        Unregister(g);
    }
    if (auto owned = DetachFromOwner({}, go)) deadObjects_.push_back(std::move(owned));
}

void Engine::TearDownComponent(Component* component) {
    if (!component->IsAlive() || component->destroying_) return;
    component->destroying_ = true;
    if (auto* b = dynamic_cast<Behaviour*>(component)) {
        if (b->enableNotified_) {
            b->enableNotified_ = false;
            Guarded("OnDisable", b, [b] { b->OnDisable(); });
        }
        if (b->awoken_) Guarded("OnDestroy", b, [b] { b->OnDestroy(); });
        CancelInvokes({}, b, nullptr);
        ForgetBehaviour({}, b);
    }
    routines_.StopOwnedBy(component->objectId(), false);
    Unregister(component);
    GameObject* go = component->gameObject_;
    auto& list = go->components_;
    auto it =
        std::find_if(list.begin(), list.end(), [component](const auto& p) { return p.get() == component; });
    if (it != list.end()) {
        deadComponents_.push_back(std::move(*it));
        list.erase(it);
    }
}

void Engine::TearDownScene(Scene* scene) {
    scene->loaded_ = false;
    while (!scene->roots_.empty()) {
        std::vector<GameObject*> roots;
        for (const auto& r : scene->roots_) roots.push_back(r.get());
        for (GameObject* r : roots) TearDown(r);
    }
    if (activeScene_ == scene) activeScene_ = nullptr;
    auto it =
        std::find_if(scenes_.begin(), scenes_.end(), [scene](const auto& p) { return p.get() == scene; });
    if (it != scenes_.end()) {
        deadScenes_.push_back(std::move(*it));
        scenes_.erase(it);
    }
    if (!activeScene_ && !scenes_.empty()) activeScene_ = scenes_.back().get();
}

void Engine::FreeGraveyard() {
    while (!deadObjects_.empty() || !deadComponents_.empty() || !deadScenes_.empty()) {
        auto objects = std::move(deadObjects_);
        auto components = std::move(deadComponents_);
        auto scenes = std::move(deadScenes_);
        deadObjects_.clear();
        deadComponents_.clear();
        deadScenes_.clear();
    }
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
    inFrame_ = false;
    if (shutdownRequested_) Shutdown();
}

void Engine::StartPass() {
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (!b || b->started_ || !b->enableNotified_) continue;
        b->started_ = true;
        Guarded("Start", b, [b] { b->Start(); });
    }
}

void Engine::UpdatePass(bool late) {
    const std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n && i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (!b || !b->started_ || !b->enableNotified_) continue;
        if (late)
            Guarded("LateUpdate", b, [b] { b->LateUpdate(); });
        else
            Guarded("Update", b, [b] { b->Update(); });
    }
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
    std::vector<int> ids;
    for (const Hook& h : hooks_)
        if (h.phase == phase) ids.push_back(h.id);
    for (int id : ids) {
        auto it = std::find_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; });
        if (it == hooks_.end()) continue;
        auto fn = it->fn;
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in a frame hook: ") + e.what());
        }
    }
}

void Engine::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    Scope scope(*this);
    ForEachAwakeActiveBehaviour([paused](Behaviour* b) {
        Guarded("OnApplicationPause", b, [b, paused] { b->OnApplicationPause(paused); });
    });
}

void Engine::SetFocused(bool focused) {
    if (focused_ == focused) return;
    focused_ = focused;
    Scope scope(*this);
    ForEachAwakeActiveBehaviour([focused](Behaviour* b) {
        Guarded("OnApplicationFocus", b, [b, focused] { b->OnApplicationFocus(focused); });
    });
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
        [](Behaviour* b) { Guarded("OnApplicationQuit", b, [b] { b->OnApplicationQuit(); }); });
    shutDown_ = true;
    sceneOps_.clear();
    FlushDestroys();
    while (!scenes_.empty()) TearDownScene(scenes_.front().get());
    if (keepAlive_) {
        while (!keepAlive_->roots_.empty()) {
            std::vector<GameObject*> roots;
            for (const auto& r : keepAlive_->roots_) roots.push_back(r.get());
            for (GameObject* r : roots) TearDown(r);
        }
    }
    FlushDestroys();
    routines_.Collect();
    FreeGraveyard();
    if (!preferences_->Save()) Log::Error("Engine: the preferences were not saved at shutdown");
}

std::string Engine::ResolveDataDir(const EngineSettings& settings) {
    if (!settings.dataDir.empty()) return settings.dataDir;
    const std::string& product =
        settings.productFolder.empty() ? std::string("engine-app") : settings.productFolder;
    const char* xdg = std::getenv("XDG_DATA_HOME");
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
        for (int up = 0; up < 5 && !dir.empty(); ++up, dir = dir.parent_path()) {
            if (fs::is_directory(dir / "assets", ec)) return (dir / "assets").string();
            if (dir == dir.parent_path()) break;
        }
    }
    fs::path cwd = fs::current_path(ec);
    if (!ec && fs::is_directory(cwd / "assets", ec)) return (cwd / "assets").string();
    return "assets";
}

// --- scenes -------------------------------------------------------------

void Engine::RegisterScene(std::string name, SceneBuilder builder) {
    sceneBuilders_[std::move(name)] = std::move(builder);
}

bool Engine::IsSceneRegistered(std::string_view name) const {
    return sceneBuilders_.find(name) != sceneBuilders_.end();
}

Scene* Engine::LoadScene(std::string_view name, LoadSceneMode mode) {
    auto it = sceneBuilders_.find(name);
    if (it == sceneBuilders_.end()) {
        Log::Error("Scene '" + std::string(name) + "' is not registered");
        return nullptr;
    }
    SceneBuilder builder = it->second;
    if (mode == LoadSceneMode::Single) {
        while (!scenes_.empty()) TearDownScene(scenes_.front().get());
        activeScene_ = nullptr;
    }
    scenes_.push_back(std::unique_ptr<Scene>(new Scene(std::string(name))));
    Scene* scene = scenes_.back().get();
    if (mode == LoadSceneMode::Single || !activeScene_) activeScene_ = scene;
    buildScenes_.push_back(scene);
    BeginBuild({});
    try {
        if (builder) builder(*scene);
    } catch (const std::exception& e) {
        Log::Error("Exception while building scene '" + std::string(name) + "': " + e.what());
    }
    EndBuild({});
    buildScenes_.pop_back();
    return scene->isLoaded() ? scene : nullptr;
}

AsyncOperation Engine::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    SceneOp op{true, std::string(name), mode, AsyncOperation()};
    sceneOps_.push_back(op);
    return op.op;
}

bool Engine::UnloadScene(std::string_view name) {
    Scene* scene = GetSceneByName(name);
    if (!scene) {
        Log::Warning("Cannot unload scene '" + std::string(name) + "': it is not loaded");
        return false;
    }
    TearDownScene(scene);
    return true;
}

AsyncOperation Engine::UnloadSceneAsync(std::string_view name) {
    SceneOp op{false, std::string(name), LoadSceneMode::Additive, AsyncOperation()};
    sceneOps_.push_back(op);
    return op.op;
}

void Engine::ProcessSceneOps() {
    auto ops = std::move(sceneOps_);
    sceneOps_.clear();
    for (auto& op : ops) {
        bool ok = op.load ? LoadScene(op.name, op.mode) != nullptr : UnloadScene(op.name);
        op.op.Complete(!ok);
    }
}

bool Engine::SetActiveScene(Scene* scene) {
    for (const auto& s : scenes_)
        if (s.get() == scene) {
            activeScene_ = scene;
            return true;
        }
    return false;
}

Scene* Engine::GetSceneByName(std::string_view name) const {
    for (const auto& s : scenes_)
        if (s->name() == name && s->isLoaded()) return s.get();
    return nullptr;
}

Scene* Engine::GetSceneAt(int index) const {
    if (index < 0 || index >= static_cast<int>(scenes_.size())) return nullptr;
    return scenes_[static_cast<std::size_t>(index)].get();
}

void Engine::KeepAlive(GameObject* object) {
    if (!IsAlive(object)) return;
    GameObject* root = object;
    while (root->parent_) root = root->parent_;
    if (root->scene_ == keepAlive_.get()) return;
    auto owned = DetachFromOwner({}, root);
    if (!owned) return;
    root->scene_ = keepAlive_.get();
    keepAlive_->roots_.push_back(std::move(owned));
}

// --- prefabs ------------------------------------------------------------

void Engine::RegisterPrefab(std::string name, std::function<void(GameObject&)> build) {
    prefabs_[std::move(name)] = std::move(build);
}

Prefab Engine::GetPrefab(std::string_view name) const {
    auto it = prefabs_.find(name);
    if (it == prefabs_.end()) return {};
    return Prefab{it->first, it->second};
}

// --- delayed named calls ------------------------------------------------

void Engine::AddInvoke(EngineKey, Behaviour* owner, std::string name, float seconds,
                       std::function<void()> call) {
    invokes_.push_back(
        {owner->objectId(), std::move(name), time_.time + std::max(0.0f, seconds), std::move(call), false});
}

void Engine::CancelInvokes(EngineKey, const Behaviour* owner, const std::string_view* name) {
    for (auto& inv : invokes_)
        if (inv.owner == owner->objectId() && (!name || inv.name == *name)) inv.cancelled = true;
}

bool Engine::HasInvokes(EngineKey, const Behaviour* owner, const std::string_view* name) const {
    for (const auto& inv : invokes_)
        if (!inv.cancelled && inv.owner == owner->objectId() && (!name || inv.name == *name)) return true;
    return false;
}

void Engine::InvokePass() {
    const std::size_t n = invokes_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Invocation& inv = invokes_[i];
        if (inv.cancelled) continue;
        if (!IsLive(inv.owner)) {
            inv.cancelled = true;
            continue;
        }
        if (time_.time < inv.due) continue;
        inv.cancelled = true;
        auto call = std::move(invokes_[i].call);
        const std::string name = invokes_[i].name;
        try {
            call();
        } catch (const std::exception& e) {
            Log::Error("Exception in invoked call '" + name + "': " + e.what());
        }
    }
    std::erase_if(invokes_, [](const Invocation& inv) { return inv.cancelled; });
}

}  // namespace engine
