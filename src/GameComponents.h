#pragma once
// Every component type and asset kind scene files may name: the engine's and the game's. The game
// window, the headless runner and the scene checker all register through these two functions.
#include "Engine/SceneFile/SceneLoader.h"

void RegisterAllComponents(Engine::ComponentRegistry& registry);
void RegisterAllAssets(Engine::AssetRegistry& registry);
/// The scene loader that knows every engine and game component type and asset kind, and keeps the
/// game's scene rules (a level zone's mask holds the lower levels' areas).
Engine::SceneLoader MakeGameSceneLoader();
