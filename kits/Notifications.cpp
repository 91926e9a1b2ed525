#include "kits/Notifications.h"

#include <algorithm>

#include <libnotify/notify.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/JsonBounds.h"
#include "kits/KitDelay.h"

namespace kits {
namespace {

using Json = nlohmann::json;
using P = NotificationPermission;

constexpr std::pair<P, std::string_view> kPermissionNames[] = {
    {P::Pending, "Pending"},
    {P::Allowed, "Allowed"},
    {P::Denied, "Denied"},
    {P::DeniedDontAskAgain, "DeniedDontAskAgain"},
    {P::NotificationsBlockedForApp, "NotificationsBlockedForApp"},
    {P::NotRequested, "NotRequested"},
};

std::optional<P> PermissionNamed(std::string_view name) {
    for (const auto& [value, text] : kPermissionNames)
        if (text == name && value != P::Pending) return value;
    return std::nullopt;
}

}  // namespace

std::string_view NotificationPermissionName(NotificationPermission status) {
    for (const auto& [value, text] : kPermissionNames)
        if (value == status) return text;
    return "NotRequested";
}

NotificationsOptions NotificationsOptions::ForFolder(const std::filesystem::path& dataFolder) {
    NotificationsOptions options;
    options.stateFile = dataFolder / "notifications.json";
    return options;
}

bool NotificationsOptions::Apply(const nlohmann::json& config) {
    if (!config.is_object()) return false;
    NotificationsOptions next = *this;
    if (auto it = config.find("permission"); it != config.end()) {
        auto answer = it->is_string() ? PermissionNamed(it->get_ref<const std::string&>()) : std::nullopt;
        if (!answer) return false;
        next.permissionAnswer = *answer;
    }
    if (auto it = config.find("permissionDelayMs"); it != config.end()) {
        if (!it->is_number_integer() || it->get<std::int64_t>() < 0) return false;
        next.permissionDelay = std::chrono::milliseconds(it->get<std::int64_t>());
    }
    if (auto it = config.find("apiLevel"); it != config.end()) {
        if (!it->is_number_integer()) return false;
        next.apiLevel = it->get<int>();
    }
    if (auto it = config.find("desktop"); it != config.end()) {
        if (!it->is_boolean()) return false;
        next.desktop = it->get<bool>();
    }
    if (auto it = config.find("openedBy"); it != config.end()) {
        if (!it->is_string()) return false;
        next.openedBy = it->get<std::string>();
    }
    *this = std::move(next);
    return true;
}

bool NotificationsOptions::ApplySwitch(std::string_view text) {
    constexpr std::string_view opened = "--opened-by-notification=";
    constexpr std::string_view permission = "--notification-permission=";
    constexpr std::string_view delaySwitch = "--notification-permission-delay-ms=";
    constexpr std::string_view desktopSwitch = "--notifications-desktop=";
    if (text.starts_with(opened)) {
        openedBy = std::string(text.substr(opened.size()));
        return true;
    }
    if (text.starts_with(permission)) {
        auto answer = PermissionNamed(text.substr(permission.size()));
        if (answer) permissionAnswer = *answer;
        return answer.has_value();
    }
    if (text.starts_with(delaySwitch)) return ParseDelayMs(text.substr(delaySwitch.size()), permissionDelay);
    if (text == "--notifications-desktop=on" || text == "--notifications-desktop=off") {
        desktop = text.substr(desktopSwitch.size()) == "on";
        return true;
    }
    return false;
}

Notifications::Notifications(NotificationsOptions options) : options_(std::move(options)) {
    Load();
}

Notifications::~Notifications() = default;

void Notifications::Load() {
    if (options_.stateFile.empty()) return;
    engine::FileText file = engine::AtomicFile::Read(options_.stateFile);
    if (file.Missing()) return;
    Json root = file.Ok() ? engine::ParseBoundedJson<Json>(file.text) : Json();
    if (!root.is_object()) {
        engine::Log::Warning("[Notifications] Ignoring unreadable schedules in " +
                             options_.stateFile.string());
        return;
    }
    try {
        for (const Json& c : root.value("channels", Json::array()))
            channels_.push_back({c.value("id", ""), c.value("name", ""), c.value("description", "")});
        for (const Json& n : root.value("scheduled", Json::array())) {
            ScheduledNotification s;
            s.id = n.value("id", 0);
            s.channel = n.value("channel", "");
            s.title = n.value("title", "");
            s.text = n.value("text", "");
            s.intentData = n.value("intentData", "");
            s.group = n.value("group", "");
            s.smallIcon = n.value("smallIcon", "");
            s.largeIcon = n.value("largeIcon", "");
            s.fireTicks = n.value("fireTicks", std::int64_t{0});
            s.repeatTicks = n.value("repeatTicks", std::int64_t{0});
            pending_.push_back(std::move(s));
            nextId_ = std::max(nextId_, pending_.back().id + 1);
        }
    } catch (const Json::exception&) {
        engine::Log::Warning("[Notifications] Ignoring malformed schedules in " +
                             options_.stateFile.string());
        channels_.clear();
        pending_.clear();
    }
}

void Notifications::Store() const {
    if (options_.stateFile.empty()) return;
    Json root = {{"channels", Json::array()}, {"scheduled", Json::array()}};
    for (const auto& c : channels_)
        root["channels"].push_back({{"id", c.id}, {"name", c.name}, {"description", c.description}});
    for (const auto& n : pending_) {
        root["scheduled"].push_back({{"id", n.id},
                                     {"channel", n.channel},
                                     {"title", n.title},
                                     {"text", n.text},
                                     {"intentData", n.intentData},
                                     {"group", n.group},
                                     {"smallIcon", n.smallIcon},
                                     {"largeIcon", n.largeIcon},
                                     {"fireTicks", n.fireTicks},
                                     {"repeatTicks", n.repeatTicks}});
    }
    std::error_code ec;
    std::filesystem::create_directories(options_.stateFile.parent_path(), ec);
    if (!engine::AtomicFile::Write(options_.stateFile,
                                   root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n")) {
        engine::Log::Warning(
            "Notifications: the scheduled notifications were not stored; they last this run only");
    }
}

void Notifications::RegisterChannel(NotificationChannel channel) {
    auto same = [&](const NotificationChannel& c) { return c.id == channel.id; };
    if (auto it = std::find_if(channels_.begin(), channels_.end(), same); it != channels_.end()) {
        *it = std::move(channel);
    } else {
        channels_.push_back(std::move(channel));
    }
    Store();
}

int Notifications::Schedule(ScheduledNotification notification) {
    notification.id = nextId_++;
    pending_.push_back(std::move(notification));
    Store();
    return pending_.back().id;
}

void Notifications::CancelAll() {
    pending_.clear();
    Store();
}

void Notifications::CancelChannel(std::string_view channel) {
    std::erase_if(pending_, [channel](const ScheduledNotification& n) { return n.channel == channel; });
    Store();
}

std::string Notifications::Status(int id) const {
    for (const auto& n : pending_)
        if (n.id == id) return "Scheduled";
    if (std::find(delivered_.begin(), delivered_.end(), id) != delivered_.end()) return "Delivered";
    return "Unknown";
}

int Notifications::DeliverDue(std::int64_t nowTicks) {
    int due = 0;
    bool changed = false;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->fireTicks > nowTicks) {
            ++it;
            continue;
        }
        ++due;
        changed = true;
        Show(*it);
        if (it->repeatTicks > 0) {
            // One showing for a run of missed repeats, then on to the next time still ahead.
            while (it->fireTicks <= nowTicks) it->fireTicks += it->repeatTicks;
            ++it;
        } else {
            delivered_.push_back(it->id);
            it = pending_.erase(it);
        }
    }
    if (changed) Store();
    return due;
}

