#include "IdleGame/ObjectCreator.h"

#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneNode.h"
#include "Engine/Ui/TextField.h"

namespace Brenvik::IdleGame {

void ObjectCreator::Reflect(Engine::Reflector& r) {
    ItemCreator::Reflect(r);
    r.Field("_spawnObjectPosition", _spawnObjectPosition);
    r.Field("_objectTransferZone", _objectTransferZone);
    r.Field("_timeBetweenSpawnItem", _timeBetweenSpawnItem, Engine::Range::Duration());
    r.Field("_text", _text);
}

void ObjectCreator::OnEnable() {
    if (auto* zone = _objectTransferZone.Get())
        _transfered = zone->Transfered.Subscribe([this] { OnTransfered(); });
    _timeOver = Timer.Completed.Subscribe([this] { OnTimeOver(); });
}

void ObjectCreator::OnDisable() {
    _transfered.Reset();
    _timeOver.Reset();
}

void ObjectCreator::Start() {
    StartPeriod();
}

void ObjectCreator::StartPeriod() {
    if (_timeBetweenSpawnItem > 0.0f) Timer.Start(_timeBetweenSpawnItem);
}

void ObjectCreator::OnTimeOver() {
    if (StackIsFull) return;
    // Without a spawn point the items come out of the creator itself.
    Engine::SceneNode* spawn = _spawnObjectPosition.Get();
    CreateItems(CreatingItemCount, spawn ? *spawn : Node());
}

void ObjectCreator::CreateItems(int count, Engine::SceneNode& transmittingObject) {
    const int made = Template && StackPresenter ? CalculateCreatedItemsCount(count) : 0;
    // A stack that refuses the template's layer (a scene that pairs them wrongly) gets nothing.
    for (int i = 0; i < made && StackPresenter->CanAddToStack(Template->Layer()); ++i) {
        ++ItemsCount;
        Engine::SceneObject& copy = GetScene().Instantiate(Template->Object(), transmittingObject.Position(),
                                                           glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        StackPresenter->AddToStack(copy.GetComponent<StackableObjectPresenter>()->Stackable());
    }
    // At or past the capacity (which may have been lowered under the count): no new period.
    if (StackPresenter && ItemsCount >= StackPresenter->Capacity())
        StackIsFull = true;
    else
        StartPeriod();
}

void ObjectCreator::OnTransfered() {
    --ItemsCount;
    if (!StackIsFull) return;
    StackIsFull = false;
    StartPeriod();
    if (auto* text = _text.Get()) text->Object().SetActive(false);
}

}  // namespace Brenvik::IdleGame
