#include "engine/ui/Font.h"

namespace engine {

Font::Font(std::string name, std::string path, std::shared_ptr<const FontMetrics> metrics)
    : name_(std::move(name)), path_(std::move(path)), metrics_(std::move(metrics)) {
    if (!metrics_) metrics_ = std::make_shared<FixedAdvanceFontMetrics>();
}

std::shared_ptr<const Font> Font::Default() {
    // Immutable, so sharing it between engine contexts leaks no state.
    static const std::shared_ptr<const Font> font = std::make_shared<Font>("Default");
    return font;
}

}  // namespace engine
