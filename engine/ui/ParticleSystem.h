#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Texture2D.h"

namespace engine {

struct ParticleConfig;

// A particle emitter read from a property list in the common emitter format: "maxParticles", "duration"
// (-1 endless), "emitterType" (0 gravity, 1 radial), "particleLifespan", "speed", "angle" (degrees,
// counter-clockwise from +x), "sourcePositionVariancex/y", the start and finish colours ("startColorRed"
// ... "finishColorVarianceAlpha", 0 to 1) and sizes ("finishParticleSize" -1 keeps the start size),
// "gravityx/y", "radialAcceleration", "tangentialAcceleration", "rotationStart/End", "maxRadius",
// "minRadius", "rotatePerSecond", each with its variance, "blendFuncSource/Destination" and
// "textureFileName". Each file is read once; later systems of the same file share what was read.
//
// The system emits maxParticles / particleLifespan particles a second into a fixed pool of maxParticles
// while it is active. With a duration it stops emitting once that much time has passed; with auto-remove
// it then removes itself from its parent in the update in which its last particle dies. Its update is
// scheduled when it enters. Variances draw from the engine's Random, so a seed repeats a run.
//
// Particles are emitted at the emitter's position and stay where they were emitted in the world when the
// emitter (or its parent) moves afterwards; the emitter's scale and rotation apply to their offsets and
// sizes. All particles are drawn as one batch of quads with the file's blend func.
class ParticleSystem : public Node {
public:
    enum class EmitterMode { Gravity = 0, Radial = 1 };

    // Null (logged) when the file is missing, is not a property list, or holds no usable emitter
    // (maxParticles or particleLifespan not positive, or an unknown emitterType). A missing texture is
    // logged and replaced by a small white dot.
    static ParticleSystem* create(const std::string& plistFile);
    bool initWithFile(const std::string& plistFile);
    // Forgets the files read so far (they are read again at their next use).
    static void purgeCachedFiles();

    ~ParticleSystem() override;

    // Kills every particle and starts emitting again from the beginning of the duration.
    void resetSystem();
    // Stops emitting; the particles alive live out their lifespans.
    void stopSystem();
    bool isActive() const { return active; }

    size_t getParticleCount() const { return count; }
    size_t getTotalParticles() const { return pool.size(); }
    float getEmissionRate() const { return emissionRate; }
    EmitterMode getEmitterMode() const;
    // Seconds of emission; negative is endless.
    float getDuration() const { return duration; }
    void setDuration(float seconds) { duration = seconds; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish; }
    void setAutoRemoveOnFinish(bool on) { autoRemoveOnFinish = on; }
    Texture2D* getTexture() const { return texture.get(); }
    // Null is ignored.
    void setTexture(Texture2D* t);
    BlendFunc getBlendFunc() const { return blend; }
    void setBlendFunc(BlendFunc b) { blend = b; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const DrawState& state) const override;

private:
    struct Particle {
        Vec2 origin;  // the world point of the emitter at emission
        Vec2 pos;     // offset from the origin, in the emitter's space
        Vec2 base;    // the source offset (radial mode turns around it)
        Vec2 dir;     // velocity (gravity mode)
        float radialAccel, tangentialAccel;
        float angle, degreesPerSecond, radius, deltaRadius;  // radial mode (radians)
        float color[4], deltaColor[4];
        float size, deltaSize;
        float rotation, deltaRotation;  // degrees, clockwise
        float timeToLive;
    };

    void emit(Vec2 worldOrigin);

    std::shared_ptr<const ParticleConfig> config;
    std::vector<Particle> pool;
    size_t count = 0;
    RefPtr<Texture2D> texture;
    BlendFunc blend = kBlendAlpha;
    float emissionRate = 0;
    float emitCounter = 0;
    float elapsed = 0;
    float duration = -1;
    bool active = true;
    bool autoRemoveOnFinish = false;
    // Drawing buffers, sized once for the pool.
    mutable std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
};

}  // namespace engine
