// The places of a War battle where sub-medals are tested, each called at its point of the battle's order:
// the HUD's score and coin update, and the battle layer's kill reports, wave starts, leprechaun and leaf
// returns and end of battle. Every test follows one rule: it runs only while its sub-medal and its medal
// are not held; an earned sub-medal is set and flushed, pays its reward into the battle, queues its banner
// on the HUD and counts towards the results page's medals; right after the test the medal's group is
// checked and a completed medal is paid into the battle too.
#include <functional>

#include "engine/platform/SettingsStore.h"
#include "game/battle/Bomb.h"
#include "game/battle/Saw.h"
#include "game/war/CoinBettle.h"
#include "game/war/Leaf.h"
#include "game/war/LeprechaunBettle.h"
#include "game/war/MedalCatalogue.h"
#include "game/war/Queen.h"
#include "game/war/WarMode.h"
#include "game/war/WarModeMenuLayer.h"

namespace {

// Where a test's rewards and banners go: `pay` takes bombs, saws and coins; banners queue on `hud`
// (none without one).
struct MedalSink {
    std::function<void(int bombs, int saws, int coins)> pay;
    WarModeMenuLayer* hud = nullptr;
};

bool held(const char* key) {
    return engine::SettingsStore::shared().getBool(key, false);
}

// The battle layer's sites pay through its reward hook, which hands them to the HUD's stock update.
MedalSink battleSink(WarMode* battle, WarModeMenuLayer* hud) {
    return {[battle](int bombs, int saws, int coins) { battle->handleGivenReward(bombs, saws, coins); }, hud};
}

// The HUD's own tests pay straight into its stock update and queue on itself.
MedalSink hudSink(WarModeMenuLayer* hud) {
    return {[hud](int bombs, int saws, int coins) { hud->updateData(bombs, saws, coins); }, hud};
}

// Earns the battle sub-medal when `passes`, unless it or its medal is already held. Answers whether it
// was earned now.
bool earn(const char* key, bool passes, const MedalSink& sink) {
    const BattleSubMedal* sub = MedalCatalogue::battleSubMedal(key);
    const Medal* medal = MedalCatalogue::medalOf(key);
    if (!sub || !medal || !passes || held(key) || held(medal->key)) return false;
    engine::SettingsStore& settings = engine::SettingsStore::shared();
    settings.setBool(key, true);
    settings.flush();
    if (sub->bombs || sub->saws || sub->coins) sink.pay(sub->bombs, sub->saws, sub->coins);
    if (sub->banner && sink.hud) sink.hud->queueBanner(sub->banner);
    ++medalCountInGameOver;
    return true;
}

// The medal's group check after a test; a medal completed now is paid into the battle.
void complete(const char* medalKey, const MedalSink& sink) {
    if (const int coins = MedalCatalogue::completeGroup(medalKey)) sink.pay(0, 0, coins);
}

int weaponKills() {
    return BaseGamePlay::totalNoOfAntsKilledByBomb + BaseGamePlay::totalNoOfAntsKilledBySaw +
           BaseGamePlay::totalNoOfAntsKilledByFireBall + BaseGamePlay::totalNoOfAntsKilledBySuperFireBall;
}

}  // namespace

// --- the HUD's score and coin update ----------------------------------------------------------------

void WarModeMenuLayer::checkPointsMedals() {
    if (gamePoints <= 49999 || held("MEDALOFBRAVERY") || held("FORGREATJUSTICE")) return;
    const MedalSink sink = hudSink(this);
    earn("FORGREATJUSTICE", true, sink);
    complete("MEDALOFBRAVERY", sink);
}

void WarModeMenuLayer::checkCoinsMedals() {
    if (gameCoins <= 174 || held("MEDALOFTHEMISER") || held("GOLDDIGGER")) return;
    const MedalSink sink = hudSink(this);
    earn("GOLDDIGGER", true, sink);
    complete("MEDALOFTHEMISER", sink);
}

// --- the battle layer's sites -----------------------------------------------------------------------

// A tap kill report, after the chain and the combo.
void WarMode::tapKillMedals() {
    if (held("MEDALOFINSANITY")) return;
    const MedalSink sink = battleSink(this, warHud());
    earn("MADNESS", totalNoOfAntsKilledByTapping > 199, sink);
    complete("MEDALOFINSANITY", sink);
}

// A bomb kill report, after its bonus.
void WarMode::bombKillMedals() {
    const MedalSink sink = battleSink(this, warHud());
    if (!held("MEDALOFSURVIVAL")) {
        earn("RESOURCEFUL", Bomb::totalNoOfBombUsed == 10 && totalNoOfAntsKilledByBomb > 59, sink);
        complete("MEDALOFSURVIVAL", sink);
    }
    if (!held("MEDALOFTHEJESTER")) {
        earn("TBOMBING", Bomb::totalNoOfBombWasted > 4, sink);
        complete("MEDALOFTHEJESTER", sink);
    }
}

