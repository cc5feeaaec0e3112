// "shops": every shop: whether it is bought (active), the items on its shelf, what a sale takes and
// pays, and the sales made.
#include "Engine/Core/Scene.h"
#include "Engine/Core/World.h"
#include "Game/Prisoners/Shop.h"
#include "StateDump/StateDump.h"

namespace Gaolkeeper::StateDump {

nlohmann::ordered_json ShopsSection(const Context& context) {
    nlohmann::ordered_json shops = nlohmann::ordered_json::array();
    for (const Shop* shop : context.world.ActiveScene().FindComponents<Shop>(true)) {
        const auto* shelf = shop->GetStackPresenter();
        nlohmann::ordered_json entry;
        entry["path"] = shop->Object().Path();
        entry["active"] = shop->Object().ActiveInHierarchy();
        entry["shelf"] = shop->Count();
        entry["shelfCapacity"] = shelf ? shelf->Capacity() : 0;
        entry["countForSale"] = shop->CountForSale();
        entry["billsPerSale"] = shop->BillsPerSale();
        entry["sales"] = shop->SalesMade();
        shops.push_back(std::move(entry));
    }
    return shops;
}

}  // namespace Gaolkeeper::StateDump
