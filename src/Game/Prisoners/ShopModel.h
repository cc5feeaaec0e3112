#pragma once
// A shop's counter that appears with the building animation when the shop is bought.
#include "Game/Prisoners/Construction.h"

class ShopModel : public Construction {
public:
    static constexpr const char* TypeName = "ShopModel";
};
