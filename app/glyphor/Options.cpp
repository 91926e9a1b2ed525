/*
 * Turns the command line into a GameOptions value and prints the help text, both from one table of
 * options. Parse looks each argument up in the table, takes its value if the row asks for one, and
 * then acts on the row's id. The first problem ends parsing with a UsageError result. Values are
 * checked here for presence, and only the frame count is also checked for meaning; scene names and
 * kit values are judged by the code that receives them.
 */
#include "app/glyphor/Options.h"

#include <charconv>
#include <string_view>

namespace {

enum class Id { Help, Headless, Screenshot, Frames, DataDir, FirstScene, Kit };

struct OptionSpec {
    Id id;
    // Holds the leading dashes, because Find compares it with the argument as typed, up to any
    // equals sign.
    std::string_view name;
    /// Empty for a switch without a value.
    std::string_view value;
    std::string_view help;
};

// Usage prints the rows in this order. The value column also drives parsing: an empty one makes
// Parse refuse a value, a filled one makes it demand one.
constexpr OptionSpec kOptions[] = {
    {Id::Help, "--help", "", "print these options and exit"},
    {Id::Headless, "--headless", "", "run without a window (for scripted play and checks)"},
    {Id::Screenshot, "--screenshot", "FILE",
     "write what the window shows after --frames frames to a PNG file"},
    {Id::Frames, "--frames", "N", "frames to run before the screenshot or the headless exit (default 1)"},
    {Id::DataDir, "--data-dir", "DIR", "keep the player's data in DIR instead of the usual data folder"},
    {Id::FirstScene, "--first-scene", "SCENE", "the start-up chain to run: Boot (the default) or Loading"},
    {Id::Kit, "--offline", "", "start without internet (in the window, F8 flips it)"},
    {Id::Kit, "--online", "", "start with internet, whatever kits.json says"},
    {Id::Kit, "--opened-by-notification", "DATA", "start as if the notification with this intent data opened the game"},
    {Id::Kit, "--remote-config", "OUTCOME", "remote settings stand-in: success, cancelled, failure or never"},
    {Id::Kit, "--remote-config-delay-ms", "N", "its answer's delay"},
    {Id::Kit, "--remote-config-url", "URL", "take the server's values from this http(s) URL"},
    {Id::Kit, "--analytics", "STATUS", "analytics stand-in: Available, UnavailableMissing, ..., never or throw"},
    {Id::Kit, "--analytics-delay-ms", "N", "its answer's delay"},
    {Id::Kit, "--services-core", "OUTCOME", "services-core stand-in: success, failure or never"},
    {Id::Kit, "--services-core-delay-ms", "N", "its answer's delay"},
    {Id::Kit, "--attribution", "OUTCOME", "attribution stand-in: success or failure"},
    {Id::Kit, "--notification-permission", "NAME", "answer to the notification permission request (Allowed, Denied, ...)"},
    {Id::Kit, "--notification-permission-delay-ms", "N", "its answer's delay"},
    {Id::Kit, "--notifications-desktop", "on|off", "show due notifications on the desktop"},
    {Id::Kit, "--cloud-dir", "DIR", "the cloud folder that devices of one player share (default: the data folder's cloud/)"},
    {Id::Kit, "--account", "NAME", "the platform account to sign in with (else the cloud popup asks)"},
    {Id::Kit, "--auth", "OUTCOME", "sign-in stand-in: success, failure, refuse or never"},
    {Id::Kit, "--auth-delay-ms", "N", "its answer's delay"},
    {Id::Kit, "--database", "OUTCOME", "cloud database stand-in: success, failure or never"},
    {Id::Kit, "--ads", "never|fail|nofill", "ad network stand-in: never starts, fails to start, or fills nothing"},
    {Id::Kit, "--ads-geography", "unknown|gdpr|other", "where the ad network's consent platform places the player"},
    {Id::Kit, "--database-delay-ms", "N", "its answer's delay"},
    {Id::Kit, "--database-url", "URL", "use the hosted database's REST interface at this https URL"},
};

// Matches whole names, so an abbreviation such as "--head" finds nothing. The pointer leads into
// the constant table and stays valid for the whole run.
const OptionSpec* Find(std::string_view name) {
    for (const OptionSpec& o : kOptions)
        if (o.name == name) return &o;
    return nullptr;
}

// Starts from fresh options, so whatever was read before the mistake is dropped and callers see
// only the action and the message.
GameOptions Error(std::string message) {
    GameOptions o;
    o.action = GameOptions::Action::UsageError;
    o.error = std::move(message);
    return o;
}

}  // namespace

