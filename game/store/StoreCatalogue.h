#pragma once

#include <span>
#include <string>

// One entry of the store: whether it is owned and in use (read from the settings when the store is
// built, and again when its tab is redrawn), its name on its row and in its pop-up ("\n" breaks the
// line), its price in coins (0 for the default skin and for the coin packs, which are paid in money),
// the price as shown (coins in digits, or a coin pack's money price) and the text of its pop-up.
struct StoreItem {
    bool isBought = false;
    bool isSelected = false;
    std::string name;
    int price = 0;
    std::string priceText;
    std::string description;
};

// The four tabs of the store, in the order of their toggles.
enum class StoreTab { War, Survival, Common, Coins };

// The shopping sub-medal a purchase tests.
enum class StoreMedalTest { None, SkinDeep, Shopaholic, BigSpender };

// The fixed facts of one item of the store: its settings keys, texts and price, and what buying it
// for coins gives and reports.
struct StoreEntry {
    const char* key;          // owned when true; null for the stocks and the coin packs
    const char* selectedKey;  // the skins' "in use" key; null for everything else
    const char* name;
    int price;
    const char* priceText;
    const char* description;
    const char* inGameId;  // reported after a purchase for coins; null for the coin packs
    int bombs;             // added to "Bomb" by a stock
    int saws;              // added to "Saw" by a stock
    StoreMedalTest test;
};

// The store's catalogue: 5 War upgrades, 9 Survival upgrades, 11 common items (four skins, the coin
// doubler, six stocks) and 4 coin packs. The store page copies it into its records when it is built.
class StoreCatalogue {
public:
    StoreCatalogue() = delete;

    static std::span<const StoreEntry> entries(StoreTab tab);
    // The skins' "in use" keys, in the common tab's order (items 0 to 3).
    static std::span<const char* const> skinSelectedKeys();
};
