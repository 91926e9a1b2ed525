#pragma once

namespace engine {

class Localization;

/// Something that shows translated text and re-applies it when asked (a localised label, say).
/// Register it with `Localization::Register`; it unregisters itself when destroyed.
class Localizable {
public:
    virtual ~Localizable();

protected:
    Localizable() = default;
    Localizable(const Localizable&) = delete;
    Localizable& operator=(const Localizable&) = delete;

    /// Called by `Localization::LocalizeAll` (and so on every language change) to re-apply translations.
    virtual void OnLocalize() = 0;

private:
    friend class Localization;
    Localization* localization_ = nullptr;
};

}  // namespace engine
