/*
 * Builds a small battle on generated pictures and fonts, with a creature, battle layer, HUD and
 * backdrop that record what the game code asks of them. SetUp has to come first, because it fills
 * the caches and writes the fonts that the layers open by name, and sets the stocks that the
 * battle layer reads when it is built. buildBattle then joins the layers in a scene, runs it and
 * starts play. Touches enter through the director's dispatcher. A creature's collision handlers
 * lead to one hit function, which notes the weapon and, on a kill, takes the creature out of play
 * through the battle layer.
 */
#include "BattleFixture.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/media/AudioEngine.h"
#include "engine/media/Image.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "engine/ui/BMFont.h"
#include "engine/ui/LabelBMFont.h"
#include "game/app/GameGlobals.h"
#include "game/app/Sounds.h"
#include "game/battle/BaseWeapons.h"
#include "game/battle/Bomb.h"
#include "game/battle/Fireballs.h"
#include "game/battle/Hole.h"
#include "game/battle/PathSampler.h"
#include "game/battle/Saw.h"
#include "game/battle/SuperFireballs.h"

using namespace engine;
namespace fs = std::filesystem;

namespace battletest {

namespace {

// Fills all four channels with 255, which gives opaque white. The cast comes first so that the
// whole product is computed as size_t; 150 x 150 makes 90,000 bytes.
Image solid(int w, int h) {
    Image img;
    img.width = w;
    img.height = h;
    img.rgba.assign(static_cast<size_t>(w) * h * 4, 255);
    return img;
}

// Every picture the battle core opens by file name, with a size like the real art's.
struct Picture {
    // Used unchanged as the cache key, so it must match the name the battle code asks for, letter
    // by letter.
    const char* name;
    int w, h;
};
const Picture kImages[] = {
    {"zenqo-v2-o-com-bombarea.png", 150, 150},
    {"zenqo-v2-o-com-bomb.png", 44, 44},
    {"zenqo-v2-o-com-smileybomb.png", 44, 44},
    {"zenqo-v2-o-com-candybomb.png", 44, 44},
    {"zenqo-v2-o-com-spikybomb.png", 44, 44},
    {"zenqo-v2-o-com-saw-trans.png", 110, 110},
    {"zenqo-v2-o-com-smileysaw-static.png", 110, 110},
    {"zenqo-v2-o-com-chainsaw-static.png", 110, 110},
    {"zenqo-v2-o-com-saw.png", 110, 110},
    {"zenqo-v2-o-com-candysaw-anim.png", 110, 110},
    {"zenqo-v2-o-com-smileysaw-anim.png", 110, 110},
    {"zenqo-v2-o-com-chainsaw-anim.png", 110, 110},
    {"zenqo-v2-0-ui-timeline-bar-1.png", 420, 36},
    {"zenqo-v2-0-ui-timeline-bar-2.png", 400, 24},
    {"zenqo-v2-0-ui-power-btn-left.png", 100, 100},
    {"zenqo-v2-0-ui-hud-slot-bomb-1.png", 60, 60},
    {"zenqo-v2-0-ui-hud-bomb-2.png", 60, 60},
    {"zenqo-v2-0-ui-hud-bomb-3.png", 60, 60},
    {"zenqo-v2-0-ui-hud-bomb-4.png", 60, 60},
    {"zenqo-v2-0-ui-hud-slot-saw-1.png", 60, 60},
    {"zenqo-v2-0-ui-hud-saw-2.png", 60, 60},
    {"zenqo-v2-0-ui-hud-saw-3.png", 60, 60},
    {"zenqo-v2-0-ui-hud-saw-4.png", 60, 60},
    {"zenqo-v2-0-ui-score-bar.png", 300, 64},
    {"zenqo-v2-0-ui-pause-btn.png", 60, 60},
    {"zenqo-v2-0-ui-achieve-box.png", 300, 100},
    {"zenqo-v2-0-ui-leaf.png", 200, 300},
    {"zenqo-v2-0-ui-selection-box.png", 500, 600},
    {"zenqo-v2-0-ui-music-btn-on.png", 80, 80},
    {"zenqo-v2-0-ui-music-btn-off.png", 80, 80},
    {"zenqo-v2-0-ui-sound-btn-on.png", 80, 80},
    {"zenqo-v2-0-ui-sound-btn-off.png", 80, 80},
    {"zenqo-v2-0-ui-resume-btn-text.png", 160, 60},
    {"zenqo-v2-0-ui-restart-btn-text.png", 160, 60},
    {"zenqo-v2-0-ui-objectives-btn-text.png", 200, 60},
    {"zenqo-v2-0-ui-main-menu-btn-text.png", 200, 60},
};
// Every frame it takes from the sprite-frame cache, and the test creature's.
const Picture kFrames[] = {
    {"hole1.png", 72, 48},
    {"hole2.png", 72, 48},
    {"hole3.png", 72, 48},
    {"hole4.png", 72, 48},
    {"hole5.png", 72, 48},
    {"hole6.png", 72, 48},
    {"bomb-normal-1.png", 150, 150},
    {"bomb-normal-2.png", 150, 150},
    {"bomb-normal-3.png", 150, 150},
    {"bomb-common-4.png", 150, 150},
    {"bomb-smily-1.png", 150, 150},
    {"bomb-candy-1.png", 150, 150},
    {"bomb-crater.png", 150, 150},
    {"zenqo-v2-0-ui-coin-idle-1.png", 40, 40},
    {"test-ant.png", 40, 40},
    {"zenqo-v2-0-char-fireball1.png", 40, 40},
    {"zenqo-v2-0-char-fireball2.png", 40, 40},
    {"zenqo-v2-0-char-fireball3.png", 40, 40},
    {"zenqo-v2-0-char-fireball4.png", 40, 40},
    {"zenqo-v2-0-char-fireball5.png", 40, 40},
    {"zenqo-v2-0-char-fireball6.png", 40, 40},
    {"zenqo-v2-0-char-fireball7.png", 40, 40},
    {"zenqo-v2-0-char-fireball8.png", 40, 40},
    {"zenqo-v2-0-char-fireball9.png", 40, 40},
    {"zenqo-v2-0-char-srfireball1.png", 140, 72},
    {"zenqo-v2-0-char-srfireball2.png", 140, 72},
    {"zenqo-v2-0-char-srfireball3.png", 140, 72},
};

// A font with every printable ASCII character as a 4 x 6 block, written under each font name.
std::string tinyFont() {
    // The page file is the 8 x 8 picture SetUp writes, so its name and the scale values must agree
    // with that call. The characters all share the block at 0,0; an advance of 5 leaves one pixel
    // between blocks 4 wide.
    std::string fnt =
        "info face=\"Tiny\" size=6 bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 "
        "padding=0,0,0,0 spacing=0,0\n"
        "common lineHeight=8 base=6 scaleW=8 scaleH=8 pages=1 packed=0\n"
        "page id=0 file=\"battle-font.png\"\n"
        "chars count=95\n";
    // Codes 32 to 126 make the 95 characters announced in the header; change both together.
    for (int c = 32; c < 127; ++c)
        fnt += "char id=" + std::to_string(c) +
               " x=0 y=0 width=4 height=6 xoffset=0 yoffset=0 xadvance=5 page=0 chnl=15\n";
    return fnt;
}

}  // namespace

// --- TestAnt ----------------------------------------------------------------------------------------

TestAnt* TestAnt::create(CreatureArray* targets, int kind, float lives, float speed) {
    // The constructor is private, so creatures come from here. A missing frame gives null and
    // frees the half-built object.
    auto* ant = new TestAnt(targets);
    if (!ant->initWithSpriteFrameName("test-ant.png")) {
        delete ant;
        return nullptr;
    }
    // From here the caller owns no reference: the creature has to be added to a parent or an array
    // to live on.
    ant->autorelease();
    // The kind is kept as the tag because hit() answers the tag for a kill.
    ant->setTag(kind);
    ant->setLives(lives);
    ant->setHealth(lives);
    ant->setSpeed(speed);
    ant->scheduleUpdate();
    return ant;
}

// With health 3, a damage of 1 leaves 2 and answers hurtAnswer; a damage of 3 leaves 0 and answers
// the kind. Health may drop below 0. Reading the tag after the kill works because the hand-over
// takes the creature out of creaturesInPlay only, while the battle layer still has it as a child.
int TestAnt::hit(float damageTaken, WeaponsTypeUsedForKill weapon) {
    health -= damageTaken;
    if (health <= 0) {
        AntKilledByWeapons(weapon);
        return getTag();
    }
    AntHurtedByWeapons(weapon);
    return hurtAnswer;
}

int TestAnt::handleCollisionEvent(Touch* touch) {
    if (state == kCreatureParked || health <= 0) return -1;
    // The reach is the full displayed width, not half of it: a picture 40 wide at scale 1 with a
    // tapFactor of 1 is hit up to, but not at, 40 from its position. The answer -1 means the touch
    // was not for this creature.
    const float reach = getContentSize().width * getScaleX() * tapFactor;
    if (touch->getLocation().distance(getPosition()) >= reach) return -1;
    return hit(1, kKilledByTap);
}

int TestAnt::handleCollisionEvent(Bomb* bomb) {
    // Parked or dead creatures answer -1 before the circle is asked, so one bomb cannot kill the
    // same creature twice.
    if (state == kCreatureParked || health <= 0 || !bomb->circleReaches(getPosition())) return -1;
    return hit(bomb->getDamageNumber(), kKilledByBomb);
}

int TestAnt::handleCollisionEvent(Saw* saw) {
    if (state == kCreatureParked || health <= 0 || !saw->circleReaches(getPosition())) return -1;
    return hit(saw->getDamageNumber(), kKilledBySaw);
}

int TestAnt::handleCollisionEvent(Fireballs* fireball) {
    if (state == kCreatureParked || health <= 0 || !fireball->boxMeets(this)) return -1;
    const float before = health;
    // Called only once the boxes meet, so a miss costs the fireball nothing. The answer is taken
    // as the health left: if 5 becomes 2, hit() receives 3, and the health is lowered in one place
    // only.
    const float after = fireball->spendDamageOn(health);
    return hit(before - after, kKilledByFire);
}

int TestAnt::handleCollisionEvent(SuperFireballs* superFireball) {
    if (state == kCreatureParked || health <= 0 || !superFireball->boxMeets(this)) return -1;
    // Unlike the plain fireball, this one has nothing spent on it here: the creature takes the
    // full damage number.
    return hit(superFireball->getDamageNumber(), kKilledByFire);
}

void TestAnt::AntKilledByWeapons(WeaponsTypeUsedForKill weapon) {
    killedBy.push_back(weapon);
    // Parked before the hand-over, so later collision calls are turned away. Under a layer that is
    // not a TestBattle the kill is still noted, but nothing is handed over.
    state = kCreatureParked;
    if (auto* layer = dynamic_cast<TestBattle*>(battleLayer())) layer->handOver(this);
}

void TestAnt::AntHurtedByWeapons(WeaponsTypeUsedForKill weapon) {
    hurtBy.push_back(weapon);
}

void TestAnt::antsUpdate() {
    // Looked up before the base update runs, since that update uses up the sample. The lookup
    // gives null when no path action is running, and the order of the tests below keeps that null
    // from being followed.
    auto* sampler = dynamic_cast<PathSampler*>(getActionByTag(kPathActionTag));
    if (state == kCreatureWalking && sampler && !sampler->samples.empty())
        samplesTaken.push_back(sampler->samples.front());
    BaseAnts::antsUpdate();
}

void TestAnt::attack() {
    ++attackCalls;
    BaseAnts::attack();
}

// --- TestBattle -------------------------------------------------------------------------------------

TestBattle* TestBattle::create() {
    return createWithInit<TestBattle>();
}

bool TestBattle::init() {
    if (!BaseGamePlay::init()) return false;
    targets = CreatureArray::create();
    creaturesInPlay = CreatureArray::create();
    holePool = HoleArray::create();
    initiateInGameMessages();
    // The stock is read once, here, so a test that wants an empty weapon must store 0 before the
    // battle is built. With SetUp's 5 both weapons start ready.
    if (SettingsStore::shared().getInt("Bomb", 0) != 0) bombState = kWeaponReady;
    if (SettingsStore::shared().getInt("Saw", 0) != 0) sawState = kWeaponReady;
    return true;
}

void TestBattle::weaponTerminationMessage(WeaPonsType type, bool touched) {
    reports.push_back({type, touched, false, {}, {}});
}

void TestBattle::weaponTerminationMessage(WeaPonsType type, const std::vector<std::string>& kills,
                                          Vec2 where) {
    // The third field tells the two overloads apart: a report with an empty kill list still
    // differs from one made without a list.
    reports.push_back({type, false, true, kills, where});
}

void TestBattle::startCountDown(const std::vector<std::string>& texts) {
    gameState = kBattleCountDown;
    countDowns.push_back(texts);
    for (size_t i = 0; i < texts.size(); ++i) {
        // Plain nodes are enough: code that looks for countdown labels by tag finds one per text,
        // and the texts themselves are kept in countDowns.
        Node* label = Node::create();
        addChild(label, 3, kCountDownLabelTag);
    }
}

bool TestBattle::gameResumeRequest() {
    ++resumeCalls;
    resumeBattleNodes();
    // Only a pause taken during the countdown goes back to the countdown; a resume from any other
    // state sets the battle running.
    gameState = gameState == kBattlePausedInCountDown ? kBattleCountDown : kBattleRunning;
    takeTouchesAgain();
    return true;
}

void TestBattle::startGamePlay() {
    ++startCalls;
    takeTouchesAgain();
    gameState = kBattleRunning;
}

// --- TestHud ----------------------------------------------------------------------------------------

TestHud* TestHud::create() {
    return createWithInit<TestHud>();
}

bool TestHud::init() {
    if (!BaseGamePlayMenuLayer::init()) return false;
    initLowerMenu();
    initSuperFireBallLabel();
    initUpperMenu();
    // Comes last because it hangs the clock label on scoreBar, which has to exist by then; with no
    // bar the label is left out.
    pickInfoImage();
    return true;
}

void TestHud::pickInfoImage() {
    infoLabel = LabelBMFont::create("0", "oxu-score-text.fnt");
    if (infoLabel && scoreBar) scoreBar->addChild(infoLabel, 20);
    achieveBox = Sprite::create("zenqo-v2-0-ui-achieve-box.png");
    if (achieveBox) {
        // 1.2 times 960 is 1152, which puts the box above the 960-high window until a banner
        // brings it down.
        achieveBox->setPosition(320, 1.2f * 960);
        addChild(achieveBox, 100);
    }
}

void TestHud::showMedalUnlockedMessage() {
    // The base class decides when a banner's turn comes; this callback notes its number and
    // supplies the label, so banner 3 reads "medal 3".
    showQueuedBanner([this](int banner) {
        bannersShown.push_back(banner);
        return LabelBMFont::create("medal " + std::to_string(banner), "oxu-bonus-text.fnt");
    });
}

TestBackdrop* TestBackdrop::create() {
    return createWithInit<TestBackdrop>();
}

// --- the fixture ------------------------------------------------------------------------------------

void BattleTest::SetUp() {
    GameTest::SetUp();
    // A fixed seed gives the tests the same random choices on each run, whatever ran before.
    Random::shared().seed(7);
    BaseGamePlay::typeOfGamePlayClass = 1;
    // These counters and the globals below are static and outlive a test, so they are put back
    // here.
    Bomb::totalNoOfBombUsed = 0;
    Saw::totalNoOfSawUsed = 0;
    gamePoints = gameCoins = gameTime = 0;

    ASSERT_TRUE(writePng((assets() / "battle-font.png").string(), solid(8, 8)));
    for (const char* font :
         {"oxu-score-text.fnt", "oxu-coin-text.fnt", "oxu-wave-text.fnt", "oxu-bonus-text.fnt"})
        std::ofstream(assets() / font) << tinyFont();

    // Has to be stored before buildBattle, because the battle layer takes its weapon states from
    // these stocks.
    SettingsStore::shared().setInt("Bomb", 5);
    SettingsStore::shared().setInt("Saw", 5);
    AudioEngine::shared().clearRecord();

    // Cached under the bare file name, so a sprite made by name finds the picture without a file
    // on disk.
    for (const Picture& p : kImages)
        TextureCache::shared().addImage(p.name, solid(p.w, p.h));
    for (const Picture& p : kFrames) {
        // The prefix keeps a frame's texture apart from a picture of the same name; the frame
        // itself is cached under the bare name and covers the whole texture.
        Texture2D* t = TextureCache::shared().addImage(std::string("frame:") + p.name, solid(p.w, p.h));
        SpriteFrameCache::shared().addSpriteFrame(SpriteFrame::create(t, Rect(0, 0, float(p.w), float(p.h))),
                                                  p.name);
    }
}

void BattleTest::buildBattle() {
    scene = Scene::create();
    // The tags on the scene and the battle layer let game code find them by number.
    scene->setTag(kBattleSceneTag);
    scene->addChild(TestBackdrop::create());
    battle = TestBattle::create();
    // A failure leaves this function only, with the pointer still null, so the calling test would
    // go on.
    ASSERT_NE(battle, nullptr);
    scene->addChild(battle, 0, kBattleLayerTag);
    hud = TestHud::create();
    ASSERT_NE(hud, nullptr);
    scene->addChild(hud);
    Director::shared().runWithScene(scene);
    // Called once the scene is running, so the layers are on stage when touches are taken and play
    // begins.
    battle->startGamePlay();
}

void BattleTest::rebuildBattle() {
    Director::shared().reset();
    // The reset also drops the director's setup, so the window size and the drawing switch are set
    // again before the layers are built.
    Director::shared().setWinSize({640, 960});
    Director::shared().setDrawingEnabled(false);
    SettingsStore::shared().setInt("Bomb", 5);
    SettingsStore::shared().setInt("Saw", 5);
    Bomb::totalNoOfBombUsed = 0;
    Saw::totalNoOfSawUsed = 0;
    Sounds::sawSoundTag = 0;
    AudioEngine::shared().clearRecord();
    logLines.clear();
    buildBattle();
}

// Goes through the dispatcher rather than to a node, so the layers' own touch registration is
// tested too. The same id must be used for the down, move and up of one finger.
void BattleTest::touchDown(int id, Vec2 p) {
    Director::shared().getTouchDispatcher().touchBegan(id, p);
}
void BattleTest::touchMove(int id, Vec2 p) {
    Director::shared().getTouchDispatcher().touchMoved(id, p);
}
void BattleTest::touchUp(int id, Vec2 p) {
    Director::shared().getTouchDispatcher().touchEnded(id, p);
}
void BattleTest::touchCancel(int id, Vec2 p) {
    Director::shared().getTouchDispatcher().touchCancelled(id, p);
}

// Needs a built battle, as it uses the layer and its arrays.
TestAnt* BattleTest::addAnt(Vec2 at, int kind, float lives) {
    TestAnt* ant = TestAnt::create(battle->targets, kind, lives, 100);
    ant->setPosition(at);
    // Collision handlers ignore a parked creature, so it is set walking before it joins the
    // creatures in play.
    ant->state = kCreatureWalking;
    battle->addChild(ant, 1);
    battle->creaturesInPlay->add(ant);
    return ant;
}

// Files are listed in the order they were asked for, repeats included. rebuildBattle also empties
// the record, so in a table of scenarios the list covers the current one only.
std::vector<std::string> BattleTest::effectsPlayed() const {
    std::vector<std::string> files;
    for (const auto& e : AudioEngine::shared().record().effects)
        files.push_back(e.file);
    return files;
}

}  // namespace battletest
