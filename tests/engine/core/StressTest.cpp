/*
 * Runs many Chaos components that create, destroy, move, toggle and reload objects at random,
 * often while the engine is in the middle of calling them. Act is the centre: frame updates, the
 * shared g_tick event, delayed calls, the Loop routine and some destructions all lead to it. There
 * are hardly any assertions; a run passes if nothing crashes and a sanitizer build reports
 * nothing. One seeded generator makes the choices for a whole round.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

using engine::GameObject;

namespace {

// Outlives every host, so the test clears it at the start of each round and at the end.
engine::Event<> g_tick;

/// Does random damage to the world from its hooks and routines; the sanitizers catch any dangling use.
class Chaos : public engine::Behaviour {
public:
    explicit Chaos(std::mt19937* rng) : rng_(rng) {}

protected:
    void OnEnable() override { g_tick.Add(this, &Chaos::Act); }
    void Start() override { StartRoutine(Loop()); }
    void Update() override { Act(); }
    void OnDestroy() override {
        if (Roll(4) == 0) Act();
    }

private:
    // The distribution includes both bounds, hence n - 1; n must be at least 1.
    int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(*rng_); }

    // The result may be the caller's own object, so Act can destroy or disable the very component
    // it runs in.
    GameObject* Pick() {
        auto all = engine::FindObjectsOfType<engine::Transform>(true);
        return all.empty() ? nullptr
                           : all[static_cast<std::size_t>(Roll(static_cast<int>(all.size())))]->gameObject();
    }

    void Act() {
        GameObject* target = Pick();
        if (!target) return;
        // Three of the 11 values spawn and one destroys, so the world tends to grow. Value 8 has
        // no case of its own and goes to default.
        switch (Roll(11)) {
            case 0:
            case 9:
            case 10:
                GameObject::Create("spawn", target->transform())->AddComponent<Chaos>(rng_);
                break;
            case 1:
                engine::Destroy(target);
                break;
            case 2:
                target->SetActive(!target->activeSelf());
                break;
            case 3:
                // The second pick may be the target itself or one of its descendants; the engine
                // has to refuse such a parent.
                if (GameObject* other = Pick())
                    target->transform()->SetParent(other->transform(), Roll(2) == 0);
                break;
            case 4:
                target->transform()->SetSiblingIndex(Roll(5));
                break;
            case 5:
                // The bare this relies on pending calls ending together with their behaviour.
                Invoke("act", 0.1f * static_cast<float>(Roll(5)), [this] { Act(); });
                break;
            case 6:
                // The second roll makes scene loads rare, about 1 in 66 acts.
                if (Roll(6) == 0) engine::SceneManager::LoadScene("World", engine::LoadSceneMode::Additive);
                break;
            case 7:
                if (Roll(8) == 0) engine::SceneManager::UnloadScene("World");
                break;
            default:
                if (auto* c = target->GetComponent<Chaos>()) c->SetEnabled(!c->enabled());
        }
    }

    engine::Routine Loop() {
        for (;;) {
            co_await engine::WaitForSeconds{0.05f * static_cast<float>(Roll(4))};
            // The tick runs Act on other components, and any of them may destroy this one. The Ref
            // shows whether it is still there, so no member may be touched between the Invoke and
            // the check.
            engine::Ref<Chaos> self(this);
            g_tick.Invoke();
            if (!self) co_return;
            Act();
        }
    }

    std::mt19937* rng_;
};

}  // namespace

TEST(Stress, RandomHierarchyChangesFromHooksNeverDangle) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // Declared before the host, so it outlives it: OnDestroy still rolls while the host is
        // torn down.
        std::mt19937 rng(seed);
        engine::Log::SetEnabled(false);  // refused cycles log errors by design
        engine::TestHost host;
        g_tick.Clear();
        engine::SceneManager::Register("World", [&rng](engine::Scene&) {
            for (int i = 0; i < 4; ++i) GameObject::Create("root")->AddComponent<Chaos>(&rng);
        });
        engine::SceneManager::LoadScene("World");
        for (int frame = 0; frame < 150; ++frame) {
            host.RunFrame(0.05f);
            const std::size_t alive = engine::FindObjectsOfType<Chaos>(true).size();
            // Leaves only this seed's round; the next seed starts with a new host.
            if (alive > 120) break;  // keep the run small: each act scans every object
            // If everything has been destroyed, a new load gives the remaining frames something to
            // work on.
            if (alive == 0) engine::SceneManager::LoadScene("World", engine::LoadSceneMode::Additive);
        }
    }
    // The switch is static, so it would stay off after this test.
    engine::Log::SetEnabled(true);
    g_tick.Clear();
}
