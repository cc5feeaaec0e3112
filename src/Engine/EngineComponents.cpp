/*
 * Fills the two registries handed in: one function adds the engine's component types, the other
 * its asset kinds. Each entry pairs a C++ type, given as the template argument, with the string it
 * is registered under. The functions share no state here and neither calls the other, so a caller
 * can fill one registry without the other.
 */
#include "Engine/EngineComponents.h"

#include "Engine/Camera/Camera.h"
#include "Engine/Camera/VirtualCamera.h"
#include "Engine/Input/Joystick.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Navigation/NavObstacle.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/SceneFile/AssetRegistry.h"
#include "Engine/SceneFile/ComponentRegistry.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/TextField.h"
#include "Engine/Ui/UiGroup.h"
#include "Engine/Ui/UiRect.h"
#include "Engine/Visual/AnimationController.h"
#include "Engine/Visual/Material.h"
#include "Engine/Visual/MeshRenderer.h"
#include "Engine/Visual/ParticleEffect.h"
#include "Engine/Visual/TextLabel.h"
#include "Engine/Physics/Volume.h"

namespace Engine {

// One line per type, e.g. registry.Add<Engine::Volume>("Volume");
void RegisterEngineComponents(ComponentRegistry& registry) {
    // The string is passed separately from the type, so renaming a class leaves its registered
    // name as it was. For Joystick and NavAgent it equals the `TypeName` constant in the class;
    // change both together.
    registry.Add<Engine::Volume>("Volume");
    registry.Add<Engine::RigidBody>("RigidBody");
    registry.Add<Engine::NavAgent>("NavAgent");
    registry.Add<Engine::NavObstacle>("NavObstacle");
    registry.Add<Engine::AnimationController>("AnimationController");
    registry.Add<Engine::ParticleEffect>("ParticleEffect");
    registry.Add<Engine::MeshRenderer>("MeshRenderer");
    registry.Add<Engine::TextLabel>("TextLabel");
    registry.Add<Engine::Canvas>("Canvas");
    registry.Add<Engine::UiRect>("UiRect");
    registry.Add<Engine::TextField>("TextField");
    registry.Add<Engine::Image>("Image");
    registry.Add<Engine::UiGroup>("UiGroup");
    registry.Add<Engine::Button>("Button");
    registry.Add<Engine::Slider>("Slider");
    registry.Add<Engine::Joystick>("Joystick");
    registry.Add<Engine::Camera>("Camera");
    registry.Add<Engine::VirtualCamera>("VirtualCamera");
}

// One line per kind, e.g. registry.Add<Engine::Material>("Material");
void RegisterEngineAssets(AssetRegistry& registry) {
    // Assets have a registry of their own, so this name is not added beside the component names
    // above.
    registry.Add<Engine::Material>("Material");
}

}  // namespace Engine
