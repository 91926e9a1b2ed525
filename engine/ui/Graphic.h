#pragma once

#include <string>

#include "engine/ui/DrawList.h"
#include "engine/ui/LayoutMath.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Canvas;

/// What a graphic needs to know to add itself to a frame's draw list.
struct DrawContext {
    DrawList* list = nullptr;
    Affine2 toScreen;        ///< the graphic's rect space to screen pixels
    UiRect rect;             ///< the graphic's rect in its own space
    float alpha = 1.0f;      ///< product of the enclosing canvas groups' alphas
    bool clipped = false;
    UiRect clip;             ///< screen pixels, valid when clipped
};

/// Something drawn on a canvas: a colour, a mesh in its rect's space, and whether pointers can hit it.
class Graphic : public UiBehaviour {
public:
    const Color& GetColor() const { return color_; }
    /// Sets the colour; the mesh is rebuilt before the next draw.
    void SetColor(const Color& c);
    /// Multiplies the colour when drawn; selectables use it for their state tint so colour tweens keep working.
    void SetTint(const Color& tint) { tint_ = tint; }
    const Color& Tint() const { return tint_; }

    /// Whether pointer raycasts can hit this graphic.
    bool raycastTarget = true;

    /// Asks for the mesh to be rebuilt before the next draw (subclasses call it when a setting changes).
    void SetVerticesDirty() { dirty_ = true; }
    /// The mesh in the rect's own space, rebuilt now when dirty or when the rect changed size.
    const UiMesh& Mesh();
    /// The same for a rect the caller already knows.
    const UiMesh& Mesh(const UiRect& rect);

    /// True when a point in the rect's own space (`rect`) hits it; the rect by default.
    virtual bool HitTest(Vector2 localPoint, const UiRect& rect);
    /// Adds what it draws to the list (the mesh by default).
    virtual void Draw(DrawContext& ctx);
    /// Its own sizes for layouts along axis 0 (x) or 1 (y), with its rect as it stands; none by default.
    virtual bool LayoutInput(int axis, const UiRect& rect, LayoutSizes& out);

protected:
    /// Fills `mesh` (already cleared) in the rect's space; a plain quad of the colour by default. Vertex
    /// colours are drawn as given (times the tint and the groups' alpha), so they carry the colour.
    virtual void OnPopulateMesh(UiMesh& mesh, const UiRect& rect);
    /// Adds the mesh with the tint and alpha applied; subclasses with their own item kinds call it too.
    /// Adds the mesh to the draw list; the item added, or null when the mesh is empty.
    DrawItem* DrawMesh(DrawContext& ctx, const std::shared_ptr<const Sprite>& sprite);

    Color color_ = Color::white();

private:
    Color tint_ = Color::white();
    UiMesh mesh_;
    bool dirty_ = true;
    UiRect builtRect_;
};

/// Colour `c` times `tint`, with its alpha times `alpha`.
Color ApplyTint(const Color& c, const Color& tint, float alpha);

}  // namespace engine
