#pragma once

namespace engine {
class RectTransform;
}

namespace scenes {

class MenuWidgets;
struct MenuSceneParts;

/// The menus' views of the device services: the rate popup ("rateapp"), and on the home screen the
/// version label and the update button with its notice.
class DeviceServiceViews {
public:
    static void Build(const MenuWidgets& w, const MenuSceneParts& parts, engine::RectTransform* home);
};

}  // namespace scenes
