#include "Engine/Camera/CameraBrain.h"

#include <algorithm>

#include "Engine/Camera/Camera.h"
#include "Engine/Camera/VirtualCamera.h"
#include "Engine/Core/Scene.h"

namespace Engine {

void CameraBrain::Register(VirtualCamera& camera) {
    Unregister(camera);
    _cameras.emplace_back(&camera);
}

void CameraBrain::Unregister(VirtualCamera& camera) {
    std::erase_if(_cameras, [&camera](const Ref<VirtualCamera>& r) { return !r || r.Get() == &camera; });
}

VirtualCamera* CameraBrain::Choose() const {
    VirtualCamera* best = nullptr;
    for (const auto& r : _cameras)
        if (VirtualCamera* c = r.Get(); c && (!best || c->Priority() >= best->Priority())) best = c;
    return best;
}

// Looked up again only when the one found before is gone or switched off: a walk of the scene
// every frame would cost more than the rest of the brain.
Camera* CameraBrain::MainCamera() {
    Camera* c = _main.Get();
    if (!c || !c->Enabled() || !c->Object().ActiveInHierarchy()) {
        c = Camera::Main(GetScene());
        _main = c;
    }
    return c;
}

float CameraBrain::BlendProgress() const {
    return _blending && _blendTime > 0 ? std::clamp(_blendElapsed / _blendTime, 0.0f, 1.0f) : 1.0f;
}

void CameraBrain::GoLive(VirtualCamera& camera) {
    _live = &camera;
    _fromPosition = _position;
    _fromRotation = _rotation;
    _blendTime = camera.BlendTime();
    _blendElapsed = 0.0f;
    _blending = _hasView && _blendTime > 0;
}

void CameraBrain::LateFrame(float dt) {
    for (const auto& r : _cameras)
        if (VirtualCamera* c = r.Get()) c->UpdatePlacement();
    VirtualCamera* best = Choose();
    if (!best) return;
    if (best != _live.Get()) GoLive(*best);

    const glm::vec3 toPosition = best->Node().Position();
    const glm::quat toRotation = best->Node().Rotation();
    if (_blending) {
        _blendElapsed += dt;
        // Frame times add up in floating point: 60 frames of 1/60 s must end a 1 s blend.
        if (_blendElapsed >= _blendTime - 1e-5f) _blending = false;
    }
    if (_blending) {
        const float p = BlendProgress();
        const float s = p * p * (3 - 2 * p);
        _position = _fromPosition + (toPosition - _fromPosition) * s;
        _rotation =
            glm::slerp(_fromRotation, glm::dot(_fromRotation, toRotation) < 0 ? -toRotation : toRotation, s);
    } else {
        _position = toPosition;
        _rotation = toRotation;
    }
    _hasView = true;
    if (Camera* main = MainCamera()) {
        main->Node().SetPosition(_position);
        main->Node().SetRotation(_rotation);
    }
}

}  // namespace Engine
