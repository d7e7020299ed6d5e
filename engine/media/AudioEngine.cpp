/*
 * Plays one music track and many overlapping effects through SDL_mixer, opening the device when
 * something is first played or preloaded. Playing and preloading go through open(), then fetch the
 * loaded file from a cache keyed by full path. channelIds maps mixer channels to the ids handed
 * out by playEffect(), so an id stops matching once its channel is reused. Volumes, the track and
 * recent effects are kept even without a working device, and record() copies them out. shutdown()
 * frees the caches and returns to the closed state, from which the next use opens again.
 */
#include "engine/media/AudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {
constexpr int kFrequency = 44100;
// In sample frames: 1024 at 44100 Hz is about 23 ms per mixing buffer.
constexpr int kChunkSize = 1024;
constexpr int kFirstChannels = 32;
constexpr int kMostChannels = 1024;

float clampVolume(float volume, const char* what) {
    if (volume >= 0.0f && volume <= 1.0f) return volume;
    const float clamped = volume > 1.0f ? 1.0f : 0.0f;  // NaN reads as silence
    log("AudioEngine: %s volume %g is out of range 0-1; using %g", what, volume, clamped);
    return clamped;
}

int mixVolume(float volume) {
    // Scales 0-1 to SDL_mixer's 0-128: 0.5 gives 64, and 0.3 gives 38 after rounding 38.4.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}
}  // namespace

AudioEngine& AudioEngine::shared() {
    static AudioEngine engine;
    return engine;
}

AudioEngine::~AudioEngine() {
    shutdown();
}

// Opens the device on first use: a real one unless the dummy driver was asked for, else the dummy one.
bool AudioEngine::open() {
    if (state != State::Closed) return state == State::Open;
    // Set before trying, so a failure sticks: later calls return false at once instead of probing
    // the devices again, until shutdown() resets the state.
    state = State::Failed;
    bool opened = !wantDummy && openDevice(false);
    if (!opened) {
        if (!wantDummy)
            log("AudioEngine: no sound device (%s); using the dummy audio driver", SDL_GetError());
        opened = openDevice(true);
    }
    if (!opened) {
        log("AudioEngine: cannot open the dummy audio driver (%s); sound is off", SDL_GetError());
        return false;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    // Asks SDL what it opened, since the environment can select the dummy driver without
    // wantDummy.
    dummyOpen = driver && SDL_strcmp(driver, "dummy") == 0;

    mixInit = true;
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0)
        log("AudioEngine: no MP3 decoder (%s); MP3 files will not play", Mix_GetError());
    Mix_AllocateChannels(kFirstChannels);
    channelIds.assign(kFirstChannels, 0);
    // Volumes set while the device was closed were just stored; they take effect here.
    Mix_VolumeMusic(mixVolume(musicVolume));
    Mix_MasterVolume(mixVolume(effectsVolume));
    state = State::Open;
    return true;
}

bool AudioEngine::openDevice(bool dummy) {
    // An override, so that it also wins over SDL_AUDIODRIVER naming a driver that does not work here.
    if (dummy) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (ok && Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
        // Closing the subsystem may overwrite SDL's error text, so it is saved and put back for
        // the caller's log line.
        const std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetError("%s", error.c_str());
        ok = false;
    }
    // Reset on success and failure alike, so a later open() can try real drivers again.
    if (dummy) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return ok;
}

void AudioEngine::shutdown() {
    if (state == State::Open) {
        // Playback stops before the samples it reads are freed, and the chunks and music are freed
        // while the mixer is still open.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [path, chunk] : chunks)
            Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk));
        for (auto& [path, music] : musics)
            Mix_FreeMusic(static_cast<Mix_Music*>(music));
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (mixInit) Mix_Quit();
    mixInit = false;
    chunks.clear();
    musics.clear();
    channelIds.clear();
    // Closed also follows a failed open, so open() may try again. nextId is left as it is, so ids
    // from before do not match the next effects.
    state = State::Closed;
    dummyOpen = false;
    musicVolume = 1.0f;
    effectsVolume = 1.0f;
    track.clear();
    trackLoop = false;
    effects.clear();
}

// Returns null after logging when the file is missing or cannot be loaded. Failures are not
// cached, so the next call looks for the file again.
void* AudioEngine::musicFor(const std::string& file, const char* what) {
    const std::string path = FileUtils::shared().fullPathForFilename(file);
    if (path.empty()) {
        log("AudioEngine: cannot %s \"%s\": file not found", what, file.c_str());
        return nullptr;
    }
    auto hit = musics.find(path);
    if (hit != musics.end()) return hit->second;
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (!music) {
        log("AudioEngine: cannot %s \"%s\": %s", what, file.c_str(), Mix_GetError());
        return nullptr;
    }
    musics[path] = music;
    return music;
}

void* AudioEngine::chunkFor(const std::string& file, const char* what) {
    const std::string path = FileUtils::shared().fullPathForFilename(file);
    if (path.empty()) {
        log("AudioEngine: cannot %s \"%s\": file not found", what, file.c_str());
        return nullptr;
    }
    auto hit = chunks.find(path);
    if (hit != chunks.end()) return hit->second;
    // The file is opened and closed here: SDL_mixer's own loader leaks it when decoding fails.
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!chunk) {
        log("AudioEngine: cannot %s \"%s\": %s", what, file.c_str(), Mix_GetError());
        return nullptr;
    }
    chunks[path] = chunk;
    return chunk;
}