void Notifications::Show(const ScheduledNotification& notification) {
    {
        std::lock_guard lock(mutex_);
        shown_.push_back(notification.title);
    }
    if (!options_.desktop) return;
    // The D-Bus call may wait on a service that does not answer: never on the main thread.
    worker_.Post(std::chrono::milliseconds(0), [this, title = notification.title, text = notification.text] {
        GError* error = nullptr;
        bool ok = notify_is_initted() || notify_init("Glyphor");
        if (ok) {
            NotifyNotification* shown = notify_notification_new(title.c_str(), text.c_str(), nullptr);
            ok = notify_notification_show(shown, &error);
            g_object_unref(G_OBJECT(shown));
        }
        if (!ok) {
            engine::Log::Warning(
                std::string("[Notifications] No desktop notification service answered: ") +
                (error != nullptr ? error->message : "the notification library did not start"));
            std::lock_guard lock(mutex_);
            ++failures_;
        }
        if (error != nullptr) g_error_free(error);
    });
}

std::vector<std::string> Notifications::Delivered() const {
    std::lock_guard lock(mutex_);
    return shown_;
}

int Notifications::DesktopFailures() const {
    std::lock_guard lock(mutex_);
    return failures_;
}

void Notifications::RequestPermission() {
    {
        std::lock_guard lock(mutex_);
        if (permission_ == P::Pending) return;
        permission_ = P::Pending;
    }
    worker_.Post(options_.permissionDelay, [this] {
        std::lock_guard lock(mutex_);
        permission_ = options_.permissionAnswer;
    });
}

NotificationPermission Notifications::PermissionStatus() const {
    std::lock_guard lock(mutex_);
    return permission_;
}

}  // namespace kits
