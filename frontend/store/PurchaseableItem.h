#pragma once

#include <string>

// What a catalogue item unlocks.
enum class PurchaseableItemType : int { None = 0, Car = 1, Level = 2 };

// One thing the player can buy with coins. An empty code means that no item was found.
struct PurchaseableItem {
    std::string Code; // the Code of the car row (or level row) it unlocks
    std::string Image;
    std::string Name;
    std::string Description;
    int Price = 0; // coins
    PurchaseableItemType Type = PurchaseableItemType::None;
};