// ---- background music ----

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    // Stored before anything can fail, so record() names the requested track even if it cannot be
    // played.
    track = file;
    trackLoop = loop;
    if (!open()) return;
    // The old track stops before the new one is looked up, so a missing file leaves silence.
    Mix_HaltMusic();
    auto* music = static_cast<Mix_Music*>(musicFor(file, "play music"));
    if (!music) return;
    // Playing a track also lifts a pause of the previous one.
    if (Mix_PlayMusic(music, loop ? -1 : 0) != 0)
        log("AudioEngine: cannot play music \"%s\": %s", file.c_str(), Mix_GetError());
}

void AudioEngine::stopBackgroundMusic() {
    if (state == State::Open) Mix_HaltMusic();
}

// The music's state is the mixer's own: a track that ended by itself reads as stopped.
void AudioEngine::pauseBackgroundMusic() {
    if (isBackgroundMusicPlaying()) Mix_PauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    if (isBackgroundMusicPaused()) Mix_ResumeMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    // Mix_PlayingMusic() also counts paused music, so both queries are needed to tell playing from
    // paused.
    return state == State::Open && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

bool AudioEngine::isBackgroundMusicPaused() const {
    return state == State::Open && Mix_PlayingMusic() != 0 && Mix_PausedMusic() != 0;
}

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
    if (open()) musicFor(file, "preload music");
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume = clampVolume(volume, "music");
    if (state == State::Open) Mix_VolumeMusic(mixVolume(musicVolume));
}

// ---- effects ----

unsigned AudioEngine::playEffect(const std::string& file, bool loop) {
    PlayedEffect played{file, 0, loop};
    auto* chunk = open() ? static_cast<Mix_Chunk*>(chunkFor(file, "play effect")) : nullptr;
    if (chunk) {
        const int loops = loop ? -1 : 0;
        int channel = Mix_PlayChannel(-1, chunk, loops);
        if (channel < 0 && growChannels()) channel = Mix_PlayChannel(-1, chunk, loops);
        // A channel without a slot in channelIds could not be stopped by id, so it is halted and
        // the effect counts as failed.
        if (channel < 0 || channel >= static_cast<int>(channelIds.size())) {
            log("AudioEngine: cannot play effect \"%s\": %s", file.c_str(), Mix_GetError());
            if (channel >= 0) Mix_HaltChannel(channel);
        } else {
            played.id = nextId++;
            // An id of 0 means that nothing plays, so the counter skips it on wrapping around.
            if (nextId == 0) nextId = 1;
            channelIds[channel] = played.id;
        }
    }
    // Recorded whether it plays or not; a failed effect has id 0. The oldest record goes once
    // there are more than kRecordedEffects.
    effects.push_back(played);
    if (effects.size() > kRecordedEffects) effects.pop_front();
    return played.id;
}

// Doubles the mixer channels when every one is busy, up to a bound.
bool AudioEngine::growChannels() {
    const int count = Mix_AllocateChannels(-1);
    // Mix_Playing(-1) counts the busy channels; if some are free, the failure had another cause
    // and growing would not help. The count goes 32, 64, 128 and so on, and at 1024 no more are
    // added.
    if (Mix_Playing(-1) < count || count >= kMostChannels) return false;
    const int grown = Mix_AllocateChannels(count * 2);
    channelIds.resize(static_cast<size_t>(grown), 0);
    return grown > count;
}

int AudioEngine::channelOf(unsigned id) const {
    if (id == 0 || state != State::Open) return -1;
    for (size_t channel = 0; channel < channelIds.size(); ++channel) {
        if (channelIds[channel] != id) continue;
        // A channel that ended since keeps the id until its next effect starts.
        return Mix_Playing(static_cast<int>(channel)) ? static_cast<int>(channel) : -1;
    }
    return -1;
}

void AudioEngine::stopEffect(unsigned id) {
    const int channel = channelOf(id);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
}

void AudioEngine::pauseAllEffects() {
    // Reaches the effects playing now; one started afterwards is not paused.
    if (state == State::Open) Mix_Pause(-1);
}

void AudioEngine::resumeAllEffects() {
    if (state == State::Open) Mix_Resume(-1);
}

void AudioEngine::stopAllEffects() {
    if (state == State::Open) Mix_HaltChannel(-1);
}

AudioEngine::EffectState AudioEngine::getEffectState(unsigned id) const {
    const int channel = channelOf(id);
    if (channel < 0) return EffectState::Stopped;
    // channelOf() also finds paused channels, as Mix_Playing() counts them, so the pause is
    // checked here.
    return Mix_Paused(channel) ? EffectState::Paused : EffectState::Playing;
}

void AudioEngine::preloadEffect(const std::string& file) {
    if (open()) chunkFor(file, "preload effect");
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume = clampVolume(volume, "effects");
    if (state == State::Open) Mix_MasterVolume(mixVolume(effectsVolume));
}

// ---- record ----

AudioEngine::Record AudioEngine::record() const {
    Record r;
    r.track = track;
    r.loop = trackLoop;
    // Read from the mixer, so both flags are false when the track ended by itself or no device is
    // open.
    r.playing = isBackgroundMusicPlaying();
    r.paused = isBackgroundMusicPaused();
    r.musicVolume = musicVolume;
    r.effectsVolume = effectsVolume;
    r.effects.assign(effects.begin(), effects.end());
    return r;
}

}  // namespace engine
