/*
 * Passes a component's requests on to the scene that owns its object, and builds delayed and
 * repeating calls as coroutine tasks.
 */
#include "Engine/Core/Component.h"

#include "Engine/Core/Scene.h"
#include "Engine/Core/World.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    GetScene().SetComponentEnabled(*this, enabled);
}

void Component::SetUpdateIdle(bool idle) {
    if (_updateIdle == idle) return;
    _updateIdle = idle;
    // An unattached component has no object to reach a scene through, so only the flag is kept.
    if (_object) GetScene().RunStateChanged(*this);
}

World& Component::GetWorld() const {
    return GetScene().GetWorld();
}
const Time& Component::GetTime() const {
    return GetScene().GetTime();
}
Random& Component::GetRandom() const {
    return GetWorld().GetRandom();
}

TaskHandle Component::StartTask(Task task) {
    return GetScene().Tasks().Start(std::move(task), _object);
}

namespace {
Task DelayedCall(float delay, std::function<void()> action) {
    co_await Wait::Seconds(delay);
    action();
}
// The parameters are by value so they live in the coroutine across its waits. With delay 2 and
// period 5, calls fall due around 2, 7 and 12 seconds.
Task RepeatedCall(float delay, float period, std::function<void()> action) {
    co_await Wait::Seconds(delay);
    while (true) {
        action();
        co_await Wait::Seconds(period);
    }
}
}  // namespace

TaskHandle Component::Invoke(float delay, std::function<void()> action) {
    return StartTask(DelayedCall(delay, std::move(action)));
}

TaskHandle Component::InvokeRepeating(float delay, float period, std::function<void()> action) {
    return StartTask(RepeatedCall(delay, period, std::move(action)));
}

}  // namespace Engine
