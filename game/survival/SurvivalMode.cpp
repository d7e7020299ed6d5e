#include "game/survival/SurvivalMode.h"

#include "game/survival/SurvivalFood.h"

void SurvivalMode::handleGivenHealth(int amount) {
    auto* food = dynamic_cast<SurvivalFood*>(targets ? targets->front() : nullptr);
    if (!food) return;
    const float lives = food->getLives();
    const float health = food->getHealth();
    food->setHealth(lives <= health + static_cast<float>(amount) ? lives
                                                                 : health + static_cast<float>(amount));
    food->updateCakeHealth();
}

void SurvivalMode::reloadObjects(BruteAntSurvival*) {}
void SurvivalMode::reloadObjects(LadyBugOne*) {}
void SurvivalMode::reloadObjects(LadyBugTwo*) {}
void SurvivalMode::reloadObjects(LadyBugThree*) {}
void SurvivalMode::reloadObjects(BonusFlyOne*) {}
void SurvivalMode::reloadObjects(BonusFlyTwo*) {}
void SurvivalMode::reloadObjects(Snail*) {}
void SurvivalMode::reloadObjects(SurvivalWarriorsAnt*) {}
void SurvivalMode::reloadObjects(SurvivalSprinterAnt*) {}
