#include "game/framework/zentu/LineGraphic.h"

namespace zentu {

void UILine::SetPoints(const std::vector<engine::Vector2>& newPoints) {
    CopyPoints(newPoints);
    SetVerticesDirty();
}

void UILine::OnPopulateMesh(engine::UiMesh& mesh, const engine::UiRect&) {
    BuildLine(mesh, false);
}

}  // namespace zentu
