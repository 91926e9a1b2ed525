#pragma once

#include <memory>
#include <string>

#include "engine/ui/FontMetrics.h"

namespace engine {

/// A font asset: its name, the file a renderer loads, and the metrics used for layout.
class Font {
public:
    /// Without metrics the font measures with the fixed-advance stand-in.
    explicit Font(std::string name, std::string path = {}, std::shared_ptr<const FontMetrics> metrics = nullptr);

    const std::string& Name() const { return name_; }
    const std::string& Path() const { return path_; }
    const FontMetrics& Metrics() const { return *metrics_; }

    /// A shared font with the stand-in metrics, for labels that were given none.
    static std::shared_ptr<const Font> Default();

private:
    std::string name_;
    std::string path_;
    std::shared_ptr<const FontMetrics> metrics_;
};

}  // namespace engine
