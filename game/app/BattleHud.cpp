/*
 * Recognises a battle by the scene's tag and its HUD by child tag and type, then forwards the
 * press.
 */
#include "game/app/BattleHud.h"

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

bool pressBattlePauseButton() {
    engine::Scene* scene = engine::Director::shared().getRunningScene();
    if (!scene || scene->getTag() != kBattleSceneTag) return false;
    auto* hud = dynamic_cast<BattleHud*>(scene->getChildByTag(kBattleHudTag));
    if (!hud) return false;
    // Holds a reference so the HUD outlives the call even if its handler detaches it.
    engine::RefPtr<engine::Node> keep = scene->getChildByTag(kBattleHudTag);
    hud->pauseButtonPressed();
    return true;
}