// A fireball kill report while the super fireball charges, after the charge.
void WarMode::fireKillMedals() {
    if (held("MEDALOFUSURPER")) return;
    const MedalSink sink = battleSink(this, warHud());
    earn("ARSONIST", totalNoOfAntsKilledByFireBall + totalNoOfAntsKilledBySuperFireBall > 119, sink);
    complete("MEDALOFUSURPER", sink);
}

// Every kill report but a fireball's while the super fireball is ready or thrown, last.
void WarMode::weaponKillMedals() {
    if (held("MEDALOFINSANITY")) return;
    const MedalSink sink = battleSink(this, warHud());
    earn("AGENTOFCHAOS", weaponKills() > 299, sink);
    complete("MEDALOFINSANITY", sink);
}

// A wave begins, before its message.
void WarMode::waveStartMedals(int wave) {
    const MedalSink sink = battleSink(this, warHud());
    if ((wave == 11 || wave == 19) && !held("MEDALOFSURVIVAL")) {
        const bool allDefendersAlive = targets && targets->count() == 4;
        earn(wave == 11 ? "ENDURANCE" : "INVINCIBLE", allDefendersAlive, sink);
        complete("MEDALOFSURVIVAL", sink);
    }
    if (wave == 4 && !held("GREEDY") && !held("MEDALOFTHEMISER")) {
        // Every coin beetle that wave 3's pattern sent has been killed since it began.
        earn("GREEDY", totalNoOfCoinBeetleInvokedInAPattern == totalNoOfCoinBeetleKilledInAPattern, sink);
        complete("MEDALOFTHEMISER", sink);
    }
}

// A leprechaun beetle comes back, before it joins its pool (its taps join the battle's count here).
void WarMode::leprechaunReturnMedals(LeprechaunBettle* creature) {
    if (!creature) return;
    LeprechaunBettle::totalNoOftimesLeprechaunTapped += creature->noOfTimesTapped;
    if (held("MEDALOFTHEJESTER")) return;
    const MedalSink sink = battleSink(this, warHud());
    earn("ONEDOESNS", creature->noOfTimesTapped > 39, sink);
    complete("MEDALOFTHEJESTER", sink);
}

// A leaf has joined its pool.
void WarMode::leafReturnMedals() {
    const MedalSink sink = battleSink(this, warHud());
    if (!held("MEDALOFUSURPER")) {
        earn("REBELLION", Leaf::totalNoOfLeavesDestroyedByBomb > 4, sink);
        complete("MEDALOFUSURPER", sink);
    }
    if (!held("MEDALOFINSANITY")) {
        earn("BLOODLUST", Leaf::totalNoOfLeavesDestroyedByTapping == 5, sink);
        complete("MEDALOFINSANITY", sink);
    }
}

// The last blue ant fell to the Queen, after her victory speech.
void WarMode::queenDefeatMedals() {
    if (held("MEDALOFTHEJESTER")) return;
    const MedalSink sink = battleSink(this, warHud());
    earn("CLOSEENOUGH", true, sink);
    complete("MEDALOFTHEJESTER", sink);
}

// The end of the battle, after the blue ants left are counted and before the coins are banked: a
// victory's tests, which queue no banners (the results page shows their count).
void WarMode::checkIfMedalsAreAchievedAfterGameOver(GameOverType type) {
    if (type != kQueenSlain) return;
    const MedalSink sink = battleSink(this, nullptr);
    if (!held("MEDALOFBRAVERY")) {
        earn("BRAVEHEART", Bomb::totalNoOfBombUsed == 0, sink);
        earn("TISBUTASCRATCH", totalNoOfLivesRemain >= 1 && totalNoOfLivesRemain <= 3, sink);
        complete("MEDALOFBRAVERY", sink);
    }
    if (!held("MEDALOFUSURPER") && !held("HERESY")) {
        earn("HERESY", Queen::isQueenKilledOnlyUsingWeapon, sink);
        complete("MEDALOFUSURPER", sink);
    }
    if (!held("MEDALOFTHEMISER") && !held("CHEAPSKATE")) {
        earn("CHEAPSKATE", Bomb::totalNoOfBombUsed <= 5 && Saw::totalNoOfSawUsed <= 5, sink);
        complete("MEDALOFTHEMISER", sink);
    }
    if (!held("MEDALOFTHEJESTER")) {
        earn("SAYWHAT", !CoinBettle::isAnyCoinBeetleKilled, sink);
        earn("ISAWWHATUDT", totalNoOfAntsKilledBySaw == 1, sink);
        earn("IDTAPTHAT", LeprechaunBettle::totalNoOftimesLeprechaunTapped == 1, sink);
        complete("MEDALOFTHEJESTER", sink);
    }
}
