#pragma once

namespace zentu {

/// The coin counter as popups switch it; the coin controller implements it. Found in the loaded
/// scenes, so a scene without one skips the switch.
class PopupCoinDisplay {
public:
    virtual ~PopupCoinDisplay() = default;

    virtual void ShowCoinDisplay() = 0;
    virtual void HideCoinDisplay() = 0;

    /// The first active coin display in the loaded scenes, or null (also without an engine context).
    static PopupCoinDisplay* Current();
};

}  // namespace zentu
