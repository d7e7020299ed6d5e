// The medal catalogue's completion rule, for every medal: a group with a sub-medal missing completes
// nothing; the last sub-medal sets the medal (and the battlefield it unlocks), flushed, and answers its
// coins once.
#include <algorithm>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "game/war/MedalCatalogue.h"

using namespace engine;

namespace {

// Checks the medal catalogue against a second, hand-written table of groups, coins and unlocks.
// Completion is tried through the settings: sub-medal keys are set, completeGroup is called, and
// its answer and the medal's key are compared. A second test walks the same catalogue to match
// sub-medals with battle rewards.
struct Group {
    const char* medal;
    std::vector<std::string> subMedals;
    int coins;
    const char* unlocks;  // or null
};

// The order counts, because the catalogue is compared with this table index by index.
const Group kGroups[] = {
    {"MEDALOFBRAVERY", {"BRAVEHEART", "TISBUTASCRATCH", "FORGREATJUSTICE"}, 100, nullptr},
    {"MEDALOFSURVIVAL", {"RESOURCEFUL", "ENDURANCE", "INVINCIBLE"}, 50, "MARSHYAREAUNLOCKED"},
    {"MEDALOFUSURPER", {"REBELLION", "ARSONIST", "HERESY"}, 100, "BARRENLANDUNLOCKED"},
    {"MEDALOFINSANITY", {"MADNESS", "BLOODLUST", "AGENTOFCHAOS"}, 100, "INFERNOUNLOCKED"},
    // Its description names 150 coins; the medal pays nothing.
    {"MEDALOFWEALTH", {"SHOPAHOLIC", "BIGSPENDER", "SKINDEEP", "KACHING"}, 0, nullptr},
    {"MEDALOFTHEMISER", {"GOLDDIGGER", "CHEAPSKATE", "GREEDY", "DONATION"}, 25, nullptr},
    {"MEDALOFTHEJESTER",
     {"SAYWHAT", "TBOMBING", "ISAWWHATUDT", "IDTAPTHAT", "ONEDOESNS", "CLOSEENOUGH"},
     100,
     nullptr},
};

const char* const kBattlefields[] = {"MARSHYAREAUNLOCKED", "BARRENLANDUNLOCKED", "INFERNOUNLOCKED"};

using MedalCatalogueTest = apptest::AppTest;

TEST_F(MedalCatalogueTest, TheLastSubMedalOfAGroupCompletesItsMedalOnce) {
    SettingsStore& s = SettingsStore::shared();
    const auto& medals = MedalCatalogue::medals();
    // Stops the test on a mismatch, since the loop uses one index for both tables.
    ASSERT_EQ(medals.size(), std::size(kGroups));
    for (size_t i = 0; i < medals.size(); ++i) {
        const Group& g = kGroups[i];
        SCOPED_TRACE(g.medal);
        EXPECT_EQ(medals[i].key, std::string(g.medal)) << "the medal page's order";
        std::vector<std::string> subKeys;
        for (const SubMedal& sub : medals[i].subMedals)
            subKeys.push_back(sub.key);
        EXPECT_EQ(subKeys, g.subMedals);

        // Every sub-medal but one, whichever it is: nothing completes.
        for (const std::string& missing : g.subMedals) {
            s.clearForTesting();
            // Writes false for the missing key and true for the others, so each sub-medal takes
            // its turn as the one that holds the group back.
            for (const std::string& sub : g.subMedals)
                s.setBool(sub, sub != missing);
            EXPECT_EQ(MedalCatalogue::completeGroup(g.medal), 0) << "without " << missing;
            EXPECT_FALSE(s.getBool(g.medal));
        }

        s.clearForTesting();
        for (const std::string& sub : g.subMedals)
            s.setBool(sub, true);
        // The answer alone cannot prove completion: MEDALOFWEALTH completes with 0 coins, the same
        // number as an incomplete group. The medal's key is therefore read as well.
        EXPECT_EQ(MedalCatalogue::completeGroup(g.medal), g.coins);
        EXPECT_TRUE(s.getBool(g.medal));
        // All three battlefields are checked for each group, so a medal that opens the wrong one,
        // or one too many, fails too.
        for (const char* battlefield : kBattlefields)
            EXPECT_EQ(s.getBool(battlefield), g.unlocks && battlefield == std::string(g.unlocks))
                << battlefield;
        EXPECT_FALSE(s.hasPendingChanges()) << "flushed";
        EXPECT_EQ(MedalCatalogue::completeGroup(g.medal), 0) << "a held medal is not paid again";
    }
    EXPECT_EQ(MedalCatalogue::completeGroup("MEDALOFNOTHING"), 0);
    EXPECT_EQ(MedalCatalogue::medal("MEDALOFNOTHING"), nullptr);
}

TEST_F(MedalCatalogueTest, EverySubMedalButThoseOfTheShopsAndGiftsHasABattleReward) {
    const std::vector<std::string> earnedElsewhere = {"SHOPAHOLIC", "BIGSPENDER", "SKINDEEP", "KACHING",
                                                      "DONATION"};
    size_t inBattle = 0;
    for (const Medal& m : MedalCatalogue::medals())
        for (const SubMedal& sub : m.subMedals) {
            const bool elsewhere =
                std::find(earnedElsewhere.begin(), earnedElsewhere.end(), sub.key) != earnedElsewhere.end();
            // Null is required for exactly the five keys above and a reward for the rest, so both
            // a gap and a surplus entry show.
            EXPECT_EQ(MedalCatalogue::battleSubMedal(sub.key) == nullptr, elsewhere) << sub.key;
            // Compares addresses: medalOf has to point into the catalogue's own table and not to a
            // copy.
            EXPECT_EQ(MedalCatalogue::medalOf(sub.key), &m) << sub.key;
            inBattle += elsewhere ? 0 : 1;
        }
    // The seven groups hold 26 sub-medals; less the five earned elsewhere, 21 remain. An entry
    // listed twice would raise the size above that.
    EXPECT_EQ(MedalCatalogue::battleSubMedals().size(), inBattle) << "each listed once";
    EXPECT_EQ(MedalCatalogue::medalOf("MEDALOFBRAVERY"), nullptr);
}

}  // namespace
