/*
 * Links the stored assistants' record, the player's balance and the listeners. `Awake` creates the
 * record and `Start` fills it; the changing methods use it unchecked, so they need `Awake` to have
 * run. A shop upgrade sets its values, takes the price and then saves, while a zone's hire takes
 * no money here.
 */
#include "IdleGame/AssistantsSavePresenter.h"

#include "Engine/Core/World.h"
#include "IdleGame/SoftCurrencyHolder.h"

namespace Brenvik::IdleGame {

void AssistantsSavePresenter::Reflect(Engine::Reflector& r) {
    GUIDComponent::Reflect(r);
    r.Field("_softCurrencyHolder", _softCurrencyHolder);
}

void AssistantsSavePresenter::Awake() {
    _saves = std::make_unique<Model::AssistantsSaves>(GetWorld().Prefs(), GUID());
}

void AssistantsSavePresenter::Start() {
    _saves->Load();
    Loaded.Invoke();
}

int AssistantsSavePresenter::Money() const {
    const SoftCurrencyHolder* holder = _softCurrencyHolder.Get();
    return holder ? holder->Value() : 0;
}

void AssistantsSavePresenter::ChangeCount(int value) {
    // Zones may unlock in any order: with 3 stored, number 2 changes nothing and number 5 stores
    // 5.
    if (_saves->Count() >= value) return;
    _saves->SetCount(value);
    _saves->Save();
    CountChanged.Invoke(value);
}

void AssistantsSavePresenter::OnSpeedUpgraded(int level, float value, int price) {
    _saves->SetSpeedLevel(level);
    _saves->SetSpeed(value);
    Spend(price);
    _saves->Save();
}

void AssistantsSavePresenter::OnCapacityUpgraded(int level, int value, int price) {
    _saves->SetCapacityLevel(level);
    _saves->SetCapacity(value);
    Spend(price);
    _saves->Save();
}

void AssistantsSavePresenter::OnCountUpgraded(int count, int price) {
    // Must be worked out before `SetCount` overwrites the old count it compares with.
    const bool grew = count > _saves->Count();
    _saves->SetCount(count);
    Spend(price);
    _saves->Save();
    if (grew) CountChanged.Invoke(count);
}

void AssistantsSavePresenter::Spend(int price) {
    if (SoftCurrencyHolder* holder = _softCurrencyHolder.Get()) holder->Spend(price);
}

}  // namespace Brenvik::IdleGame
