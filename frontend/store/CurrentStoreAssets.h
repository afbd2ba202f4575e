#pragma once

#include "engine/base/Ref.h"
#include "codes/CurrentStoreAssetsCodes.h"
#include "frontend/store/PurchaseableItem.h"

#include <string>
#include <vector>

// The coin store's catalogue: every car that can be bought, with its price, keyed by the car
// codes. Built once, on the first getInstance, and kept for the whole run.
class CurrentStoreAssets : public engine::Ref, public CurrentStoreAssetsCodes {
public:
    static CurrentStoreAssets* getInstance();

    // The first item, in catalogue order, of that type whose code matches exactly (case
    // counts); a default item (empty code) when there is none.
    PurchaseableItem GetPurchaseableItem(const std::string& code, PurchaseableItemType type) const;

    const std::vector<PurchaseableItem>& getItems() const { return _items; }

private:
    CurrentStoreAssets() = default;
    void createVirtualCurrencyPurchaseableCars();

    std::vector<PurchaseableItem> _items;
};
