// The count-up shared by the results pages, tick by tick: how far each number moves, that it never
// passes its total, the cue on the ticks that stay below, the burst at the end and the order of the
// numbers.
#include <string>
#include <vector>

#include "engine/ui/ParticleSystem.h"
#include "game/pages/ResultsPage.h"
#include "tests/game/pages/PageFixture.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

int cues = 0;
void countCue() {
    ++cues;
}

class ResultsPageTest : public pagetest::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        writeStandInArt();
        fs::copy_file(assets() / "Title-Smoke.plist", assets() / "Score-After-Count.plist");
        cues = 0;
    }

    static int particlesOn(const Node* parent) {
        int n = 0;
        for (const auto& child : parent->getChildren())
            n += dynamic_cast<const ParticleSystem*>(child.get()) ? 1 : 0;
        return n;
    }
};

TEST_F(ResultsPageTest, ANumberCountsInTwentiethsAndNeverPassesItsTotal) {
    struct Case {
        int total;
        int ticks;               // ticks until it is done
        std::vector<int> shown;  // the first values shown
        int beforeLast;          // the value shown on the tick before the last (or the total)
    };
    const Case cases[] = {
        {0, 1, {0}, 0},       {19, 1, {19}, 19},    {20, 20, {1, 2}, 19}, {25, 25, {1, 2}, 24},
        {39, 39, {1, 2}, 38}, {40, 20, {2, 4}, 38}, {-30, 1, {-30}, -30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        cues = 0;
        RefPtr<Node> box(Node::create());
        box->setContentSize({100, 100});
        ResultsPage::CountedNumber numbers[2];
        numbers[0].total = c.total;
        RefPtr<LabelBMFont> label(LabelBMFont::create("", "oxu-coin-text.fnt"));
        ASSERT_NE(label, nullptr);
        numbers[0].label = label.get();
        numbers[1].total = 7;
        std::vector<std::string> texts;
        int ticks = 0;
        while (!numbers[0].counted && ticks < 100) {
            EXPECT_FALSE(ResultsPage::countUpTick(numbers, box.get(), &countCue));
            texts.push_back(numbers[0].label->getString());
            ++ticks;
        }
        EXPECT_EQ(ticks, c.ticks);
        for (size_t i = 0; i < c.shown.size() && i < texts.size(); ++i)
            EXPECT_EQ(texts[i], std::to_string(c.shown[i]));
        if (texts.size() >= 2) EXPECT_EQ(texts[texts.size() - 2], std::to_string(c.beforeLast));
        EXPECT_EQ(texts.back(), std::to_string(c.total)) << "it ends on its total";
        EXPECT_EQ(cues, c.ticks - 1) << "a cue on every tick below the total, none at the end";
        EXPECT_EQ(particlesOn(box.get()), 1) << "one burst where the number ends";
        EXPECT_EQ(numbers[1].shown, 0) << "the next number waits for the following tick";
        EXPECT_TRUE(ResultsPage::countUpTick(numbers, box.get(), nullptr))
            << "then it moves, and all are done";
        EXPECT_EQ(numbers[1].shown, 7);
    }
}

}  // namespace
