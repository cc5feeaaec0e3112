#pragma once
// A shop: its shelf is a stack the player fills, and every sale takes `CountForSale` items off it.
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Game/Prisoners/Store.h"
#include "Game/Prisoners/StoreCollisionHandler.h"
#include "IdleGame/StackPresenter.h"

/// The shop line in front of it (`QueueContainer`) calls `Sale()` for the prisoner it served. A
/// buyer standing in `_collisionHandler`'s volume asks for a sale every physics step; the shop
/// answers at most once per visit of that buyer, only while the shelf holds a sale's worth, and in
/// its own frame work rather than inside the physics report.
class Shop : public Store {
public:
    static constexpr const char* TypeName = "Shop";

    void Reflect(Engine::Reflector& r) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Takes `CountForSale` items off the shelf, oldest first, flies each to `_point` (one after
    /// another, `_durationDelay` apart) and raises `Sold(_count)` at once. The caller makes sure
    /// the shelf holds enough (`Count() >= CountForSale()`), as the stack fails on a missing item.
    void Sale() override;

    /// Items on the shelf.
    int Count() const;
    int CountForSale() const { return _countForSale; }
    int BillsPerSale() const { return _count; }
    Brenvik::IdleGame::StackPresenter* GetStackPresenter() const { return _stackPresenter.Get(); }
    /// A buyer standing in the buyer volume that this visit has already paid for.
    bool WasServed(const Engine::SceneObject& body) const;

private:
    void OnBuyerBougth(Buyer* buyer);
    void OnBuyerLeft(Buyer* buyer);
    void ServeWaitingBuyers();

    Engine::Ref<StoreCollisionHandler> _collisionHandler;
    Engine::Ref<Brenvik::IdleGame::StackPresenter> _stackPresenter;
    Engine::Ref<Engine::SceneNode> _point;
    int _count = 1;
    int _countForSale = 1;
    float _duration = 1.0f;
    float _durationDelay = 0.0f;
    float _defaultDuration = 1.0f;

    /// Buyers that asked since the last frame, each once.
    std::vector<Engine::Ref<Buyer>> _requests;
    /// Buyers paid for and still inside the volume.
    std::vector<Engine::Ref<Buyer>> _served;
    Engine::Subscription _triggered, _left;
};
