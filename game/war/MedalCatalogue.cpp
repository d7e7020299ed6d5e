/*
 * Holds the fixed tables of medals and sub-medals, finds entries in them by key, and settles a
 * medal once its sub-medals are complete. The keys do double duty: they identify table rows and
 * are also the names under which progress is kept in the settings store. From a sub-medal key,
 * medalOf leads to the medal whose key completeGroup takes. The tables are constant, so the only
 * state that changes is in the settings.
 */
#include "game/war/MedalCatalogue.h"

#include "engine/platform/SettingsStore.h"

// The table is built on the first call and lives until the program ends, so references and
// pointers into it stay valid and callers must not free them.
const std::vector<Medal>& MedalCatalogue::medals() {
    // Each row gives the medal's key, its sub-medals (key, title, text), the coins completeGroup
    // answers, the settings key it unlocks or null, and the medal's text. Changing a key would cut
    // it off from progress already saved under the old one.
    static const std::vector<Medal> all = {
        {"MEDALOFBRAVERY",
         {{"BRAVEHEART", "Braveheart", "Finish 1 whole game\nwithout bombs"},
          {"TISBUTASCRATCH", "Tis' but a Scratch", "Finish 1 whole game\nwith 3 or less\nBlue Fireball Ants"},
          {"FORGREATJUSTICE", "Great Justice", "Earn 50,000 points\nin 1 game "}},
         100,
         nullptr,
         "Unlock all the sub-medals\nto achieve the Medal of Bravery\nRewards:\n100 Coins"},
        {"MEDALOFSURVIVAL",
         {{"RESOURCEFUL", "Resourceful", "Use 10 bombs to\nkill 60 ants"},
          {"ENDURANCE", "Endurance", "Survive 10 waves without\nlosing any Blue Fireball\nAnts in 1 game"},
          {"INVINCIBLE", "Invincible", "Survive 18 waves without\nlosing any Blue Fireball\nAnts in 1 game"}},
         50,
         "MARSHYAREAUNLOCKED",
         "Unlock all the sub-medals\nto achieve the Medal of Survival\nRewards:\n50 Coins\nMarshy Massacre "
         "Background"},
        {"MEDALOFUSURPER",
         {{"REBELLION", "Rebellion", "Destroy 5 leaves with\nbombs in 1 game"},
          {"ARSONIST", "Arsonist", "Kill 120 ants with\nfire in 1 game"},
          {"HERESY", "Heresy", "Kill the Queen only\nwith weapons in 1\nwhole game"}},
         100,
         "BARRENLANDUNLOCKED",
         "Unlock all the sub-medals\nto achieve the Medal of Usurper\nRewards:\n100 Coins\nDesert Decimation "
         "Background"},
        {"MEDALOFINSANITY",
         {{"MADNESS", "Madness", "Kill 200 ants with\njust taps in 1 game"},
          {"BLOODLUST", "Bloodlust", "Break 5 leaves with\njust taps in 1 game"},
          {"AGENTOFCHAOS", "Agent of Chaos", "Use weapons to kill\n300 ants in 1 game"}},
         100,
         "INFERNOUNLOCKED",
         "Unlock all the sub-medals\nto achieve the Medal of Insanity\nRewards:\n100 Coins\nBlazing "
         "Battlefield Background"},
        {"MEDALOFWEALTH",
         {{"SHOPAHOLIC", "Shopaholic", "Buy 1 small stockpile\nof weapons from\nthe store"},
          {"BIGSPENDER", "Big Spender", "Buy any item from\nstore worth more than\n2000 coins"},
          {"SKINDEEP", "Skin Deep", "Buy all weapon skins\nfrom the store"},
          {"KACHING", "Ka-Ching!", "Buy this medal!\nPrice 2500 Coins"}},
         0,
         nullptr,
         "Unlock all the sub-medals\nto achieve the Medal of Wealth\nRewards:\n150 Coins"},
        {"MEDALOFTHEMISER",
         {{"GOLDDIGGER", "Gold Digger", "Earn 175 gold from\n1 game"},
          {"CHEAPSKATE", "Cheapskate", "Don\u2019t use more than\n5 bombs & saws in\n1 game"},
          {"GREEDY", "Greedy", "Kill all Golden Beetles\nin the 3rd wave of\n1 game"},
          {"DONATION", "Donation", "Earn 100 gold from\nthe Free gifts section"}},
         25,
         nullptr,
         "Unlock all the sub-medals\nto achieve the Medal of the Miser\nRewards:\n25 Coins"},
        {"MEDALOFTHEJESTER",
         {{"SAYWHAT", "Say What?!", "Don\u2019t tap any Golden\nBeetles in 1 whole game"},
          {"TBOMBING", "T-Bombing", "Use 5 bombs without\n killing anything in 1 game"},
          {"ISAWWHATUDT", "I Saw What\nYou Did There", "Use 1 saw to kill\n1 ant in 1 game"},
          {"IDTAPTHAT", "I'd Tap That", "Tap Leprechaun Beetle\nonly once in 1 game"},
          {"ONEDOESNS", "One Does\nNot Simply", "Tap Leprechaun Beetle\n40 times in 1 wave"},
          {"CLOSEENOUGH", "Close Enough", "Die in the hands\nof the Queen"}},
         100,
         nullptr,
         "Unlock all the sub-medals\nto achieve the Medal of the Jester\nRewards:\n100 Coins"},
    };
    return all;
}

