/*
 * Provides a Behaviour for tests that need to see which lifecycle hooks ran and in what order.
 * Hooks pass through Note, which writes the journal entry and then runs the test's callback if one
 * is set. Several probes can share one journal and are told apart by their labels.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace enginetest {

/// Records every lifecycle call as "<label>.<Hook>" into a shared journal.
class Probe : public engine::Behaviour {
public:
    Probe(std::vector<std::string>* journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}

    std::function<void()> onAwake;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onDestroy;
    // Raised before the Update entry and callback, so onUpdate already sees the current call
    // counted.
    int updates = 0;

protected:
    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start", onStart); }
    void Update() override {
        ++updates;
        Note("Update", onUpdate);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    // The entry is pushed before the callback runs, so anything the callback journals lands after
    // it. An empty function is skipped.
    void Note(const char* hook, const std::function<void()>& extra = {}) {
        journal_->push_back(label_ + "." + hook);
        if (extra) extra();
    }
    // Not owned. The journal must outlive the probe, because OnDestroy still writes to it.
    std::vector<std::string>* journal_;
    std::string label_;
};

}  // namespace enginetest
