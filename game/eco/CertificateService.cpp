/*
 * Gives the game its certificate and share kits, an install id and certificate requests. The kits
 * and the id are created on first use and held per engine context. `Use` and `UseShare` install a
 * kit built from given options, replacing the current one, and `ShareKit` itself builds through
 * `UseShare`. Answers to requests return through the engine's main thread queue.
 */
#include "game/eco/CertificateService.h"

#include <filesystem>
#include <memory>
#include <random>

#include "engine/core/Application.h"
#include "engine/core/ContextState.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/data/AtomicFile.h"
#include "game/startup/SmallComponents.h"
#include "kits/ImpactCertificates.h"
#include "kits/KitConfig.h"
#include "kits/Share.h"

namespace {

struct ServiceState {
    std::unique_ptr<kits::ImpactCertificates> kit;
    std::unique_ptr<kits::Share> share;
    std::string deviceId;
};

constexpr const char* deviceIdFile = "install_id";

// Accepts exactly what `DeviceId` writes: 32 lower-case hex digits. A trailing newline makes 33
// characters and is rejected.
bool IsDeviceId(const std::string& text) {
    if (text.size() != 32) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

}  // namespace

kits::ImpactCertificates& CertificateService::Kit() {
    ServiceState& state = engine::ContextState<ServiceState>();
    if (!state.kit) {
        auto options = kits::ImpactCertificateOptions::ForFolder(engine::Application::persistentDataPath());
        // Switches are applied over the folder's options before the kit is built. Arguments with
        // another prefix are passed over silently; a malformed certificate switch is logged and
        // the rest still apply.
        for (const std::string& arg : engine::Engine::Current().settings().args) {
            if (arg.starts_with("--certificates") && !options.ApplySwitch(arg))
                engine::Log::Warning("Tovo.VUZO ignoring malformed switch " + arg);
        }
        state.kit = std::make_unique<kits::ImpactCertificates>(std::move(options));
    }
    return *state.kit;
}

// Destroys the previous kit, so a reference obtained earlier from `Kit` must not be used
// afterwards.
void CertificateService::Use(const kits::ImpactCertificateOptions& options) {
    engine::ContextState<ServiceState>().kit = std::make_unique<kits::ImpactCertificates>(options);
}

kits::Share& CertificateService::ShareKit() {
    ServiceState& state = engine::ContextState<ServiceState>();
    if (!state.share) {
        const std::filesystem::path folder = engine::Application::persistentDataPath();
        auto options = kits::ShareOptions::ForFolder(folder);
        kits::KitConfig::Load(folder, engine::Engine::Current().settings().args).ApplyTo("share", options);
        // Goes through `UseShare` so that the clipboard fallback is filled in here too.
        UseShare(std::move(options));
    }
    return *state.share;
}

void CertificateService::UseShare(kits::ShareOptions options) {
    // A copy function supplied by the caller is kept; only an empty one is replaced.
    if (!options.copyText)
        options.copyText = [](const std::string& text) { Tovo::ClipboardExtension::CopyToClipboard(text); };
    engine::ContextState<ServiceState>().share = std::make_unique<kits::Share>(std::move(options));
}

// Looks in memory, then in the file, and only then makes a new id, so the id stays the same for
// the whole run even when the file cannot be written.
std::string CertificateService::DeviceId() {
    ServiceState& state = engine::ContextState<ServiceState>();
    if (!state.deviceId.empty()) return state.deviceId;
    const std::filesystem::path file =
        std::filesystem::path(engine::Application::persistentDataPath()) / deviceIdFile;
    const auto stored = engine::AtomicFile::Read(file);
    if (stored.Ok() && IsDeviceId(stored.text)) {
        state.deviceId = stored.text;
        return state.deviceId;
    }
    // A file that cannot be read, as on a first run, gets no warning; only readable but malformed
    // text does.
    if (stored.Ok()) engine::Log::Warning("Tovo.VUZO the install id file is malformed; making a new id");
    std::random_device entropy;
    static constexpr char hex[] = "0123456789abcdef";
    std::string id;
    // Each hex digit carries 4 bits, 128 in total. 16 divides the generator's range evenly, so the
    // remainder favours no digit.
    for (int i = 0; i < 32; ++i) id.push_back(hex[entropy() % 16]);
    if (!engine::AtomicFile::Write(file, id))
        engine::Log::Warning("Tovo.VUZO the install id could not be stored; it lasts this run only");
    state.deviceId = id;
    return id;
}

void CertificateService::Request(int amount, const std::string& name, const std::string& userId,
                                 const std::string& email, bool sandbox,
                                 std::function<void(std::optional<CertificateDetails>)> done) {
    // Taken on the main thread: the answer comes back through this context's queue only.
    auto queue = engine::Engine::Current().mainThreadQueue();
    Kit().Request({amount, name, userId, email, sandbox},
                  [queue, done = std::move(done)](std::optional<kits::ImpactCertificateRecord> answer) {
                      // `done` runs from the queue and not inside the kit's callback. It is copied
                      // because the enclosing lambda is not mutable. An empty answer is passed on
                      // as it is, so `done` must handle it.
                      queue->Post([done, answer = std::move(answer)] { done(answer); });
                  });
}
