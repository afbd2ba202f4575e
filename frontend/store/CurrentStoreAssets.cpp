/*
 * Fills a fixed price list of cars once and answers look-ups in it. The first getInstance builds
 * the object and its list together, so no caller can see it empty. The ten single cars come first,
 * then the packs, and look-ups walk the list in that order. Nothing changes the list afterwards,
 * so a reference from getItems stays good for the whole run.
 */
#include "frontend/store/CurrentStoreAssets.h"

namespace {

// One row of the tables below; the text shared by a whole pack is passed separately.
struct PackEntry {
    const char* code;
    int price;
};

} // namespace

CurrentStoreAssets* CurrentStoreAssets::getInstance()
{
    // Kept for the rest of the run: screens hold on to nothing of it but copies of its items.
    static CurrentStoreAssets* const instance = [] {
        // A function-local static is initialised once by the language, even if two threads arrive
        // together.
        auto* assets = new CurrentStoreAssets();
        assets->createVirtualCurrencyPurchaseableCars();
        return assets;
    }();
    return instance;
}

// Appends without clearing, so it must run only once; a second run would double the catalogue.
void CurrentStoreAssets::createVirtualCurrencyPurchaseableCars()
{
    // Prices are in coins and belong to the code beside them, not to a position: the seventh car
    // costs less than the sixth.
    const PackEntry freeCars[] = {
        {FreeCarCode1, 1000},  {FreeCarCode2, 20000}, {FreeCarCode3, 30000}, {FreeCarCode4, 45000},
        {FreeCarCode5, 60000}, {FreeCarCode6, 65000}, {FreeCarCode7, 35000}, {FreeCarCode8, 40000},
        {FreeCarCode9, 50000}, {FreeCarCode10, 60000},
    };
    int number = 1;
    for (const PackEntry& car : freeCars) {
        // The name is made from the row's position, "Car 1" to "Car 10", so reordering the table
        // renames the cars.
        _items.push_back({car.code, "packs/freecars.png", "Car " + std::to_string(number), "", car.price,
                          PurchaseableItemType::Car});
        ++number;
    }

    // Each car of a pack becomes an item of its own with its own price; only name, description and
    // picture are shared. A pack of five rows adds five items.
    const auto addPack = [this](const char* name, const char* description, const char* image,
                                std::initializer_list<PackEntry> cars) {
        for (const PackEntry& car : cars)
            _items.push_back({car.code, image, name, description, car.price, PurchaseableItemType::Car});
    };
    const char* fiveCars = "Get an additional 5 cars";
    addPack("American Car Expansion Pack", fiveCars, "packs/americancars.png",
            {{AmericanCarExpansionPack1CodeCar1, 65000},
             {AmericanCarExpansionPack1CodeCar2, 70000},
             {AmericanCarExpansionPack1CodeCar3, 75000},
             {AmericanCarExpansionPack1CodeCar4, 80000},
             {AmericanCarExpansionPack1CodeCar5, 100000}});
    addPack("European Car Expansion Pack", fiveCars, "packs/europeancars.png",
            {{EuropeanCarExpansionPack1CodeCar1, 90000},
             {EuropeanCarExpansionPack1CodeCar2, 95000},
             {EuropeanCarExpansionPack1CodeCar3, 130000},
             {EuropeanCarExpansionPack1CodeCar4, 150000},
             {EuropeanCarExpansionPack1CodeCar5, 200000}});
    addPack("Asian Car Expansion Pack", fiveCars, "packs/asiancars.png",
            {{AsianCarExpansionPack1CodeCar1, 65000},
             {AsianCarExpansionPack1CodeCar2, 75000},
             {AsianCarExpansionPack1CodeCar3, 110000},
             {AsianCarExpansionPack1CodeCar4, 100000},
             {AsianCarExpansionPack1CodeCar5, 100000}});
    addPack("Police Car Expansion Pack", "Get an additional 5 police cars from around the world",
            "packs/policecars.png",
            {{PoliceCarExpansionPack1CodeCar1, 150000},
             {PoliceCarExpansionPack1CodeCar2, 150000},
             {PoliceCarExpansionPack1CodeCar3, 100000}});
    addPack("Racing Car Expansion Pack", "Get an additional 3 racing car types from around the world",
            "packs/racingcars.png",
            {{RacingCarExpansionPack1CodeCar1, 550000},
             {RacingCarExpansionPack1CodeCar2, 600000},
             {RacingCarExpansionPack1CodeCar3, 1000000}});
}

PurchaseableItem CurrentStoreAssets::GetPurchaseableItem(const std::string& code, PurchaseableItemType type) const
{
    for (const PurchaseableItem& item : _items) {
        // The type must match as well as the code. The items built above are all of type Car, so a
        // look-up for a Level finds nothing.
        if (item.Type == type && item.Code == code)
            return item;
    }
    // Callers recognise a miss by the empty code, not by an exception or a null pointer.
    return PurchaseableItem();
}
