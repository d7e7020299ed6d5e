#include <lame/lame.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>

#include "EngineFixture.h"
#include "engine/media/AudioEngine.h"
#include "engine/platform/FileUtils.h"

namespace fs = std::filesystem;
using engine::AudioEngine;
using State = engine::AudioEngine::EffectState;

namespace {

// A quiet 440 Hz tone, 16-bit mono.
std::vector<int16_t> tone(int rate, double seconds) {
    std::vector<int16_t> pcm(static_cast<size_t>(rate * seconds));
    for (size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<int16_t>(2000 * std::sin(i * 440.0 * 6.2832 / rate));
    return pcm;
}

void put32(std::ofstream& out, uint32_t v) {
    const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    out.write(b, 4);
}
void put16(std::ofstream& out, uint16_t v) {
    const char b[2] = {char(v), char(v >> 8)};
    out.write(b, 2);
}

void writeWav(const fs::path& path, int rate, double seconds) {
    const std::vector<int16_t> pcm = tone(rate, seconds);
    const uint32_t bytes = static_cast<uint32_t>(pcm.size() * 2);
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, rate);
    put32(out, rate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, bytes);
    out.write(reinterpret_cast<const char*>(pcm.data()), bytes);
}

void writeMp3(const fs::path& path, int rate, double seconds) {
    std::vector<int16_t> pcm = tone(rate, seconds);
    lame_t lame = lame_init();
    lame_set_in_samplerate(lame, rate);
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_init_params(lame);
    std::vector<unsigned char> mp3(pcm.size() * 5 / 4 + 7200);
    int n = lame_encode_buffer(lame, pcm.data(), pcm.data(), static_cast<int>(pcm.size()), mp3.data(),
                               static_cast<int>(mp3.size()));
    n += lame_encode_flush(lame, mp3.data() + n, static_cast<int>(mp3.size()) - n);
    lame_close(lame);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(mp3.data()), n);
}

// Sounds long enough that none ends while a test runs, so that "playing" never depends on timing.
constexpr double kLong = 30.0;

}  // namespace

// Sound files in a temporary directory, the dummy audio driver, and a closed audio engine afterwards.
class AudioTest : public enginetest::EngineTest {
protected:
    static void SetUpTestSuite() {
        dir = fs::temp_directory_path() / ("oxu-audio-" + std::to_string(getpid()));
        fs::create_directories(dir);
        writeWav(dir / "a.wav", 8000, kLong);
        writeWav(dir / "b.wav", 8000, kLong);
        writeWav(dir / "tick.wav", 8000, 0.05);
        writeMp3(dir / "music.mp3", 22050, kLong);
        writeMp3(dir / "hit.mp3", 22050, 0.5);
        std::ofstream(dir / "broken.mp3") << "not a sound";
        std::ofstream(dir / "broken.wav") << "RIFF, but not really";
    }
    static void TearDownTestSuite() { fs::remove_all(dir); }

    void SetUp() override {
        EngineTest::SetUp();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        savedPaths = engine::FileUtils::shared().getSearchPaths();
        engine::FileUtils::shared().setSearchPaths({dir.string()});
    }
    void TearDown() override {
        audio().shutdown();
        audio().setDummyDriver(false);
        engine::FileUtils::shared().setSearchPaths(savedPaths);
        EngineTest::TearDown();
    }

    static AudioEngine& audio() { return AudioEngine::shared(); }

    static inline fs::path dir;
    std::vector<std::string> savedPaths;
};