// Keys must match exactly, and an unknown key gives null, so callers have to check the answer.
const Medal* MedalCatalogue::medal(const std::string& medalKey) {
    for (const Medal& m : medals())
        if (medalKey == m.key) return &m;
    return nullptr;
}

// Searches the sub-medals of each medal in turn; "GREEDY", for example, leads to MEDALOFTHEMISER.
// The key of a medal itself is not matched here and gives null.
const Medal* MedalCatalogue::medalOf(const std::string& subMedalKey) {
    for (const Medal& m : medals())
        for (const SubMedal& sub : m.subMedals)
            if (subMedalKey == sub.key) return &m;
    return nullptr;
}

// These 21 rows leave out five sub-medals of the main table: the four of MEDALOFWEALTH and
// DONATION. The rows are joined to that table by key alone, so a key has to be spelled the same in
// both.
const std::vector<BattleSubMedal>& MedalCatalogue::battleSubMedals() {
    // key, bombs, saws, coins, banner
    static const std::vector<BattleSubMedal> all = {
        {"BRAVEHEART", 2, 2, 0, 0},  {"TISBUTASCRATCH", 0, 0, 0, 0}, {"FORGREATJUSTICE", 0, 0, 50, 13},
        {"RESOURCEFUL", 0, 2, 0, 1}, {"ENDURANCE", 0, 0, 0, 2},      {"INVINCIBLE", 0, 0, 50, 3},
        {"REBELLION", 0, 0, 25, 4},  {"ARSONIST", 0, 0, 0, 5},       {"HERESY", 0, 0, 0, 0},
        {"MADNESS", 0, 0, 0, 6},     {"BLOODLUST", 0, 0, 0, 7},      {"AGENTOFCHAOS", 0, 0, 0, 8},
        {"GOLDDIGGER", 0, 0, 0, 9},  {"CHEAPSKATE", 0, 0, 0, 0},     {"GREEDY", 0, 0, 0, 10},
        {"SAYWHAT", 0, 0, 50, 0},    {"TBOMBING", 3, 0, 0, 12},      {"ISAWWHATUDT", 0, 3, 0, 0},
        {"IDTAPTHAT", 0, 0, 0, 0},   {"ONEDOESNS", 0, 0, 0, 11},     {"CLOSEENOUGH", 0, 0, 50, 0},
    };
    return all;
}

// Null is an ordinary answer here, since a valid sub-medal such as KACHING has no row in this
// table.
const BattleSubMedal* MedalCatalogue::battleSubMedal(const std::string& subMedalKey) {
    for (const BattleSubMedal& sub : battleSubMedals())
        if (subMedalKey == sub.key) return &sub;
    return nullptr;
}

// Answers the coins due but does not pay them; that is left to the caller. The sub-medal just
// earned must already be stored as true, or the group still counts as incomplete. With all three
// sub-medals of MEDALOFSURVIVAL set, the first call stores MEDALOFSURVIVAL and MARSHYAREAUNLOCKED
// and answers 50, and a second call answers 0.
int MedalCatalogue::completeGroup(const std::string& medalKey) {
    const Medal* m = medal(medalKey);
    if (!m) return 0;
    auto& settings = engine::SettingsStore::shared();
    // This check makes the reward a single one: without it each later call would answer the coins
    // again.
    if (settings.getBool(m->key, false)) return 0;
    // One sub-medal that is unset or was never stored is enough to leave without writing anything.
    for (const SubMedal& sub : m->subMedals)
        if (!settings.getBool(sub.key, false)) return 0;
    settings.setBool(m->key, true);
    if (m->unlocksKey) settings.setBool(m->unlocksKey, true);
    // Flushed once, after both flags are set, so the medal and what it unlocks are written out
    // together.
    settings.flush();
    return m->coins;
}
