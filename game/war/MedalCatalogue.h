#pragma once

#include <string>
#include <vector>

// The War medals: 7 medals made of 26 sub-medals, each a persistent bool settings key that stays set
// once earned. The catalogue holds their keys, names and texts, and the one rule by which a medal is
// completed; the places that earn sub-medals (battles, the store, the medal page, the free-gift pages)
// call it and pay what it answers.
struct SubMedal {
    const char* key;
    const char* name;
    const char* condition;
};

// What a sub-medal earned in a War battle pays (bombs and saws to the stocks, coins into the battle's
// coins) and the number of the banner it queues on the War HUD (0: none).
struct BattleSubMedal {
    const char* key;
    int bombs;
    int saws;
    int coins;
    int banner;
};

struct Medal {
    const char* key;
    std::vector<SubMedal> subMedals;
    int coins;               // paid once when the group completes
    const char* unlocksKey;  // a battlefield unlocked with it, or null
    const char* description;
};

class MedalCatalogue {
public:
    MedalCatalogue() = delete;

    // The seven medals in the medal page's order.
    static const std::vector<Medal>& medals();
    // The medal with this key, or null.
    static const Medal* medal(const std::string& medalKey);

    // The medal whose group holds this sub-medal, or null.
    static const Medal* medalOf(const std::string& subMedalKey);

    // The 21 sub-medals a War battle earns, with their rewards and banners.
    static const std::vector<BattleSubMedal>& battleSubMedals();
    // The battle reward of a sub-medal, or null for one not earned in a battle.
    static const BattleSubMedal* battleSubMedal(const std::string& subMedalKey);

    // The completion rule: while the medal's key is false and every sub-medal of its group is held, set
    // the medal's key (and its battlefield key), flush, and answer the coins the caller must pay now.
    // Answers 0 when the medal is already held or the group is not complete.
    static int completeGroup(const std::string& medalKey);
};
