#include "Game/Player/CarriedTowerSystem.h"

#include <algorithm>

#include "Game/Player/PhysStackHolder.h"

void CarriedTowerSystem::PhysicsStep(float /*dt*/) {
    std::erase_if(_holders, [](const Engine::Ref<PhysStackHolder>& h) { return !h; });
    // By index, and a removed holder only leaves a gap: a step may disable or enable holders.
    for (std::size_t i = 0; i < _holders.size(); ++i)
        if (PhysStackHolder* holder = _holders[i].Get()) holder->Step();
}

void CarriedTowerSystem::Add(PhysStackHolder& holder) {
    if (std::find(_holders.begin(), _holders.end(), &holder) == _holders.end())
        _holders.emplace_back(&holder);
}

void CarriedTowerSystem::Remove(PhysStackHolder& holder) {
    auto at = std::find(_holders.begin(), _holders.end(), &holder);
    if (at != _holders.end()) *at = nullptr;
}
