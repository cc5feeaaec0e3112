/*
 * Sets the mask again every Update, so another writer's value lasts only until then.
 */
#include "Game/Player/LayersSwitcher.h"

#include "Engine/Camera/Camera.h"

void LayersSwitcher::Reflect(Engine::Reflector& r) {
    r.Field("_camera", _camera);
}

void LayersSwitcher::Update() {
    if (Engine::Camera* camera = _camera.Get()) camera->SetCullingMask(CullingMask);
}
