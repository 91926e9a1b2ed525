/*
 * Gives static access to the current engine's clock. The getters return stored values and measure
 * nothing themselves, so readings change only when the engine's time record does.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace engine {

float Time::deltaTime() {
    return Engine::Current().time().deltaTime;
}
float Time::unscaledDeltaTime() {
    return Engine::Current().time().unscaledDeltaTime;
}
double Time::time() {
    return Engine::Current().time().time;
}
double Time::unscaledTime() {
    return Engine::Current().time().unscaledTime;
}
double Time::realtimeSinceStartup() {
    return Engine::Current().time().realtime;
}
float Time::timeScale() {
    return Engine::Current().time().timeScale;
}
void Time::SetTimeScale(float scale) {
    // Negative values and NaN both fail the comparison and become 0, which stops game time instead
    // of reversing it.
    Engine::Current().time().timeScale = scale > 0.0f ? scale : 0.0f;
}
std::uint64_t Time::frameCount() {
    return Engine::Current().time().frameCount;
}
int Time::targetFrameRate() {
    return Engine::Current().time().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    Engine::Current().time().targetFrameRate = fps;
}

}  // namespace engine
