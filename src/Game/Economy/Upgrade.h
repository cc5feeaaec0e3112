#pragma once
// One step of an upgrade ladder, a data asset of the scene file.
#include "Engine/Core/Reflect.h"

/// A step's level (1 for the first purchase), the value it sets (a stack capacity, used as a whole
/// number, or a walking speed) and its price (0: free). No behaviour of its own.
class Upgrade {
public:
    void Reflect(Engine::Reflector& r) {
        r.Field("_level", _level, Engine::Range{1, 1000});
        r.Field("_value", _value, Engine::Range{0, 1e6});
        r.Field("_price", _price, Engine::Range::Count(2e9));
    }

    int Level() const { return _level; }
    float Value() const { return _value; }
    int Price() const { return _price; }

private:
    int _level = 1;
    float _value = 0.0f;
    int _price = 0;
};
