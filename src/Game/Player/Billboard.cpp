/*
 * Finds the camera once in Awake and aims at its position every LateUpdate; without one, the
 * rotation stays.
 */
#include "Game/Player/Billboard.h"

#include "Engine/Camera/Camera.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneNode.h"

void Billboard::Awake() {
    _camera = GetScene().FindComponent<Engine::Camera>();
}

void Billboard::LateUpdate() {
    if (const Engine::Camera* camera = _camera.Get()) Node().LookAt(camera->Node().Position());
}
