/*
 * Fills a pool of inactive bills once, then serves each sale from it in a task of its own. Drops
 * from overlapping sales share the lying count and the drop-point index, so they take turns over
 * the same points and the same limit.
 */
#include "Game/Economy/MoneySpawner.h"

#include "Engine/Core/Scene.h"
#include "Game/Economy/Money.h"
#include "Game/Prisoners/Store.h"

void MoneySpawner::Reflect(Engine::Reflector& r) {
    r.Field("_store", _store);
    r.Field("_moneyTemplate", _moneyTemplate);
    r.Field("_points", _points);
    r.Field("_maxCount", _maxCount, Engine::Range::Count(500));
    r.Field("_moneyConteiner", _moneyConteiner);
}

void MoneySpawner::Awake() {
    const Money* moneyTemplate = _moneyTemplate.Get();
    Engine::SceneNode* pile = _moneyConteiner.Get();
    if (!moneyTemplate || !pile) return;
    for (int i = 0; i < _maxCount; ++i) {
        Engine::SceneObject& copy =
            GetScene().Instantiate(moneyTemplate->Object(), DropPoint(0), Node().Rotation(), pile);
        auto* bill = copy.GetComponent<Money>();
        bill->SetConteiner(pile);
        // Kept because a collected bill shrinks in flight; `Place` restores this scale.
        _defaultScale = copy.Node().LocalScale();
        copy.SetActive(false);
        _moneys.emplace_back(bill);
    }
}

void MoneySpawner::OnEnable() {
    if (Store* store = _store.Get())
        _sold = store->Sold.Subscribe([this](std::int32_t count) { OnSold(count); });
}

void MoneySpawner::OnDisable() {
    _sold.Reset();
}

void MoneySpawner::OnSold(int count) {
    if (count > 0) StartTask(Drop(count));
}

void MoneySpawner::ReduceCount() {
    --_currentCount;
}

Engine::Task MoneySpawner::Drop(int count) {
    for (int i = 0; i < count; ++i) {
        co_await Engine::Wait::Seconds(Delay);
        // Three points are used as 0, 1, 2, 0; with none the index returns to 0 each time and
        // `DropPoint` falls back to the pile.
        if (_counter >= _points.size()) _counter = 0;
        // The slot is lost, not postponed: with a limit of 10 and 8 lying, a sale of 5 places two
        // bills if none is collected meanwhile.
        if (_currentCount >= _maxCount) continue;  // the pile is full: this slot drops nothing
        // Null while every pooled bill is active, which can happen below the limit because flying
        // bills are no longer counted.
        if (Money* bill = FirstInactive()) Place(*bill);
        MoneySpawned.Invoke();
    }
}

Money* MoneySpawner::FirstInactive() const {
    for (const auto& ref : _moneys)
        if (Money* bill = ref.Get(); bill && !bill->Object().ActiveSelf()) return bill;
    return nullptr;
}

void MoneySpawner::Place(Money& bill) {
    // Cleared before activation, so the bill never counts as flying when it appears.
    bill.ChangeState(false);
    Engine::SceneNode& node = bill.Node();
    node.SetPosition(DropPoint(_counter));
    node.SetLocalScale(_defaultScale);
    node.SetEulerAngles({0.0f, 90.0f, 0.0f});
    bill.Object().SetActive(true);
    bill.SetMoneySpawner(this);
    // Balanced by `ReduceCount` when the bill is paid.
    ++_currentCount;
    ++_counter;
    bill.DisableRigidbody(_delayForStopMoney);
}

glm::vec3 MoneySpawner::DropPoint(std::size_t index) const {
    // An index past the end or an empty entry falls through to the pile.
    if (index < _points.size())
        if (const Engine::SceneNode* point = _points[index].Get()) return point->Position();
    // Without drop points the bills fall onto the middle of the pile.
    if (const Engine::SceneNode* pile = _moneyConteiner.Get()) return pile->Position();
    return Node().Position();
}
