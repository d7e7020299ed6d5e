/*
 * Copies the battle's numbers into one plain struct from the places that keep them: globals,
 * static counters on the creature and weapon classes, the two layers passed in and the settings
 * store. It only reads, so asking twice changes nothing. The result is a snapshot: a kill or coin
 * that comes later does not show in it.
 */
#include "game/survival/MissionFacts.h"

#include "engine/platform/SettingsStore.h"
#include "game/battle/BaseAnts.h"
#include "game/battle/BaseGamePlay.h"
#include "game/battle/BaseGamePlayMenuLayer.h"
#include "game/battle/Bomb.h"
#include "game/battle/Saw.h"
#include "game/survival/Snail.h"
#include "game/survival/SurvivalFood.h"
#include "game/survival/SurvivalMode.h"

MissionFacts currentMissionFacts(BaseGamePlay* battle, BaseGamePlayMenuLayer* hud) {
    MissionFacts f;
    f.gamePoints = gamePoints;
    f.gameCoins = gameCoins;
    f.gameTime = gameTime;
    f.pointsLost = hud ? hud->pointsLost : 0;
    f.kills = BaseGamePlay::totalNoOfAntsKilledByTapping + BaseGamePlay::totalNoOfAntsKilledByBomb +
              BaseGamePlay::totalNoOfAntsKilledBySaw;
    // The food is taken to be the front entry of the target list. Without a battle or a list the
    // pointer stays null, and the test below gives false instead of reading through it.
    const BaseAnts* food = battle && battle->targets ? battle->targets->front() : nullptr;
    f.foodUntouchedLive = food && food->getHealth() == food->getLives();
    f.foodUntouchedRecorded = SurvivalFood::foodHealth == SurvivalFood::foodLife;
    f.noWeapons = Bomb::totalNoOfBombUsed == 0 && Saw::totalNoOfSawUsed == 0;
    f.brutesKilled = BaseAnts::totalNoOfTimesBrutesKilled;
    f.sprintersKilled = BaseAnts::totalNoOfTimesSprintersKilled;
    f.ladyBugsKilled = BaseAnts::totalNoOfTimesLadyBugsKilled;
    f.snailsKilled = Snail::totalNoOFFoodGivenBySnail;
    f.bonusFlyPoints = BaseAnts::totalPointsGivenByBonusFly;
    f.bonusFlyCoins = BaseAnts::totalCoinsGivenByBonusFly;
    // The cast gives null for a null battle and for a battle of another mode; the shield kills
    // then keep their default of 0.
    if (const auto* survival = dynamic_cast<const SurvivalMode*>(battle))
        f.killsDuringShield = survival->killsDuringShield;
    engine::SettingsStore& settings = engine::SettingsStore::shared();
    f.burgerSelected = settings.getBool("BURGERSELECTED", false);
    f.frenchFriesSelected = settings.getBool("FRENCHFRIESSELECTED", false);
    f.pizzaSelected = settings.getBool("PIZZASELECTED", false);
    return f;
}
