#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer, WindowsPlayer, OSXPlayer };

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// Device languages the engine can report.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hindi,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    Unknown,
};

/// Facts of the running application, per engine context. Settable so tests can stand for any device.
struct ApplicationState {
    std::string persistentDataPath;
    bool dataPathCreated = false;
    std::string assetsPath;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    std::string version = "0.1.0";
    std::string identifier = "com.glyphor.game";
    SystemLanguage systemLanguage = SystemLanguage::Unknown;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool openUrlEnabled = false;
    std::vector<std::string> openedUrls;
};

/// The current context's application facts and actions.
class Application {
public:
    /// Folder for the player's files; created on first use.
    static const std::string& persistentDataPath();
    /// Folder of the shipped assets.
    static const std::string& assetsPath();
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool isMobilePlatform();
    static const std::string& version();
    static void SetVersion(std::string version);
    /// The application id (store id).
    static const std::string& identifier();
    static void SetIdentifier(std::string id);
    /// From LC_ALL, LC_MESSAGES or LANG when the context started; settable.
    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage language);
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    /// Logs the URL; when opening is enabled, hands it to xdg-open as one argument (no shell).
    /// An empty URL, one that starts with '-', or one with control characters is refused with a warning.
    static void OpenURL(std::string_view url);
    static void SetOpenUrlEnabled(bool enabled);
    /// URLs passed to OpenURL and accepted, in order.
    static const std::vector<std::string>& openedUrls();

    /// Asks the backend to end the run after the current frame.
    static void Quit();
    static bool isQuitRequested();

    /// Maps a POSIX locale name ("pt_BR.UTF-8", "zh_TW") to a device language.
    static SystemLanguage LanguageFromLocale(std::string_view locale);
};

}  // namespace engine
