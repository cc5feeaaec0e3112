/*
 * Sends a sold item's node on a tween and destroys its object when the tween completes.
 */
#include "Game/Prisoners/Store.h"

#include "Engine/Core/Scene.h"
#include "Engine/Tween/Tweens.h"
#include "IdleGame/Model/StackableObject.h"

void Store::FlyAway(Brenvik::IdleGame::Model::StackableObject& item, const Engine::SceneNode* point,
                    float duration) {
    Engine::SceneNode* view = item.View();
    if (view == nullptr) return;
    Engine::Scene* scene = &GetScene();
    // The callback runs later, so it keeps a `Ref` and tests it: the object may be gone before
    // landing.
    Engine::Ref<Engine::SceneObject> object = &view->Object();
    Engine::Tweens::Move(*view, point ? point->Position() : view->Position(), duration)
        .OnComplete([scene, object] {
            if (object) scene->Destroy(*object);
        });
}
