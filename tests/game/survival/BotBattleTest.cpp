// A whole Survival battle on the generated art, played by a bot: it taps the ants, the flies and the
// snail (never the ladybugs), raises the shield when it is lit and bombs a crowd, until every kind of
// event has run and ended, the shield has gone up and down and missions of several moments are
// achieved. Then it stops, and the food is eaten.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "SurvivalFixture.h"
#include "game/survival/SurvivalSchedule.h"

using namespace engine;
using namespace survivaltest;
using namespace SurvivalSchedule;

namespace {

using BotBattleTest = SurvivalBattleTest;

bool tappable(const BaseAnts* c) {
    const int kind = c->getTag();
    return kind == kWarriorKind || kind == kBruteKind || kind == kSprinterKind || kind == kBonusFlyOneKind ||
           kind == kBonusFlyTwoKind || kind == kSnailKind;
}

bool onScreen(const BaseAnts* c) {
    const Vec2 p = c->getPosition();
    return c->getScaleX() > 0 && p.x > 0 && p.x < 640 && p.y > 0 && p.y < 960;
}

TEST_F(BotBattleTest, ABotPlaysEveryEventAndTheShieldThenTheFoodIsEaten) {
    SettingsStore::shared().setInt("Bomb", 20);
    startBattle();
    std::set<int> events;
    bool shieldWentUp = false, shieldWentDown = false;
    int lastEvent = kNoEvent;
    int eventEndedAtTick = -1, framesSinceEventEnded = 0;
    size_t built = 0;
    for (Node* child : battle->getChildren())
        if (dynamic_cast<BaseAnts*>(child) && child != battle->targets->front()) ++built;

    int bombStep = 0;
    Vec2 crowd;
    int frame = 0;
    auto achievedMoments = [] {
        std::set<MissionMoment> moments;
        for (const Mission& m : MissionCatalogue::missions())
            if (SettingsStore::shared().getBool(m.key, false)) moments.insert(m.moment);
        return moments;
    };
    auto done = [&] {
        return events.size() == 5 && shieldWentDown && achievedMoments().size() >= 3 &&
               battle->runningEvent == kNoEvent;
    };
    for (; frame < 60 * 60 * 20 && !done(); ++frame) {
        step();
        ASSERT_NE(battle->gameState, kBattleOver) << "the bot kept the food, frame " << frame;
        // Every creature built is in its pool or in play, once.
        size_t pooled = 0;
        for (const auto& pool : {battle->warriorPool, battle->sprinterPool, battle->brutePool,
                                 battle->ladyBugOnePool, battle->ladyBugTwoPool, battle->ladyBugThreePool,
                                 battle->bonusFlyOnePool, battle->bonusFlyTwoPool, battle->snailPool})
            pooled += pool->count();
        size_t children = 0;
        for (Node* child : battle->getChildren())
            if (dynamic_cast<BaseAnts*>(child) && child != battle->targets->front()) ++children;
        ASSERT_EQ(pooled + battle->creaturesInPlay->count(), children) << "frame " << frame;
        ASSERT_GE(children, built);
        built = children;

        // The events, and the tick after each.
        if (battle->runningEvent != kNoEvent) events.insert(battle->runningEvent);
        if (lastEvent != kNoEvent && battle->runningEvent == kNoEvent) {
            eventEndedAtTick = battle->tickCount;
            framesSinceEventEnded = 0;
        }
        lastEvent = battle->runningEvent;
        if (eventEndedAtTick >= 0 && battle->runningEvent == kNoEvent && ++framesSinceEventEnded > 70) {
            ASSERT_GT(battle->tickCount, eventEndedAtTick) << "the tick runs again, frame " << frame;
            eventEndedAtTick = -1;
        }
        if (battle->shieldState == 2) shieldWentUp = true;
        if (shieldWentUp && battle->shieldState == 0) shieldWentDown = true;

        // The bot's hand: a bomb drag takes three frames; otherwise a tap every fifth frame.
        if (bombStep == 1) {
            touchMove(2, crowd);
            bombStep = 2;
            continue;
        }
        if (bombStep == 2) {
            touchUp(2, crowd);
            bombStep = 0;
            continue;
        }
        if (frame % 5) continue;
        if (battle->shieldState == 1) {
            tap({0.9f * W, 0.2f * H});
            continue;
        }
        std::vector<BaseAnts*> targets;
        for (const auto& c : battle->creaturesInPlay->all())
            if (tappable(c) && onScreen(c)) targets.push_back(c.get());
        if (targets.empty()) continue;
        if (battle->bombState == kWeaponReady) {
            for (BaseAnts* c : targets) {
                int near = 0;
                for (BaseAnts* o : targets)
                    if (o->getPosition().distance(c->getPosition()) < 50) ++near;
                if (near >= 4 && c->getPosition().y > 0.3f * H) {
                    crowd = c->getPosition();
                    touchDown(2, {0.9f * W, 0.05f * H});
                    bombStep = 1;
                    break;
                }
            }
            if (bombStep) continue;
        }
        const Vec2 food = battle->targets->front()->getPosition();
        BaseAnts* nearest = targets.front();
        for (BaseAnts* c : targets)
            if (c->getPosition().distance(food) < nearest->getPosition().distance(food)) nearest = c;
        tap(nearest->getPosition());
    }
    EXPECT_EQ(events, (std::set<int>{kSpecialHoleEvent, kSpecialBruteEvent, kFlyOneEvent, kFlyTwoEvent,
                                     kSnailEvent}));
    EXPECT_TRUE(shieldWentDown);
    EXPECT_GE(achievedMoments().size(), 3u);
    int keys = 0;
    for (const Mission& m : MissionCatalogue::missions())
        if (SettingsStore::shared().getBool(m.key, false)) {
            ++keys;
            if (m.unlocksKey) EXPECT_TRUE(SettingsStore::shared().getBool(m.unlocksKey, false)) << m.key;
        }
    EXPECT_EQ(numberOfMissionsAchievedAtOneGameplay, keys);

    // The bot stops; the food goes back to its own lives and is eaten.
    battle->targets->front()->setHealth(1);
    const int frames = stepUntil([&] { return battle->gameState == kBattleOver; }, 60 * 120);
    EXPECT_EQ(battle->gameState, kBattleOver) << frames;
}

}  // namespace
