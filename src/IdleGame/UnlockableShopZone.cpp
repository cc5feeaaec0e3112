/*
 * Unlocks a shop by switching its root object on and returning it; with no root set, nothing
 * happens and the result is null.
 */
#include "IdleGame/UnlockableShopZone.h"

namespace Brenvik::IdleGame {

Engine::SceneObject* UnlockableShopZone::Unlock(Engine::SceneNode& /*parent*/, bool /*onLoad*/,
                                                const std::string& /*guid*/) {
    Engine::SceneObject* root = _shopAndFactoryRoot.Get();
    if (root) root->SetActive(true);
    return root;
}

}  // namespace Brenvik::IdleGame
