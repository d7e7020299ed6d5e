// Progress timers (bar and radial shapes on pixels, clamping, the from-to action) and particle systems
// (emission rate, lifetime, duration and auto-remove, drawing, bad files, repeatability with a seed).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include "EngineFixture.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/base/Random.h"
#include "engine/media/RenderDevice.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/ProgressTimer.h"

using namespace engine;

namespace {

constexpr uint32_t kBlack = 0x000000ff, kWhite = 0xffffffff, kRed = 0xff0000ff, kGreen = 0x00ff00ff,
                   kBlue = 0x0000ffff;

// A w x h picture whose pixel (x, y) (rows top to bottom) is colour(x, y), 0xRRGGBBAA.
template <class Colour>
Image picture(int w, int h, Colour colour) {
    Image img;
    img.width = w;
    img.height = h;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint32_t c = colour(x, y);
            img.rgba.insert(img.rgba.end(), {static_cast<uint8_t>(c >> 24), static_cast<uint8_t>(c >> 16),
                                             static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c)});
        }
    }
    return img;
}

// A 100 x 100 headless picture of the scene.
class PictureTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(RenderDevice::open(RenderDevice::Mode::Headless, 100, 100, "test"));
        scene->setContentSize({100, 100});
        white =
            TextureCache::shared().addImage("fx-white.png", picture(8, 8, [](int, int) { return kWhite; }));
    }
    void TearDown() override {
        RenderDevice::close();
        TextureCache::shared().removeAll();
        EngineTest::TearDown();
    }
    // Pixel at GL coordinates (origin bottom-left), drawn now.
    uint32_t at(int x, int y) {
        if (shot.empty()) {
            EXPECT_TRUE(RenderDevice::renderToImage({scene}, 100, 100, {0, 0, 0, 255}, shot));
        }
        return shot.pixel(x, shot.height - 1 - y);
    }
    void redraw() { shot = {}; }

    Texture2D* white = nullptr;
    Image shot;
};

// --- progress timers -----------------------------------------------------------------------------------

class ProgressTimerTest : public PictureTest {
protected:
    // A timer over a white 40 x 40 picture, centred at (50, 50): its content spans (30, 30) to (70, 70).
    ProgressTimer* whiteTimer() {
        Texture2D* texture =
            TextureCache::shared().addImage("fx-40x40", picture(40, 40, [](int, int) { return kWhite; }));
        ProgressTimer* timer = ProgressTimer::create(Sprite::createWithTexture(texture));
        timer->setPosition(50, 50);
        scene->addChild(timer);
        return timer;
    }
};

TEST_F(ProgressTimerTest, PercentageMidpointAndRateAreClampedAndTheTimerTakesItsSpritesSize) {
    Sprite* sprite = Sprite::createWithTexture(
        TextureCache::shared().addImage("fx-40x20", picture(40, 20, [](int, int) { return kWhite; })));
    ProgressTimer* timer = ProgressTimer::create(sprite);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->getSprite(), sprite);
    EXPECT_EQ(timer->getContentSize(), Size(40, 20));
    EXPECT_EQ(timer->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(timer->getType(), ProgressTimer::Type::Radial);
    EXPECT_EQ(timer->getPercentage(), 0);

    const struct {
        float in, out;
    } cases[] = {{-10, 0}, {0, 0}, {42.5f, 42.5f}, {100, 100}, {250, 100}, {NAN, 0}, {INFINITY, 100}};
    for (const auto& c : cases) {
        timer->setPercentage(c.in);
        EXPECT_EQ(timer->getPercentage(), c.out) << c.in;
        // The midpoint and the rate take the same values as fractions.
        const Vec2 fraction(c.out / 100, c.out / 100);
        timer->setMidpoint({c.in / 100, c.in / 100});
        EXPECT_EQ(timer->getMidpoint(), fraction) << c.in;
        timer->setBarChangeRate({c.in / 100, c.in / 100});
        EXPECT_EQ(timer->getBarChangeRate(), fraction) << c.in;
    }
    timer->setMidpoint({-1, 2});
    EXPECT_EQ(timer->getMidpoint(), Vec2(0, 1));
    timer->setBarChangeRate({2, -1});
    EXPECT_EQ(timer->getBarChangeRate(), Vec2(1, 0));

    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
    EXPECT_TRUE(logged("ProgressTimer"));
}

