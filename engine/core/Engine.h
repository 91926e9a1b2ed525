#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Clock.h"
#include "engine/core/ContextState.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Object;
struct Prefab;
class MainThreadQueue;
class PreferenceStore;
class Transform;

/// Points of the frame where a backend or toolkit can run its own work.
enum class FramePhase {
    Input,       ///< before Start and Update: pointer and key events
    Update,      ///< after the behaviours' Update, invokes and routines
    LateUpdate,  ///< after LateUpdate: layout, tweens that follow moved objects
    Render,      ///< after LateUpdate hooks, before end-of-frame routines: drawing
};

void Destroy(Object* object);
GameObject* Instantiate(const Prefab& prefab, Transform* parent);

/// The key to the engine's calls meant for its own classes: only they can make one, so those
/// calls stay out of everyone else's reach.
class EngineKey {
    EngineKey() = default;
    friend class Engine;
    friend class GameObject;
    friend class Behaviour;
    friend class Transform;
    friend void Destroy(Object* object);
    friend GameObject* Instantiate(const Prefab& prefab, Transform* parent);
};

/// What a new engine context starts from.
struct EngineSettings {
    /// The program's arguments, passed through for whoever reads switches; the engine reads none.
    std::vector<std::string> args;
    /// Persistent data folder; empty means $XDG_DATA_HOME/<productFolder>, else
    /// ~/.local/share/<productFolder>.
    std::string dataDir;
    /// Shipped assets folder; empty means the folder in the environment variable `assetsEnvVar`
    /// (when named and set), else assets/ near the executable or the cwd.
    std::string assetsDir;
    /// The product's folder name under the user's data folder.
    std::string productFolder = "engine-app";
    /// The environment variable that may name the assets folder; empty: none is read.
    std::string assetsEnvVar;
    /// Seed of the random source; empty means one from the system.
    std::optional<std::uint32_t> randomSeed;
};

/// One engine context: every object, scene, routine, clock and fact of a run. The engine's facades
/// (Time, SceneManager, Screen, Application, ...) read the current context: the most recently
/// constructed (or made current) one still alive. Objects belong to the context they were made in.
/// Each test makes its own (usually through TestHost). Main thread only, except MainThread::Post.
class Engine {
public:
    explicit Engine(EngineSettings settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The current context; throws std::logic_error when there is none.
    static Engine& Current();
    static Engine* CurrentOrNull();
    /// The live context with that id, or null.
    static Engine* FindContext(std::uint32_t contextId);
    /// Makes this context current (for runs that keep two contexts, such as two simulated devices).
    void MakeCurrent();
    /// Makes a context current for a scope, then the one before again if it still lives. A frame
    /// runs inside one, so a context's behaviours and queued tasks always see their own state.
    class Scope {
    public:
        explicit Scope(Engine& context);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::uint32_t previous_ = 0;
    };

    /// Runs one frame of unscaledDelta real seconds (negative is taken as 0).
    void Step(float unscaledDelta);

    /// Sends OnApplicationPause to every awake behaviour on an active object (only on a change).
    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    /// Sends OnApplicationFocus the same way.
    void SetFocused(bool focused);
    bool focused() const { return focused_; }
    /// OnApplicationQuit to every awake behaviour, then every scene torn down, then the preferences
    /// saved. Idempotent; called inside a frame, it happens when the frame ends.
    void Shutdown();
    bool isShutDown() const { return shutDown_; }
    /// Set by Application::Quit; the backend's loop ends the run when it sees it.
    bool quitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }

    /// Runs `hook` every frame at the phase; returns an id for RemoveFrameHook.
    int AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(int id);

    const EngineSettings& settings() const { return settings_; }
    std::uint32_t contextId() const { return contextId_; }

    // --- used by the engine's own classes (those taking an EngineKey are theirs alone) ---
    struct TimeState {
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
        double time = 0.0;
        double unscaledTime = 0.0;
        double realtime = 0.0;
        float timeScale = 1.0f;
        std::uint64_t frameCount = 0;
        int targetFrameRate = -1;
    };
    TimeState& time() { return time_; }
    RoutineScheduler& routines() { return routines_; }
    const std::shared_ptr<MainThreadQueue>& mainThreadQueue() const { return mainThread_; }
    ApplicationState& application() { return application_; }
    ScreenState& screen() { return screen_; }
    RandomSource& random() { return random_; }
    ClockState& clock() { return clock_; }
    PreferenceStore& preferences() { return *preferences_; }

    /// The persistent data folder for these settings: explicit, $XDG_DATA_HOME/<productFolder>,
    /// ~/.local/share/<productFolder>.
    static std::string ResolveDataDir(const EngineSettings& settings);
    /// The assets folder: explicit, the folder in `assetsEnvVar`, else assets/ beside or above the
    /// executable, else in the cwd.
    static std::string ResolveAssetsDir(const EngineSettings& settings);

