/*
 * Steps an image through a sprite list from a coroutine that waits before each frame.
 * Func_PlayUIAnim replaces the running coroutine, and IsDone, set by the last frame of a
 * non-looping run or by Func_StopUIAnim, makes it end.
 */
#include "game/framework/UISpriteAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void UISpriteAnimation::Start() {
    if (bAutoStart) Func_PlayUIAnim();
}

void UISpriteAnimation::Func_PlayUIAnim() {
    IsDone = false;
    // One run at a time: a second start would step the frames twice as fast.
    StopRoutine(m_CorotineAnim);
    m_CorotineAnim = StartRoutine(Frames());
}

engine::Routine UISpriteAnimation::Frames() {
    while (!m_SpriteArray.empty()) {
        co_await engine::WaitForSeconds{m_Speed};
        const int count = static_cast<int>(m_SpriteArray.size());
        // A finished run leaves the index at the count, so a replay wraps to frame 0 here.
        if (m_IndexSprite >= count) m_IndexSprite = 0;
        if (m_Image) m_Image->SetSprite(m_SpriteArray[static_cast<std::size_t>(m_IndexSprite)]);
        ++m_IndexSprite;
        if (m_IndexSprite >= count && !bLoop) IsDone = true;
        if (IsDone) {
            if (bHideOnComplete && m_Image) m_Image->gameObject()->SetActive(false);
            // Cleared before the event, so a listener that replays the animation keeps its new
            // handle.
            m_CorotineAnim = {};
            AnimComplete.Invoke();
            co_return;
        }
    }
}
