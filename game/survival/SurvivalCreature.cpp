/*
 * Shared moves of the Survival creatures, as free functions that act on a BaseAnts through its
 * public calls. A parked creature waits out of sight, ready to be sent again with full health.
 */
#include "game/survival/SurvivalCreature.h"

#include "engine/actions/Actions.h"
#include "game/battle/BaseAnts.h"

using namespace engine;

void parkCreature(BaseAnts* creature) {
    creature->stopAllActions();
    creature->setPosition(parkingPoint());
    creature->setScale(0);
    creature->setOpacity(255);
    creature->setHealth(creature->getLives());
}

void runToNearerBottomCorner(BaseAnts* creature) {
    creature->state = kCreatureAttacking;
    creature->stopActionByTag(kPathActionTag);
    const Vec2 corner = nearerBottomCorner(creature->getPosition());
    const float speed = creature->getSpeed();
    // A creature 300 points from the corner at speed 100 runs for 3 s; with no speed it is put
    // there at once.
    const float seconds = speed > 0 ? creature->getPosition().distance(corner) / speed : 0;
    creature->runAction(Sequence::create(
        {MoveTo::create(seconds, corner), CallFunc::create(creature, &BaseAnts::goBackToIdle)}));
}

void repeatAnimation(BaseAnts* creature, Animation* animation, int tag) {
    if (!animation) return;
    RepeatForever* loop = RepeatForever::create(Animate::create(animation));
    loop->setTag(tag);
    creature->runAction(loop);
}
