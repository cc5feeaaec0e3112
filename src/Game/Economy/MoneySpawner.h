#pragma once
// The bill pool of one sale point: every sale drops its bills, one by one, onto the pile.
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

class Money;
class Store;

/// Makes `_maxCount` copies of its bill template under the pile's node when it is created, and answers
/// each sale by placing that many of them, one every `Delay` seconds, at its drop points in turn. It
/// never places a bill while `_maxCount` of its bills lie uncollected; the pool itself never lets
/// more than `_maxCount` be out at once.
class MoneySpawner : public Engine::Component {
public:
    static constexpr const char* TypeName = "MoneySpawner";
    /// Seconds before each bill of a sale, the first one included.
    static constexpr float Delay = 0.2f;

    /// A bill slot of a sale was served while the pile was below `_maxCount` (also when every pooled
    /// bill was still in flight and none could be placed).
    Engine::Event<> MoneySpawned;

    void Reflect(Engine::Reflector& r) override;
    void Awake() override;
    /// Answers its sale point's `Sold` while enabled.
    void OnEnable() override;
    void OnDisable() override;

    /// A sale of `count` bills: starts its drop, which runs beside those of earlier sales.
    void OnSold(int count);
    /// One of this spawner's bills was paid.
    void ReduceCount();

    /// The pool, in the order bills are taken.
    const std::vector<Engine::Ref<Money>>& Bills() const { return _moneys; }
    /// The pile's node, under which the pool lives.
    Engine::SceneNode* Pile() const { return _moneyConteiner.Get(); }
    /// Bills placed and not yet collected.
    int CurrentCount() const { return _currentCount; }

private:
    Engine::Task Drop(int count);
    Money* FirstInactive() const;
    void Place(Money& bill);
    glm::vec3 DropPoint(std::size_t index) const;

    Engine::Ref<Store> _store;
    Engine::Ref<Money> _moneyTemplate;
    std::vector<Engine::Ref<Engine::SceneNode>> _points;
    int _maxCount = 10;
    Engine::Ref<Engine::SceneNode> _moneyConteiner;

    std::vector<Engine::Ref<Money>> _moneys;
    int _currentCount = 0;
    std::size_t _counter = 0;
    float _delayForStopMoney = 2.0f;
    glm::vec3 _defaultScale{1.0f};
    Engine::Subscription _sold;
};