TEST_F(ProgressTimerTest, BarShowsTheRectangleOfItsMidpointAndRateCroppingThePicture) {
    // Quadrants: red top-left, green top-right, blue bottom-left, white bottom-right.
    auto quadrant = [](float fx, float fy) {
        if (fy >= 0.5f) return fx < 0.5f ? kRed : kGreen;
        return fx < 0.5f ? kBlue : kWhite;
    };
    // The picture is the right half of a sheet whose left half is magenta.
    Texture2D* sheet = TextureCache::shared().addImage(
        "fx-sheet", picture(80, 40, [&](int x, int y) {
            return x < 40 ? 0xff00ffffu : quadrant((x - 40) / 40.0f, 1 - (y + 0.5f) / 40);
        }));
    ProgressTimer* timer =
        ProgressTimer::create(Sprite::createWithSpriteFrame(SpriteFrame::create(sheet, {40, 0, 40, 40})));
    timer->setPosition(50, 50);
    scene->addChild(timer);
    timer->setType(ProgressTimer::Type::Bar);

    const struct {
        Vec2 midpoint, rate;
        float percentage;
        Rect visible;  // in fractions of the content
    } cases[] = {
        {{0, 0.5f}, {1, 0}, 50, {0, 0, 0.5f, 1}},                // fills from the left edge
        {{0.5f, 0}, {0, 1}, 25, {0, 0, 1, 0.25f}},               // fills upwards from the bottom edge
        {{0.5f, 1}, {0, 1}, 25, {0, 0.75f, 1, 0.25f}},           // the top part at full width
        {{1, 0.5f}, {1, 0}, 25, {0.75f, 0, 0.25f, 1}},           // fills from the right edge
        {{0.5f, 0.5f}, {1, 1}, 50, {0.25f, 0.25f, 0.5f, 0.5f}},  // grows from the centre
        {{0.5f, 0.5f}, {0, 0}, 10, {0, 0, 1, 1}},                // no axis follows the percentage
        {{0, 0.5f}, {1, 0}, 100, {0, 0, 1, 1}},
        {{0, 0.5f}, {1, 0}, 0, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setPercentage(c.percentage);
        redraw();
        // Pixel centres of a 5-pixel grid over the content, and one row and column outside it.
        for (int gy = -1; gy <= 8; ++gy) {
            for (int gx = -1; gx <= 8; ++gx) {
                const float fx = (gx * 5 + 2.5f) / 40, fy = (gy * 5 + 2.5f) / 40;
                const bool shown = c.percentage > 0 && fx > c.visible.minX() && fx < c.visible.maxX() &&
                                   fy > c.visible.minY() && fy < c.visible.maxY();
                EXPECT_EQ(at(30 + gx * 5 + 2, 30 + gy * 5 + 2), shown ? quadrant(fx, fy) : kBlack)
                    << "midpoint (" << c.midpoint.x << ", " << c.midpoint.y << ") rate (" << c.rate.x << ", "
                    << c.rate.y << ") at " << c.percentage << "%, content point (" << fx << ", " << fy << ")";
            }
        }
    }
}

TEST_F(ProgressTimerTest, RadialSweepsClockwiseFromTwelveOClockAroundTheMidpoint) {
    ProgressTimer* timer = whiteTimer();
    ASSERT_EQ(timer->getType(), ProgressTimer::Type::Radial);

    const struct {
        Vec2 midpoint;
        float percentage;
        bool reverse;
    } cases[] = {
        {{0.5f, 0.5f}, 25, false},  // the top-right quadrant only
        {{0.5f, 0.5f}, 25, true},   // the top-left quadrant only
        {{0.5f, 0.5f}, 12.5f, false},
        {{0.5f, 0.5f}, 50, false},
        {{0.5f, 0.5f}, 62.5f, false},
        {{0.5f, 0.5f}, 75, false},
        {{0.5f, 0.5f}, 90, true},
        {{0.5f, 0.5f}, 100, false},
        {{0.5f, 0.5f}, 0, false},
        {{0, 0}, 12.5f, false},  // from the bottom-left corner: the half above
                                 // the diagonal
        {{0, 0}, 25, false},     // the whole picture lies within a quarter turn
        {{0.25f, 0.75f}, 40, false},
    };
    for (const auto& c : cases) {
        timer->setMidpoint(c.midpoint);
        timer->setPercentage(c.percentage);
        timer->setReverseDirection(c.reverse);
        redraw();
        const Vec2 m(c.midpoint.x * 40, c.midpoint.y * 40);
        const float sweep = c.percentage / 100 * 2 * kPi;
        // The rays that bound the sweep; pixels too close to them are not judged.
        const Vec2 first(0, 1), last(c.reverse ? -std::sin(sweep) : std::sin(sweep), std::cos(sweep));
        auto nearRay = [&](Vec2 d, Vec2 q) {
            const Vec2 v = q - m;
            return (v.dot(d) < 0 ? v.length() : std::fabs(d.cross(v))) < 1.5f;
        };
        for (int gy = 0; gy < 8; ++gy) {
            for (int gx = 0; gx < 8; ++gx) {
                const Vec2 q(gx * 5 + 2.5f, gy * 5 + 2.5f);
                if (c.percentage > 0 && c.percentage < 100 && (nearRay(first, q) || nearRay(last, q)))
                    continue;
                const Vec2 v = q - m;
                float angle = std::atan2(c.reverse ? -v.x : v.x, v.y);
                if (angle < 0) angle += 2 * kPi;
                const bool shown = c.percentage >= 100 || angle < sweep;
                EXPECT_EQ(at(30 + gx * 5 + 2, 30 + gy * 5 + 2), shown ? kWhite : kBlack)
                    << c.percentage << "% " << (c.reverse ? "reversed " : "") << "around (" << c.midpoint.x
                    << ", " << c.midpoint.y << "), content point (" << q.x << ", " << q.y << ")";
            }
        }
        EXPECT_EQ(at(50, 72), kBlack) << "nothing outside the content";
    }
}

TEST_F(ProgressTimerTest, ProgressFromToSetsThePercentageFrameByFrameAndEndsOnItsTarget) {
    ProgressTimer* timer = whiteTimer();
    timer->setType(ProgressTimer::Type::Bar);
    timer->runAction(ProgressFromTo::create(0.5f, 100, 0));
    // The first step gives t = 0, later steps t = min(1, elapsed / duration).
    float elapsed = 0;
    for (int frame = 1; frame <= 33; ++frame) {
        step();
        if (frame > 1) elapsed += static_cast<float>(enginetest::kFrame);
        const float expected = 100 - 100 * std::min(1.0f, elapsed / 0.5f);
        ASSERT_NEAR(timer->getPercentage(), expected, 1e-3) << "frame " << frame;
    }
    EXPECT_EQ(timer->getPercentage(), 0);
    EXPECT_EQ(timer->numberOfRunningActions(), 0u);

    // Ends out of range are clamped by the timer.
    timer->runAction(ProgressFromTo::create(0.1f, -20, 300));
    step();
    EXPECT_EQ(timer->getPercentage(), 0);
    step(10);
    EXPECT_EQ(timer->getPercentage(), 100);

    // On a node that is not a progress timer it does nothing.
    Node* plain = Node::create();
    scene->addChild(plain);
    plain->runAction(ProgressFromTo::create(0.1f, 0, 100));
    step(10);
    EXPECT_TRUE(logged("ProgressFromTo"));
    EXPECT_EQ(plain->numberOfRunningActions(), 0u);
}

// --- particle systems ----------------------------------------------------------------------------------

class ParticleSystemTest : public PictureTest {
protected:
    void SetUp() override {
        PictureTest::SetUp();
        dir = std::filesystem::temp_directory_path() /
              ("oxu-fx-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        ParticleSystem::purgeCachedFiles();
        std::filesystem::remove_all(dir);
        PictureTest::TearDown();
    }

    // Writes an emitter file: a still, white, opaque 10-point particle on the cached white texture, endless,
    // 10 particles living 1 s, changed by `keys`. Returns its full path.
    std::string emitter(const std::string& name, const std::map<std::string, std::string>& keys) {
        std::map<std::string, std::string> all = {
            {"maxParticles", "10"},
            {"duration", "-1"},
            {"emitterType", "0"},
            {"particleLifespan", "1"},
            {"speed", "0"},
            {"angle", "90"},
            {"startParticleSize", "10"},
            {"finishParticleSize", "-1"},
            {"startColorAlpha", "1"},
            {"finishColorAlpha", "1"},
            {"blendFuncSource", "770"},
            {"blendFuncDestination", "771"},
            {"textureFileName", "fx-white.png"},
        };
        for (const auto& [k, v] : keys)
            all[k] = v;
        std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
        for (const auto& [k, v] : all) {
            const char* tag = k == "textureFileName" ? "string" : "real";
            xml += "<key>" + k + "</key><" + tag + ">" + v + "</" + tag + ">\n";
        }
        xml += "</dict>\n</plist>\n";
        return write(name, xml);
    }
    std::string write(const std::string& name, const std::string& text) {
        const std::string path = (dir / name).string();
        std::ofstream(path) << text;
        return path;
    }
    ParticleSystem* addSystem(const std::string& path, Vec2 at = {50, 50}) {
        ParticleSystem* system = ParticleSystem::create(path);
        EXPECT_NE(system, nullptr) << path;
        if (!system) return nullptr;
        system->setPosition(at);
        scene->addChild(system);
        return system;
    }

    std::filesystem::path dir;
};

TEST_F(ParticleSystemTest, EmitsMaxParticlesOverLifespanASecondIntoAPoolThatIsNeverExceeded) {
    ParticleSystem* system = addSystem(emitter("rate.plist", {}));
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getTotalParticles(), 10u);
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 10);
    EXPECT_EQ(system->getEmitterMode(), ParticleSystem::EmitterMode::Gravity);
    EXPECT_TRUE(system->isActive());
    const struct {
        int frame;
        size_t count;
    } checks[] = {{1, 0}, {9, 1}, {21, 3}, {45, 7}};
    int frame = 0;
    for (const auto& c : checks) {
        step(c.frame - frame);
        frame = c.frame;
        EXPECT_EQ(system->getParticleCount(), c.count) << "after " << frame << " frames";
    }
    for (; frame < 300; ++frame) {
        step();
        ASSERT_LE(system->getParticleCount(), 10u);
    }
    EXPECT_GE(system->getParticleCount(), 8u);
    EXPECT_TRUE(system->isActive());
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheirLifespanAndAFinishedSystemRemovesItselfAfterTheLastOne) {
    // One particle living 0.31 s, emitted once 0.31 s have accumulated (frame 19); emission stops when the
    // duration of 0.32 s has passed (frame 20). The particle ages from its own frame on and is gone in the
    // frame its age reaches 0.31 s (19 frames: frame 37).
    const std::string path =
        emitter("burst.plist", {{"maxParticles", "1"}, {"particleLifespan", "0.31"}, {"duration", "0.32"}});
    for (bool autoRemove : {true, false}) {
        SCOPED_TRACE(autoRemove ? "auto-remove" : "kept");
        RefPtr<ParticleSystem> system(addSystem(path));
        ASSERT_TRUE(system);
        system->setAutoRemoveOnFinish(autoRemove);
        int emitted = 0, stopped = 0, died = 0, removed = 0;
        for (int frame = 1; frame <= 45; ++frame) {
            step();
            if (!emitted && system->getParticleCount() == 1) emitted = frame;
            if (!stopped && !system->isActive()) stopped = frame;
            if (emitted && !died && system->getParticleCount() == 0) died = frame;
            if (!removed && !system->getParent()) removed = frame;
        }
        EXPECT_EQ(emitted, 19);
        EXPECT_EQ(stopped, 20);
        EXPECT_EQ(died, 37);
        if (autoRemove) {
            EXPECT_EQ(removed, 37);
            EXPECT_FALSE(system->isRunning());
        } else {
            EXPECT_EQ(removed, 0);
            // A finished system that stays can start again.
            system->resetSystem();
            step(19);
            EXPECT_EQ(system->getParticleCount(), 1u);
            system->removeFromParent();
        }
    }
}

