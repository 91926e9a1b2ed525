#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiEvent.h"

namespace engine {
struct Sprite;
class Image;
}  // namespace engine

/// A frame animation on an image.
class UISpriteAnimation : public engine::Behaviour {
public:
    engine::UiEvent<> AnimComplete;
    engine::Ref<engine::Image> m_Image;
    std::vector<std::shared_ptr<const engine::Sprite>> m_SpriteArray;
    /// Seconds per frame.
    float m_Speed = 0.02f;
    bool bAutoStart = true;
    bool bLoop = true;
    bool bHideOnComplete = false;
    int m_IndexSprite = 0;
    engine::RoutineHandle m_CorotineAnim;
    bool IsDone = false;

    /// Runs the frames on from where they stood.
    void Func_PlayUIAnim();
    /// Ends after one more frame (raising `AnimComplete`).
    void Func_StopUIAnim() { IsDone = true; }

protected:
    void Start() override;

private:
    engine::Routine Frames();
};
