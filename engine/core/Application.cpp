/*
 * Reads and changes the application facts kept in the current engine context, and carries out the
 * actions tied to them. Nearly all functions go through State(), so the same call answers
 * differently once another context is current. The quit functions talk to the engine directly. Two
 * functions do more than pass a value on: persistentDataPath() creates its folder when asked, and
 * OpenURL() starts an external program. LanguageFromLocale() uses no context at all and works on
 * its argument alone.
 */
#include "engine/core/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <filesystem>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

// POSIX leaves this declaration to the program. It is handed to posix_spawnp so the child gets the
// same environment.
extern char** environ;

namespace engine {

namespace {
// Looked up anew on each call. The getters return references into this state, so such a reference
// must not outlive its context, and a setter changes what it reads.
ApplicationState& State() {
    return Engine::Current().application();
}
}  // namespace

const std::string& Application::persistentDataPath() {
    ApplicationState& s = State();
    // An empty path is never created, only returned.
    if (!s.dataPathCreated && !s.persistentDataPath.empty()) {
        std::error_code ec;
        // The error_code overload reports failure in ec instead of throwing a filesystem error,
        // and a folder that already exists is no error.
        std::filesystem::create_directories(s.persistentDataPath, ec);
        if (ec)
            Log::Warning("Could not create the data folder '" + s.persistentDataPath + "': " + ec.message());
        // After a failure the flag stays false, so the next call tries again and warns again. The
        // path is returned either way.
        s.dataPathCreated = !ec;
    }
    return s.persistentDataPath;
}

const std::string& Application::assetsPath() {
    return State().assetsPath;
}
RuntimePlatform Application::platform() {
    return State().platform;
}
void Application::SetPlatform(RuntimePlatform platform) {
    State().platform = platform;
}
bool Application::isMobilePlatform() {
    return State().platform == RuntimePlatform::Android || State().platform == RuntimePlatform::IPhonePlayer;
}
const std::string& Application::version() {
    return State().version;
}
void Application::SetVersion(std::string version) {
    State().version = std::move(version);
}
const std::string& Application::identifier() {
    return State().identifier;
}
void Application::SetIdentifier(std::string id) {
    State().identifier = std::move(id);
}
SystemLanguage Application::systemLanguage() {
    return State().systemLanguage;
}
void Application::SetSystemLanguage(SystemLanguage language) {
    State().systemLanguage = language;
}
NetworkReachability Application::internetReachability() {
    return State().reachability;
}
void Application::SetInternetReachability(NetworkReachability reachability) {
    State().reachability = reachability;
}
void Application::SetOpenUrlEnabled(bool enabled) {
    State().openUrlEnabled = enabled;
}
const std::vector<std::string>& Application::openedUrls() {
    return State().openedUrls;
}

void Application::OpenURL(std::string_view url) {
    bool control = false;
    // The cast matters because iscntrl is undefined for negative values, which the bytes of UTF-8
    // text can be where char is signed.
    for (char c : url)
        if (std::iscntrl(static_cast<unsigned char>(c))) control = true;
    if (url.empty() || url.front() == '-' || control) {
        // A leading '-' would reach xdg-open as an option.
        Log::Warning("Refusing to open URL '" + std::string(url) + "'");
        return;
    }
    ApplicationState& s = State();
    // Recorded before the switch is checked, so the list also holds URLs accepted while opening is
    // disabled, and those for which xdg-open could not be started.
    s.openedUrls.emplace_back(url);
    Log::Info("Open URL: " + std::string(url));
    if (!s.openUrlEnabled) return;
    // argv needs writable char pointers, hence the local copies of the program name and the URL.
    // They only have to live until posix_spawnp returns, since the child has its own memory.
    std::string arg(url);
    char program[] = "xdg-open";
    char* argv[] = {program, arg.data(), nullptr};
    pid_t pid = 0;
    // Searches PATH for the program and returns an error number, with 0 for success. Zero only
    // means that the child was created; whether xdg-open managed to open the URL is not looked at.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("Could not start xdg-open for " + arg);
        return;
    }
    // Reap the child off the main thread so it leaves no zombie.
    std::thread([pid] {
        // The pid is captured by value because OpenURL returns without waiting for the child. The
        // exit status is collected only to release the process entry and is then dropped.
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
}

void Application::Quit() {
    Log::Info("Application quit requested");
    Engine::Current().RequestQuit();
}

bool Application::isQuitRequested() {
    return Engine::Current().quitRequested();
}

// Takes the leading letters as the language and the letters after one separator as the region; the
// rest is ignored. "pt_BR.UTF-8" gives "pt" and "BR" and so Portuguese, while "C" or an empty name
// ends as Unknown.
SystemLanguage Application::LanguageFromLocale(std::string_view locale) {
    std::string lang;
    std::string region;
    std::size_t i = 0;
    for (; i < locale.size() && std::isalpha(static_cast<unsigned char>(locale[i])); ++i)
        lang += static_cast<char>(std::tolower(static_cast<unsigned char>(locale[i])));
    // Accepts both the POSIX form "zh_TW" and the hyphenated form "zh-TW".
    if (i < locale.size() && (locale[i] == '_' || locale[i] == '-'))
        for (++i; i < locale.size() && std::isalpha(static_cast<unsigned char>(locale[i])); ++i)
            region += static_cast<char>(std::toupper(static_cast<unsigned char>(locale[i])));
    struct Entry {
        const char* code;
        SystemLanguage language;
    };
    // Codes are lower case to match the folded input. Several may share a language: "iw" and "in"
    // are the older codes for "he" and "id".
    static constexpr Entry table[] = {
        {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
        {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
        {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
        {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
        {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
        {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
        {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
        {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
        {"hi", SystemLanguage::Hindi},         {"hu", SystemLanguage::Hungarian},
        {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
        {"in", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},
        {"ja", SystemLanguage::Japanese},      {"ko", SystemLanguage::Korean},
        {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
        {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
        {"no", SystemLanguage::Norwegian},     {"pl", SystemLanguage::Polish},
        {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
        {"ru", SystemLanguage::Russian},       {"sh", SystemLanguage::SerboCroatian},
        {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
        {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
        {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
        {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
        {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
        {"vi", SystemLanguage::Vietnamese},
    };
    // Chinese is settled before the table because here the region decides the result. A bare "zh",
    // or one with a region not listed, gives the general value.
    if (lang == "zh") {
        if (region == "TW" || region == "HK" || region == "MO") return SystemLanguage::ChineseTraditional;
        if (region == "CN" || region == "SG") return SystemLanguage::ChineseSimplified;
        return SystemLanguage::Chinese;
    }
    // The whole code must match, so a three-letter code such as "fil" does not fall back to its
    // first two letters.
    for (const Entry& e : table)
        if (lang == e.code) return e.language;
    return SystemLanguage::Unknown;
}

}  // namespace engine