TEST_F(AudioTest, MusicPlaysLoopedOrOnceAndEachTrackReplacesTheLast) {
    audio().playBackgroundMusic("a.wav", true);
    ASSERT_TRUE(audio().isOpen());
    EXPECT_TRUE(audio().usingDummyDriver());
    auto r = audio().record();
    EXPECT_EQ(r.track, "a.wav");
    EXPECT_TRUE(r.loop);
    EXPECT_TRUE(r.playing);
    EXPECT_FALSE(r.paused);

    audio().playBackgroundMusic("music.mp3", false);  // MP3, once
    r = audio().record();
    EXPECT_EQ(r.track, "music.mp3");
    EXPECT_FALSE(r.loop);
    EXPECT_TRUE(r.playing);

    audio().playBackgroundMusic("music.mp3");  // the same track again restarts it, looped by default
    EXPECT_TRUE(audio().record().loop);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_FALSE(logged("AudioEngine")) << "nothing should have failed";
}

TEST_F(AudioTest, MusicPausesResumesAndStops) {
    audio().pauseBackgroundMusic();  // nothing playing: nothing to do
    audio().resumeBackgroundMusic();
    EXPECT_FALSE(audio().record().playing);
    EXPECT_FALSE(audio().record().paused);

    audio().playBackgroundMusic("a.wav");
    audio().pauseBackgroundMusic();
    auto r = audio().record();
    EXPECT_FALSE(r.playing);
    EXPECT_TRUE(r.paused);
    audio().pauseBackgroundMusic();
    audio().resumeBackgroundMusic();
    r = audio().record();
    EXPECT_TRUE(r.playing);
    EXPECT_FALSE(r.paused);

    // A track played while the music is paused plays.
    audio().pauseBackgroundMusic();
    audio().playBackgroundMusic("b.wav");
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_FALSE(audio().record().paused);

    // Stopping ends a paused track too, and resuming does not bring it back.
    audio().pauseBackgroundMusic();
    audio().stopBackgroundMusic();
    audio().resumeBackgroundMusic();
    r = audio().record();
    EXPECT_FALSE(r.playing);
    EXPECT_FALSE(r.paused);
    EXPECT_EQ(r.track, "b.wav");
}

TEST_F(AudioTest, MusicThatCannotPlayIsLoggedAndStopsTheCurrentTrack) {
    for (const char* file : {"missing.mp3", "broken.mp3"}) {
        SCOPED_TRACE(file);
        audio().playBackgroundMusic("a.wav");
        logLines.clear();
        audio().playBackgroundMusic(file);
        EXPECT_TRUE(logged(std::string("\"") + file + "\""));
        auto r = audio().record();
        EXPECT_EQ(r.track, file);
        EXPECT_FALSE(r.playing);
        audio().pauseBackgroundMusic();
        audio().resumeBackgroundMusic();
        EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    }
    logLines.clear();
    audio().preloadBackgroundMusic("broken.mp3");  // preloading opens the file, so it finds the fault
    EXPECT_TRUE(logged("\"broken.mp3\""));
    audio().preloadBackgroundMusic("music.mp3");
    audio().playBackgroundMusic("music.mp3");
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
}

TEST_F(AudioTest, VolumesAreClampedToZeroToOne) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float given, kept;
        bool complains;
    };
    const Case cases[] = {{0.5f, 0.5f, false},   {0.0f, 0.0f, false}, {1.0f, 1.0f, false},
                          {0.25f, 0.25f, false}, {-0.5f, 0.0f, true}, {1.5f, 1.0f, true},
                          {nan, 0.0f, true}};
    for (bool open : {false, true}) {  // before the device opens and after
        if (open) audio().playBackgroundMusic("a.wav");
        ASSERT_EQ(audio().isOpen(), open);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "volume " << c.given << (open ? " (open)" : ""));
            logLines.clear();
            audio().setBackgroundMusicVolume(c.given);
            audio().setEffectsVolume(c.given);
            EXPECT_EQ(audio().getBackgroundMusicVolume(), c.kept);
            EXPECT_EQ(audio().getEffectsVolume(), c.kept);
            EXPECT_EQ(audio().record().musicVolume, c.kept);
            EXPECT_EQ(audio().record().effectsVolume, c.kept);
            EXPECT_EQ(logged("music volume"), c.complains);
            EXPECT_EQ(logged("effects volume"), c.complains);
        }
    }
    // Silent sound still plays and still answers an id.
    audio().setEffectsVolume(0.0f);
    audio().setBackgroundMusicVolume(0.0f);
    EXPECT_NE(audio().playEffect("a.wav"), 0u);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
}

