#include "game/framework/glyphor/LineGraphic.h"

#include "game/framework/CubicSpline.h"

namespace Glyphor {

void UILine::SetPoints(const std::vector<engine::Vector2>& newPoints) {
    CopyPoints(newPoints);
    const int count = static_cast<int>(linePoints.size());
    if (cubicSpline && count >= 3) {
        if (cubicSplinePoints < count) cubicSplinePoints = count;
        std::vector<float> x, y;
        for (const engine::Vector2& p : linePoints) {
            x.push_back(p.x);
            y.push_back(p.y);
        }
        std::vector<float> xs, ys;
        CubicSpline::FitParametric(x, y, cubicSplinePoints, xs, ys);
        linePoints.clear();
        for (std::size_t i = 0; i < xs.size(); ++i) linePoints.push_back({xs[i], ys[i]});
    }
    SetVerticesDirty();
}

void UILine::OnPopulateMesh(engine::UiMesh& mesh, const engine::UiRect&) {
    BuildLine(mesh, cubicSpline);
}

}  // namespace Glyphor