TEST_F(ParticleSystemTest, AnEndlessSystemKeepsGoingUntilItIsStopped) {
    ParticleSystem* system =
        addSystem(emitter("endless.plist", {{"maxParticles", "5"}, {"particleLifespan", "0.2"}}));
    ASSERT_NE(system, nullptr);
    system->setAutoRemoveOnFinish(true);
    step(600);
    EXPECT_TRUE(system->isActive());
    EXPECT_GT(system->getParticleCount(), 0u);
    EXPECT_EQ(system->getParent(), scene);

    RefPtr<ParticleSystem> keep(system);
    system->stopSystem();
    step();
    EXPECT_FALSE(system->isActive());
    step(20);  // longer than a lifespan: the last particles die and the system leaves
    EXPECT_EQ(system->getParticleCount(), 0u);
    EXPECT_EQ(system->getParent(), nullptr);
}

TEST_F(ParticleSystemTest, ParticlesAreDrawnWhereTheyWereEmittedThroughTheEmittersScale) {
    // Two particles living 2.05 s, one each 1.025 s: the first comes in frame 62, the second in frame 123.
    Node* holder = Node::create();
    scene->addChild(holder);
    ParticleSystem* system =
        ParticleSystem::create(emitter("still.plist", {{"maxParticles", "2"}, {"particleLifespan", "2.05"}}));
    ASSERT_NE(system, nullptr);
    system->setPosition(30, 50);
    system->setScaleX(2);
    holder->addChild(system);
    step(70);
    ASSERT_EQ(system->getParticleCount(), 1u);
    // A 20 x 10 quad centred on (30, 50).
    EXPECT_EQ(at(21, 50), kWhite);
    EXPECT_EQ(at(38, 50), kWhite);
    EXPECT_EQ(at(30, 53), kWhite);
    EXPECT_EQ(at(42, 50), kBlack);
    EXPECT_EQ(at(30, 57), kBlack);

    // Moving the emitter's parent leaves the particle where it was emitted; the next one comes at the new
    // place.
    holder->setPosition(40, 0);
    redraw();
    EXPECT_EQ(at(30, 50), kWhite);
    EXPECT_EQ(at(70, 50), kBlack);
    step(60);
    ASSERT_EQ(system->getParticleCount(), 2u);
    redraw();
    EXPECT_EQ(at(30, 50), kWhite);
    EXPECT_EQ(at(70, 50), kWhite);

    // The node's opacity reaches the particles.
    system->setOpacity(0);
    redraw();
    EXPECT_EQ(at(30, 50), kBlack);
}