TEST_F(AudioTest, EffectIdsAreUniqueAndNeverReused) {
    std::vector<unsigned> ids;
    for (int i = 0; i < 40; ++i)  // more than the mixer's first 32 channels
        ids.push_back(audio().playEffect(i % 2 ? "a.wav" : "hit.mp3", i % 2 == 0));
    for (size_t i = 0; i < ids.size(); ++i) {
        EXPECT_NE(ids[i], 0u);
        if (i > 0) {
            EXPECT_GT(ids[i], ids[i - 1]);
        }
        EXPECT_EQ(audio().getEffectState(ids[i]), State::Playing) << "effect " << i;
    }
    const auto r = audio().record();
    ASSERT_EQ(r.effects.size(), 40u);
    EXPECT_EQ(r.effects[0].file, "hit.mp3");
    EXPECT_TRUE(r.effects[0].loop);
    EXPECT_EQ(r.effects[1].file, "a.wav");
    EXPECT_FALSE(r.effects[1].loop);
    EXPECT_EQ(r.effects[39].id, ids[39]);

    // Stopping, clearing the record and even closing the engine do not bring an id back.
    audio().stopAllEffects();
    audio().clearRecord();
    EXPECT_TRUE(audio().record().effects.empty());
    const unsigned afterStop = audio().playEffect("a.wav");
    EXPECT_GT(afterStop, ids.back());
    audio().shutdown();
    EXPECT_GT(audio().playEffect("a.wav"), afterStop);
    EXPECT_FALSE(logged("AudioEngine"));
}

TEST_F(AudioTest, StoppingAnEffectStopsThatOneOnly) {
    const unsigned a = audio().playEffect("a.wav");
    const unsigned b = audio().playEffect("b.wav", true);
    audio().stopEffect(a);
    EXPECT_EQ(audio().getEffectState(a), State::Stopped);
    EXPECT_EQ(audio().getEffectState(b), State::Playing);

    // The stopped effect's channel goes to the next effect; the old id must not reach it.
    const unsigned c = audio().playEffect("a.wav");
    for (unsigned stale : {a, a, 0u, c + 1000})  // stopped, again, none, never played
        audio().stopEffect(stale);
    EXPECT_EQ(audio().getEffectState(b), State::Playing);
    EXPECT_EQ(audio().getEffectState(c), State::Playing);
    EXPECT_EQ(audio().getEffectState(c + 1000), State::Stopped);

    // An effect of a fraction of a second also stops cleanly, whether or not it has ended by now.
    const unsigned tick = audio().playEffect("tick.wav");
    audio().stopEffect(tick);
    audio().stopEffect(tick);
    EXPECT_EQ(audio().getEffectState(tick), State::Stopped);
    EXPECT_EQ(audio().getEffectState(c), State::Playing);
}

TEST_F(AudioTest, PauseResumeAndStopAllEffects) {
    audio().pauseAllEffects();  // nothing open yet: nothing to do
    audio().resumeAllEffects();
    audio().stopAllEffects();

    const unsigned a = audio().playEffect("a.wav");
    const unsigned b = audio().playEffect("b.wav", true);
    audio().pauseAllEffects();
    EXPECT_EQ(audio().getEffectState(a), State::Paused);
    EXPECT_EQ(audio().getEffectState(b), State::Paused);

    // An effect started while the others are paused plays (a button in a pause menu).
    const unsigned c = audio().playEffect("a.wav");
    EXPECT_EQ(audio().getEffectState(c), State::Playing);
    EXPECT_NE(c, a);
    audio().resumeAllEffects();
    for (unsigned id : {a, b, c})
        EXPECT_EQ(audio().getEffectState(id), State::Playing);

    // Stop all reaches paused effects too; resuming afterwards brings nothing back.
    audio().pauseAllEffects();
    const unsigned d = audio().playEffect("b.wav");
    audio().stopAllEffects();
    audio().resumeAllEffects();
    for (unsigned id : {a, b, c, d})
        EXPECT_EQ(audio().getEffectState(id), State::Stopped);
    EXPECT_NE(audio().playEffect("a.wav"), 0u);
}

