#pragma once
// The shower: every full wash is a sale of `_count` bills.
#include "Game/Prisoners/CountedStore.h"

class Shower : public CountedStore {
public:
    static constexpr const char* TypeName = "Shower";
};
