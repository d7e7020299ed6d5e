#pragma once

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// The game's sound: one background-music track at a time and any number of sound effects, decoded from
// MP3 and WAV files found by bare name through FileUtils. Called from the game thread only.
//
// The sound device opens on first use. When there is no device (headless runs, CI), or when the dummy
// driver is asked for (setDummyDriver, or SDL_AUDIODRIVER=dummy in the environment), SDL's dummy driver
// plays instead: files are still opened and decoded, nothing is heard. A missing or undecodable file is
// logged by name and plays nothing; it is never fatal. Should even the dummy driver fail to open, that is
// logged once and sound stays off, every call a no-op, until shutdown().
//
// Volumes are 0.0 to 1.0; a value outside that range is logged and clamped. They can be set before the
// device opens and apply from then on. The effects volume applies to every effect, playing or not.
//
// The engine also keeps a small record of what it was asked to play, which tests read back (record()).
class AudioEngine {
public:
    static AudioEngine& shared();

    // Background music.
    // Plays a track, looped or once, replacing the current one (which stops). A file that cannot be
    // played still stops the current track and leaves no music playing.
    void playBackgroundMusic(const std::string& file, bool loop = true);
    void stopBackgroundMusic();
    // Pausing keeps the position; resuming goes on from it. Both do nothing when no track is playing.
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // True while a track plays: not stopped, not paused, not finished.
    bool isBackgroundMusicPlaying() const;
    bool isBackgroundMusicPaused() const;
    // Opens a track ahead of its first play.
    void preloadBackgroundMusic(const std::string& file);
    float getBackgroundMusicVolume() const { return musicVolume; }
    void setBackgroundMusicVolume(float volume);

    // Sound effects.
    // Plays an effect, looped or once, and answers its id: unique, never reused (ids count up from 1 for
    // the life of the process, across shutdown). Answers 0 when the file cannot be played.
    unsigned playEffect(const std::string& file, bool loop = false);
    // Stops one effect; does nothing for 0, an unknown id, or an effect that has already ended.
    void stopEffect(unsigned id);
    // Pausing holds every effect playing now; effects played later play. Resuming goes on with the held
    // ones. Stopping ends every effect, paused or not.
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    enum class EffectState { Stopped, Playing, Paused };
    // Stopped for an effect that ended, was stopped, or never played.
    EffectState getEffectState(unsigned id) const;
    // Decodes an effect ahead of its first play; decoded effects are kept until shutdown.
    void preloadEffect(const std::string& file);
    float getEffectsVolume() const { return effectsVolume; }
    void setEffectsVolume(float volume);

    // Uses SDL's dummy driver instead of a sound device (headless runs). Takes effect when the device
    // next opens: at first use, or after shutdown().
    void setDummyDriver(bool dummy) { wantDummy = dummy; }
    // True once the device is open; usingDummyDriver() tells whether it is the dummy one.
    bool isOpen() const { return state == State::Open; }
    bool usingDummyDriver() const { return dummyOpen; }

    // Stops all sound, frees every decoded file and closes the device. The engine returns to its start
    // state (volumes 1.0, empty record) except for the effect id count and the driver choice; the next
    // use opens it again. Call it before quitting SDL; it also runs at process exit.
    void shutdown();

    // What the engine was asked to play, for tests.
    struct PlayedEffect {
        std::string file;  // the name as given
        unsigned id = 0;   // 0 when the file could not be played
        bool loop = false;
    };
    struct Record {
        std::string track;  // the last track asked for, as given; kept after it stops
        bool loop = false;
        bool playing = false;  // as isBackgroundMusicPlaying()
        bool paused = false;   // as isBackgroundMusicPaused()
        float musicVolume = 1.0f;
        float effectsVolume = 1.0f;
        // Every playEffect since the last clearRecord(), in order; the latest kRecordedEffects of them.
        std::vector<PlayedEffect> effects;
    };
    static constexpr size_t kRecordedEffects = 1024;
    Record record() const;
    // Forgets the effects played so far; the music fields always show the current state.
    void clearRecord() { effects.clear(); }

private:
    enum class State { Closed, Open, Failed };
    AudioEngine() = default;
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    bool open();
    bool openDevice(bool dummy);
    void* musicFor(const std::string& file, const char* what);  // Mix_Music*
    void* chunkFor(const std::string& file, const char* what);  // Mix_Chunk*
    int channelOf(unsigned id) const;
    bool growChannels();

    State state = State::Closed;
    bool wantDummy = false;
    bool dummyOpen = false;
    bool mixInit = false;

    float musicVolume = 1.0f;
    float effectsVolume = 1.0f;

    std::unordered_map<std::string, void*> musics;  // by full path
    std::unordered_map<std::string, void*> chunks;  // by full path
    std::string track;
    bool trackLoop = false;

    // The effect id that last started on each mixer channel (0: none). An id plays only while its
    // channel still holds it and the mixer still plays that channel, so an id whose effect ended is
    // never confused with the next effect on its channel.
    std::vector<unsigned> channelIds;
    unsigned nextId = 1;

    std::deque<PlayedEffect> effects;  // bounded: a long session plays effects without end
};

}  // namespace engine
