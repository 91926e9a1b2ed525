#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string_view>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace fuzz_support {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Log lines for every rejected input would cost more than the readers themselves.
inline void Quiet() { engine::Log::SetEnabled(false); }

/// An engine context for the whole run, for readers whose values live per context; its data folder
/// is a fresh temporary one, so a run never touches a player's data.
inline engine::Engine& Context() {
    static std::unique_ptr<engine::Engine> engine = [] {
        std::string folder = (std::filesystem::temp_directory_path() / "glyphor-fuzz-XXXXXX").string();
        engine::EngineSettings settings;
        if (::mkdtemp(folder.data()) != nullptr) settings.dataDir = folder;
        return std::make_unique<engine::Engine>(settings);
    }();
    return *engine;
}

/// A broken invariant is a finding: abort so that libFuzzer keeps the input.
inline void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

}  // namespace fuzz_support
