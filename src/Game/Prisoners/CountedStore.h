#pragma once
// A store whose every sale pays the same scene-set number of bills.
#include "Game/Prisoners/Store.h"

/// The shared part of the shower, the exit counter and the cell: `Sale()` raises `Sold(_count)`.
class CountedStore : public Store {
public:
    void Sale() override { OnSold(_count); }
    void Reflect(Engine::Reflector& r) override;
    int Count() const { return _count; }

private:
    int _count = 1;
};
