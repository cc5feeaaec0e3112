/*
 * Asks for the depth texture once, in Awake, if a camera exists.
 */
#include "Game/Player/EnableDepth.h"

#include "Engine/Camera/Camera.h"

void EnableDepth::Awake() {
    if (Engine::Camera* camera = GetComponent<Engine::Camera>()) camera->SetDepthTexture(true);
}
