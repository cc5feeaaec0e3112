#include "Engine/Camera/VirtualCamera.h"

#include "Engine/Camera/CameraBrain.h"
#include "Engine/Core/Scene.h"

namespace Engine {

void VirtualCamera::UpdatePlacement() {
    if (SceneNode* follow = _follow.Get()) Node().SetPosition(follow->Position() + _offset);
    if (SceneNode* lookAt = _lookAt.Get()) Node().LookAt(lookAt->Position());
}

bool VirtualCamera::IsLive() const {
    const CameraBrain* brain = GetScene().FindSystem<CameraBrain>();
    return brain && brain->LiveCamera() == this;
}

void VirtualCamera::OnEnable() {
    GetScene().System<CameraBrain>().Register(*this);
}

// FindSystem: the scene may be tearing down, and must not make a new brain then.
void VirtualCamera::OnDisable() {
    if (CameraBrain* brain = GetScene().FindSystem<CameraBrain>()) brain->Unregister(*this);
}

}  // namespace Engine
