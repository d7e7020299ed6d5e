// The Survival backdrop: the first selected background and the plate over it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SurvivalFixture.h"
#include "engine/platform/SettingsStore.h"
#include "game/battle/BattleTypes.h"
#include "game/survival/SurvivalModeBackgroudLayer.h"

using namespace engine;

namespace {

using BackdropTest = survivaltest::SurvivalTest;

// Builds the backdrop anew for several sets of selection keys and compares the images of its
// children, in their order, with the expected list. However many backgrounds are selected, one at
// most is drawn, and the plate comes last and so lies over it.
TEST_F(BackdropTest, TheFirstSelectedBackgroundThenThePlate) {
    struct Case {
        std::vector<const char*> selected;
        std::vector<std::string> drawn;
    };
    // The birthday key alone gives sur-bg-4, but together with the picnic cloth it gives sur-bg-3,
    // so the order of preference decides. With no key there is just the plate.
    const Case cases[] = {
        {{"DININGTABLESELECTED"}, {"sur-bg-5.png", "zenqo-v2-o-com-plate.png"}},
        {{"OLDCLOTHSELECTED", "DIRTSELECTED"}, {"sur-bg-1.png", "zenqo-v2-o-com-plate.png"}},
        {{"PICNICCLOTHSELECTED", "BIRTHDAYPARTYSELECTED"}, {"sur-bg-3.png", "zenqo-v2-o-com-plate.png"}},
        {{"BIRTHDAYPARTYSELECTED"}, {"sur-bg-4.png", "zenqo-v2-o-com-plate.png"}},
        {{}, {"zenqo-v2-o-com-plate.png"}},
    };
    for (const Case& c : cases) {
        // Keys left from the case before could win over the ones this case sets.
        SettingsStore::shared().clearForTesting();
        for (const char* key : c.selected)
            SettingsStore::shared().setBool(key, true);
        RefPtr<SurvivalModeBackgroudLayer> backdrop = SurvivalModeBackgroudLayer::create();
        ASSERT_TRUE(backdrop);
        EXPECT_EQ(backdrop->getTag(), kBattleBackdropTag);
        std::vector<std::string> drawn;
        for (Node* child : backdrop->getChildren()) {
            drawn.push_back(imageOf(child));
            EXPECT_EQ(child->getPosition(), Vec2(320, 480));
        }
        EXPECT_EQ(drawn, c.drawn) << (c.selected.empty() ? "none" : c.selected.front());
    }
}

}  // namespace
