#pragma once
// The clothing counter at the exit: every prisoner served there is a sale of `_count` bills.
#include "Game/Prisoners/CountedStore.h"

class ClothOnExit : public CountedStore {
public:
    static constexpr const char* TypeName = "ClothOnExit";
};
