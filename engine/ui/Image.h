#pragma once

#include <memory>

#include "engine/core/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageGeometry.h"

namespace engine {

/// Canvas units per sprite pixel: 100 units per `pixelsPerUnit` pixels.
float UnitsPerPixel(const Sprite& sprite);
/// A sprite's size in canvas units at its native resolution.
Vector2 NativeSize(const Sprite& sprite);

/// A sprite or a solid colour: simple, nine-sliced (or rounded), or filled by an amount.
class Image : public Graphic {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    /// Null shows the colour alone.
    void SetSprite(std::shared_ptr<const Sprite> sprite);

    ImageType GetType() const { return type_; }
    void SetType(ImageType type);
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    FillOrigin GetFillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin origin);
    float GetFillAmount() const { return fillAmount_; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount);
    bool GetFillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise);
    float GetCornerRadius() const { return cornerRadius_; }
    /// Rounds the corners of a simple image, or of a sliced one whose sprite has no borders.
    void SetCornerRadius(float radius, int segments = 6);

    /// Sizes the rect to the sprite's native size (nothing without a sprite).
    void SetNativeSize();

    bool LayoutInput(int axis, const UiRect& rect, LayoutSizes& out) override;
    void Draw(DrawContext& ctx) override;

protected:
    void OnPopulateMesh(UiMesh& mesh, const UiRect& rect) override;

private:
    std::shared_ptr<const Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    FillOrigin fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    float cornerRadius_ = 0.0f;
    int cornerSegments_ = 6;
};

}  // namespace engine