TEST_F(ParticleSystemTest, ParticlesMoveByTheirEmitterMode) {
    // Two particles over 1.05 s: the first comes in frame 32, the next not before frame 63.
    const struct {
        const char* name;
        std::map<std::string, std::string> keys;
        Vec2 expected;  // the particle's centre 30 frames after its emission (age 0.5 s)
    } cases[] = {
        {"speed to the right", {{"angle", "0"}, {"speed", "60"}}, {20 + 30, 50}},
        {"gravity downwards", {{"gravityy", "-100"}}, {20, 50 - 100 * 0.5f * 0.5f / 2}},
        {"radial quarter turn",
         {{"emitterType", "1"},
          {"angle", "0"},
          {"maxRadius", "20"},
          {"minRadius", "20"},
          {"rotatePerSecond", "180"}},
         {20, 50 + 20}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto keys = c.keys;
        keys["maxParticles"] = "2";
        keys["particleLifespan"] = "1.05";
        keys["startParticleSize"] = "6";
        ParticleSystem* system = addSystem(emitter("move" + std::to_string(n++) + ".plist", keys), {20, 50});
        ASSERT_NE(system, nullptr);
        step(32);
        EXPECT_EQ(system->getParticleCount(), 1u);
        step(29);
        redraw();
        EXPECT_EQ(at(static_cast<int>(c.expected.x), static_cast<int>(c.expected.y)), kWhite);
        EXPECT_EQ(at(20, 50), kBlack) << "the particle has left its emitter";
        system->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, BadFilesAreLoggedAndGiveNoSystemAndAMissingTextureGivesDots) {
    const struct {
        const char* what;
        std::string path;
    } cases[] = {
        {"missing", (dir / "absent.plist").string()},
        {"not a property list", write("garbage.plist", "maxParticles = 10")},
        {"an empty dictionary", write("empty.plist", "<plist version=\"1.0\"><dict/></plist>")},
        {"no particles", emitter("none.plist", {{"maxParticles", "0"}})},
        {"no lifespan", emitter("nolife.plist", {{"particleLifespan", "0"}})},
        {"unknown emitter type", emitter("type.plist", {{"emitterType", "3"}})},
    };
    for (const auto& c : cases) {
        logLines.clear();
        EXPECT_EQ(ParticleSystem::create(c.path), nullptr) << c.what;
        const std::string name = std::filesystem::path(c.path).filename().string();
        EXPECT_TRUE(logged(name)) << c.what;
    }

    logLines.clear();
    ParticleSystem* dots = addSystem(emitter("dots.plist", {{"textureFileName", "no-such-image.png"}}));
    ASSERT_NE(dots, nullptr);
    EXPECT_TRUE(logged("no-such-image.png"));
    ASSERT_NE(dots->getTexture(), nullptr);
    EXPECT_EQ(dots->getTexture()->getPixelsWide(), 16);
    step(10);
    ASSERT_EQ(dots->getParticleCount(), 1u);
    EXPECT_EQ(at(50, 50), kWhite);
}

TEST_F(ParticleSystemTest, AFileIsReadOnceAndASeedRepeatsARun) {
    const std::string path = emitter("spray.plist", {{"maxParticles", "40"},
                                                     {"particleLifespanVariance", "0.5"},
                                                     {"angleVariance", "180"},
                                                     {"speed", "40"},
                                                     {"speedVariance", "30"},
                                                     {"sourcePositionVariancex", "10"},
                                                     {"startParticleSize", "4"},
                                                     {"startParticleSizeVariance", "2"},
                                                     {"startColorVarianceRed", "1"}});
    auto run = [&](uint32_t seed) {
        Random::shared().seed(seed);
        RefPtr<ParticleSystem> system(addSystem(path));
        step(40);
        Image out;
        EXPECT_TRUE(RenderDevice::renderToImage({scene}, 100, 100, {0, 0, 0, 255}, out));
        system->removeFromParent();
        return out.rgba;
    };
    const auto first = run(42);
    EXPECT_EQ(run(42), first);
    EXPECT_NE(run(43), first);

    // Later systems of a file use what was read the first time.
    emitter("spray.plist", {{"maxParticles", "3"}});
    ParticleSystem* again = ParticleSystem::create(path);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getTotalParticles(), 40u);
    ParticleSystem::purgeCachedFiles();
    ParticleSystem* reread = ParticleSystem::create(path);
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->getTotalParticles(), 3u);
}

}  // namespace