TEST_F(AudioTest, EffectThatCannotPlayIsLoggedAndAnswersZero) {
    for (const char* file : {"missing.wav", "broken.wav", "broken.mp3", ""}) {
        SCOPED_TRACE(file);
        logLines.clear();
        EXPECT_EQ(audio().playEffect(file), 0u);
        EXPECT_TRUE(logged(std::string("\"") + file + "\""));
        EXPECT_EQ(audio().getEffectState(0), State::Stopped);
    }
    const auto r = audio().record();
    ASSERT_EQ(r.effects.size(), 4u);
    EXPECT_EQ(r.effects[0].file, "missing.wav");
    EXPECT_EQ(r.effects[0].id, 0u);

    // The record keeps the latest effects only, so that a long session does not grow it without end.
    const size_t played = AudioEngine::kRecordedEffects + 100;
    for (size_t i = 0; i < played; ++i)
        audio().playEffect("missing-" + std::to_string(i) + ".wav");
    const auto latest = audio().record().effects;
    ASSERT_EQ(latest.size(), AudioEngine::kRecordedEffects);
    EXPECT_EQ(latest.front().file,
              "missing-" + std::to_string(played - AudioEngine::kRecordedEffects) + ".wav");
    EXPECT_EQ(latest.back().file, "missing-" + std::to_string(played - 1) + ".wav");

    // Preloading decodes at once, so it finds the fault before the first play.
    logLines.clear();
    audio().preloadEffect("broken.wav");
    EXPECT_TRUE(logged("\"broken.wav\""));
    logLines.clear();
    audio().preloadEffect("hit.mp3");
    const unsigned id = audio().playEffect("hit.mp3");
    EXPECT_NE(id, 0u);
    EXPECT_EQ(audio().getEffectState(id), State::Playing);
    EXPECT_FALSE(logged("AudioEngine"));
}

TEST_F(AudioTest, WithoutAWorkingDriverTheDummyOnePlays) {
    // A driver that does not exist stands for a machine without a sound device.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    audio().playBackgroundMusic("music.mp3");
    EXPECT_TRUE(logged("no sound device"));
    EXPECT_TRUE(audio().usingDummyDriver());
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_NE(audio().playEffect("hit.mp3"), 0u);

    // Asked for, the dummy driver opens without trying the device first.
    audio().shutdown();
    logLines.clear();
    audio().setDummyDriver(true);
    EXPECT_NE(audio().playEffect("a.wav"), 0u);
    EXPECT_TRUE(audio().usingDummyDriver());
    EXPECT_FALSE(logged("AudioEngine"));
}

TEST_F(AudioTest, ShutdownReturnsToTheStartState) {
    audio().setBackgroundMusicVolume(0.3f);
    audio().setEffectsVolume(0.0f);
    audio().playBackgroundMusic("music.mp3");
    audio().playEffect("a.wav", true);
    audio().shutdown();
    EXPECT_FALSE(audio().isOpen());
    const auto r = audio().record();
    EXPECT_EQ(r.track, "");
    EXPECT_FALSE(r.playing);
    EXPECT_EQ(r.musicVolume, 1.0f);
    EXPECT_EQ(r.effectsVolume, 1.0f);
    EXPECT_TRUE(r.effects.empty());

    audio().playBackgroundMusic("a.wav");
    EXPECT_TRUE(audio().isOpen());
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
}
