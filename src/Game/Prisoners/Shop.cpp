/*
 * Sells from a shelf by two routes: a queue calls Sale directly, or buyers in the collision volume
 * file requests that Update answers. A buyer the shelf can supply moves from _requests to _served,
 * and leaving the volume removes it from both.
 */
#include "Game/Prisoners/Shop.h"

#include <algorithm>

namespace {

/// Removes the references that read as none and those naming `buyer`.
void Drop(std::vector<Engine::Ref<Buyer>>& list, const Buyer* buyer) {
    std::erase_if(list, [buyer](const Engine::Ref<Buyer>& b) { return !b || b.Get() == buyer; });
}

bool Holds(const std::vector<Engine::Ref<Buyer>>& list, const Buyer* buyer) {
    return std::any_of(list.begin(), list.end(),
                       [buyer](const Engine::Ref<Buyer>& b) { return b.Get() == buyer; });
}

}  // namespace

void Shop::Reflect(Engine::Reflector& r) {
    r.Field("_collisionHandler", _collisionHandler);
    r.Field("_stackPresenter", _stackPresenter);
    r.Field("_point", _point);
    r.Field("_count", _count, Engine::Range::Count(1000));
    r.Field("_countForSale", _countForSale, Engine::Range::Count(100));
    r.Field("_duration", _duration, Engine::Range::Duration(60));
    r.Field("_durationDelay", _durationDelay, Engine::Range::Duration(60));
}

void Shop::Start() {
    // Sale lengthens _duration item by item and puts this value back at the end, so it has to be
    // saved before the first sale.
    _defaultDuration = _duration;
}

void Shop::OnEnable() {
    if (auto* handler = _collisionHandler.Get()) {
        _triggered = handler->Triggered.Subscribe([this](Buyer* buyer) { OnBuyerBougth(buyer); });
        _left = handler->Left.Subscribe([this](Buyer* buyer) { OnBuyerLeft(buyer); });
    }
}

void Shop::OnDisable() {
    _triggered.Reset();
    _left.Reset();
    _requests.clear();
}

int Shop::Count() const {
    return _stackPresenter ? _stackPresenter->Count() : 0;
}

void Shop::Sale() {
    Brenvik::IdleGame::StackPresenter& shelf = *_stackPresenter;
    for (int i = 0; i < _countForSale; ++i) {
        // The stagger comes from growing durations within one pass: with a duration of 1, a delay
        // of 0.2 and three items, the flights get 1, 1.2 and 1.4.
        FlyAway(*shelf.RemoveAt(0), _point.Get(), _duration);
        _duration += _durationDelay;
    }
    _duration = _defaultDuration;
    OnSold(_count);
}

bool Shop::WasServed(const Engine::SceneObject& body) const {
    const Buyer* buyer = body.GetComponent<Buyer>();
    return buyer && Holds(_served, buyer);
}

void Shop::OnBuyerBougth(Buyer* buyer) {
    // A physics report: the sale itself waits for the shop's next frame.
    if (buyer && !Holds(_served, buyer) && !Holds(_requests, buyer)) _requests.emplace_back(buyer);
}

void Shop::OnBuyerLeft(Buyer* buyer) {
    // Forgetting the buyer here ends its visit, so it can buy again when it comes back.
    Drop(_served, buyer);
    Drop(_requests, buyer);
}

void Shop::Update() {
    ServeWaitingBuyers();
}

void Shop::ServeWaitingBuyers() {
    // A request the shelf cannot meet is dropped: the buyer asks again with its next physics step.
    const std::vector<Engine::Ref<Buyer>> requests = std::move(_requests);
    // The loop below works on the moved-out list, so a request filed during Sale waits for the
    // next frame instead of disturbing the iteration.
    _requests.clear();
    for (const Engine::Ref<Buyer>& buyer : requests) {
        // The shelf is counted again for each buyer: with 3 items and 2 per sale, the first is
        // served and the second dropped.
        if (!buyer || Holds(_served, buyer.Get()) || !_stackPresenter || Count() < _countForSale) continue;
        // Recorded before Sale, so a listener to the sale already sees this buyer as served.
        _served.push_back(buyer);
        Sale();
    }
}