// When an option is repeated the last value wins, except for kit switches, which are all kept in
// the order given.
GameOptions GameOptions::Parse(const std::vector<std::string>& args) {
    GameOptions o;
    // Help is only noted here and applied after the loop, so "--help --bogus" is still a usage
    // error.
    bool help = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view name = arg;
        std::string value;
        bool hasValue = false;
        if (const std::size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = std::string(arg.substr(eq + 1));
            hasValue = true;
        }
        const OptionSpec* option = Find(name);
        if (option == nullptr) return Error("unknown option \"" + std::string(arg) + "\"");
        if (option->value.empty()) {
            if (hasValue) return Error(std::string(option->name) + " takes no value");
        } else if (!hasValue) {
            // An option in the value's place means the value was left out.
            const bool missing =
                i + 1 >= args.size() ||
                Find(std::string_view(args[i + 1]).substr(0, args[i + 1].find('='))) != nullptr;
            // "--screenshot --headless" ends here, as does "--screenshot --frames=5", because the
            // next argument is compared without its "=..." part. A value that merely starts with
            // dashes but names no option is accepted.
            if (missing) return Error(std::string(option->name) + " needs a value " + std::string(option->value));
            // Advancing i consumes the value, so the loop does not read it again as an option.
            value = args[++i];
        }
        // Catches both "--data-dir=" and an empty argument in the value's place.
        if (!option->value.empty() && value.empty())
            return Error(std::string(option->name) + " needs a value " + std::string(option->value) +
                         ", not \"\"");
        switch (option->id) {
            case Id::Help:
                help = true;
                break;
            case Id::Headless:
                o.headless = true;
                break;
            case Id::Screenshot:
                o.screenshot = value;
                break;
            case Id::DataDir:
                o.dataDir = value;
                break;
            case Id::FirstScene:
                o.firstScene = value;
                break;
            case Id::Kit:
                // Both spellings come out alike: "--ads never" and "--ads=never" are each stored
                // as "--ads=never", while "--offline" stays bare.
                o.kitSwitches.push_back(option->value.empty() ? std::string(option->name)
                                                            : std::string(option->name) + "=" + value);
                break;
            case Id::Frames: {
                // The whole text must be a number in int range: "12x" stops before the end, an
                // overflowing number sets ec, and "0" or "-3" falls below 1. Since 0 is refused, a
                // frames value of 0 can only mean that the option was not given.
                auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), o.frames);
                if (ec != std::errc() || end != value.data() + value.size() || o.frames < 1)
                    return Error("--frames needs a positive whole number, not \"" + value + "\"");
                break;
            }
        }
    }
    if (help) o.action = Action::Help;
    return o;
}

std::string GameOptions::Usage() {
    std::string text = "usage: glyphor [options]\n\noptions:\n";
    for (const OptionSpec& o : kOptions) {
        // Appended piece by piece: GCC 12 takes `" " + std::string(...)` for an overlapping copy.
        std::string left = "  ";
        // Pads the left column to 24 characters, so the help texts line up: "  --frames N" has 12
        // and gets 12 spaces. Longer entries get two spaces instead and push their help text to
        // the right.
        left.append(o.name);
        if (!o.value.empty()) left.append(" ").append(o.value);
        if (left.size() < 24)
            left.resize(24, ' ');
        else
            left += "  ";
        text.append(left).append(o.help).append("\n");
    }
    text += "\nA value may also follow an equals sign (--data-dir=DIR). The stand-ins also read kits.json in\n"
            "the data folder; these switches win over it.\n";
    return text;
}