    bool IsLive(ObjectId id) const;
    /// Takes a component out of service without hooks (a plain transform replaced by a RectTransform).
    void Retire(EngineKey, std::unique_ptr<Component> component);
    void ForgetBehaviour(EngineKey, Behaviour* behaviour);
    void QueueDestroy(EngineKey, Object* object);
    void OnComponentAdded(EngineKey, GameObject* go, Component* component);
    void RefreshActivation(EngineKey, GameObject* root);
    void RefreshBehaviour(EngineKey, Behaviour* behaviour);
    Scene* CreationScene(EngineKey);
    /// Takes an object out of its parent's or scene's list; the caller re-homes it.
    std::unique_ptr<GameObject> DetachFromOwner(EngineKey, GameObject* go);
    std::vector<GameObject*> AllRoots() const;

    /// Runs a builder with Awake deferred until the outermost build ends.
    void BeginBuild(EngineKey);
    void EndBuild(EngineKey);

    // Scenes.
    void RegisterScene(std::string name, SceneBuilder builder);
    bool IsSceneRegistered(std::string_view name) const;
    Scene* LoadScene(std::string_view name, LoadSceneMode mode);
    AsyncOperation LoadSceneAsync(std::string_view name, LoadSceneMode mode);
    bool UnloadScene(std::string_view name);
    AsyncOperation UnloadSceneAsync(std::string_view name);
    Scene* activeScene() const { return activeScene_; }
    bool SetActiveScene(Scene* scene);
    Scene* GetSceneByName(std::string_view name) const;
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    Scene* GetSceneAt(int index) const;
    void KeepAlive(GameObject* object);
    Scene* keepAliveScene() const { return keepAlive_.get(); }

    // Prefabs.
    void RegisterPrefab(std::string name, std::function<void(GameObject&)> build);
    Prefab GetPrefab(std::string_view name) const;

    /// Per-context state slots behind engine::ContextState<T>().
    void* FindState(const void* key) const;
    void* AddState(const void* key, std::unique_ptr<detail::ContextSlotBase> slot, void* value);
    /// Destroys every state slot, newest first, with this context current: the next use starts
    /// afresh, as in a new process on the same engine.
    void ClearStates();
    /// Takes over the state slots of `from` that this context does not have yet: the same device's
    /// memory carried into a new engine run (a fresh scene in a test). `from` keeps none of them.
    void AdoptStates(Engine& from);

    // Delayed named calls.
    void AddInvoke(EngineKey, Behaviour* owner, std::string name, float seconds, std::function<void()> call);
    void CancelInvokes(EngineKey, const Behaviour* owner, const std::string_view* name);
    bool HasInvokes(EngineKey, const Behaviour* owner, const std::string_view* name) const;

private:
    friend class Object;
    struct Slot {
        std::uint32_t generation = 1;
        Object* object = nullptr;
    };
    struct Invocation {
        ObjectId owner;
        std::string name;
        double due = 0.0;
        std::function<void()> call;
        bool cancelled = false;
    };
    struct SceneOp {
        bool load = true;
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
        AsyncOperation op;
    };
    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };

    ObjectId Register(Object* object);
    void Unregister(Object* object);

    void RunHooks(FramePhase phase);
    void StartPass();
    void UpdatePass(bool late);
    void InvokePass();
    void FlushDestroys();
    void ProcessSceneOps();
    void FreeGraveyard();

    void TearDown(GameObject* go);
    void TearDownComponent(Component* component);
    void TearDownScene(Scene* scene);
    void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) const;
    void ForEachAwakeActiveBehaviour(const std::function<void(Behaviour*)>& fn);
    void CompactBehaviours();

    EngineSettings settings_;
    std::uint32_t contextId_;

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;

    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> keepAlive_;
    Scene* activeScene_ = nullptr;
    std::vector<Scene*> buildScenes_;
    std::map<std::string, SceneBuilder, std::less<>> sceneBuilders_;
    std::vector<SceneOp> sceneOps_;
    std::map<std::string, std::function<void(GameObject&)>, std::less<>> prefabs_;

    std::vector<Behaviour*> behaviours_;
    bool behavioursDirty_ = false;
    int buildDepth_ = 0;
    std::vector<Ref<Behaviour>> builtBehaviours_;

    std::vector<Ref<Object>> pendingDestroy_;
    std::vector<std::unique_ptr<GameObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    std::vector<std::unique_ptr<Scene>> deadScenes_;

    TimeState time_;
    ApplicationState application_;
    ScreenState screen_;
    RandomSource random_;
    ClockState clock_;
    std::unique_ptr<PreferenceStore> preferences_;
    RoutineScheduler routines_;
    std::vector<Invocation> invokes_;
    std::shared_ptr<MainThreadQueue> mainThread_;
    std::vector<Hook> hooks_;
    int nextHookId_ = 1;
    struct StateSlot {
        const void* key;
        void* value;
        std::unique_ptr<detail::ContextSlotBase> slot;
    };
    std::vector<StateSlot> states_;

    bool paused_ = false;
    bool focused_ = true;
    bool quitRequested_ = false;
    bool shutDown_ = false;
    bool inFrame_ = false;
    bool shutdownRequested_ = false;
};

}  // namespace engine
