/*
 * Reads emitter files, simulates their particles and draws them as one batch of quads. Parsed
 * settings go into a cache shared by file name, and each system sizes its pool and buffers from
 * them once. Every update first emits what the elapsed time allows, then ages and moves the live
 * particles, which always fill the front of the pool up to count. Drawing turns that front part
 * into vertices without changing the simulation. A system must be initialised successfully before
 * it can emit, and it updates only after entering.
 */
#include "engine/ui/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/Plist.h"

namespace engine {

// What a particle file says, read once per file.
struct ParticleConfig {
    // The defaults here matter little for a file that was read, since readConfig() assigns the
    // fields from its own fallbacks.
    int maxParticles = 0;
    float duration = -1;
    ParticleSystem::EmitterMode mode = ParticleSystem::EmitterMode::Gravity;
    float life = 0, lifeVar = 0;
    float angle = 0, angleVar = 0;
    Vec2 sourceVar;
    float startColor[4] = {}, startColorVar[4] = {}, endColor[4] = {}, endColorVar[4] = {};
    float startSize = 0, startSizeVar = 0, endSize = 0, endSizeVar = 0;
    float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;
    // Gravity mode.
    Vec2 gravity;
    float speed = 0, speedVar = 0;
    float radialAccel = 0, radialAccelVar = 0, tangentialAccel = 0, tangentialAccelVar = 0;
    // Radial mode.
    float startRadius = 0, startRadiusVar = 0, endRadius = 0, endRadiusVar = 0;
    float rotatePerSecond = 0, rotatePerSecondVar = 0;
    BlendFunc blend = kBlendAlpha;
    std::string textureFile;
};

namespace {

// Larger files are cut down to this many particles, so that a broken file cannot exhaust memory and one
// batch stays within 16-bit indices.
constexpr int kMaxParticlesCap = 10000;
// The "finishParticleSize" that keeps the start size.
constexpr float kSizeOfStart = -1;
const char* const kDotTextureKey = "engine-particle-dot";
const char* const kColourParts[4] = {"Red", "Green", "Blue", "Alpha"};

// A static inside the function is built on first use, so it does not depend on the initialisation
// order of other globals.
std::unordered_map<std::string, std::shared_ptr<const ParticleConfig>>& configCache() {
    static std::unordered_map<std::string, std::shared_ptr<const ParticleConfig>> cache;
    return cache;
}

// Asks for the key first, so that a missing entry gets the fallback while an explicit 0 is kept.
float number(const Value& file, const std::string& key, float fallback = 0) {
    return file.contains(key) ? file[key].asFloat() : fallback;
}

std::shared_ptr<const ParticleConfig> readConfig(const std::string& name) {
    const Value file = readPlistFile(name);  // logs a missing or malformed file
    if (!file.isDictionary() || file.size() == 0) {
        log("ParticleSystem: \"%s\" holds no particle emitter", name.c_str());
        return nullptr;
    }
    auto c = std::make_shared<ParticleConfig>();
    const float maxParticles = number(file, "maxParticles");
    // Written as a negated comparison so that NaN is rejected along with values below 1.
    if (!(maxParticles >= 1)) {
        log("ParticleSystem: \"%s\": maxParticles must be positive", name.c_str());
        return nullptr;
    }
    // Limits the value while it is still a float, because converting a float too large for int is
    // undefined.
    c->maxParticles = static_cast<int>(std::min<float>(maxParticles, kMaxParticlesCap));
    if (maxParticles > kMaxParticlesCap)
        log("ParticleSystem: \"%s\": %g particles cut down to %d", name.c_str(), maxParticles,
            kMaxParticlesCap);
    c->life = number(file, "particleLifespan");
    // The emission rate divides by this value, so zero, negative and NaN lifespans stop here.
    if (!(c->life > 0)) {
        log("ParticleSystem: \"%s\": particleLifespan must be positive", name.c_str());
        return nullptr;
    }
    const int type = static_cast<int>(number(file, "emitterType"));
    if (type != 0 && type != 1) {
        log("ParticleSystem: \"%s\": unknown emitterType %d", name.c_str(), type);
        return nullptr;
    }
    c->mode = type == 0 ? ParticleSystem::EmitterMode::Gravity : ParticleSystem::EmitterMode::Radial;
    c->duration = number(file, "duration", -1);
    c->lifeVar = number(file, "particleLifespanVariance");
    c->angle = number(file, "angle");
    c->angleVar = number(file, "angleVariance");
    c->sourceVar = {number(file, "sourcePositionVariancex"), number(file, "sourcePositionVariancey")};
    for (int k = 0; k < 4; ++k) {
        const std::string part = kColourParts[k];
        // A missing colour part counts as 1, so a file without colours gives opaque white
        // particles.
        c->startColor[k] = number(file, "startColor" + part, 1);
        c->startColorVar[k] = number(file, "startColorVariance" + part);
        c->endColor[k] = number(file, "finishColor" + part, 1);
        c->endColorVar[k] = number(file, "finishColorVariance" + part);
    }
    c->startSize = number(file, "startParticleSize");
    c->startSizeVar = number(file, "startParticleSizeVariance");
    // With the key absent the particles keep their start size instead of shrinking to 0.
    c->endSize = number(file, "finishParticleSize", kSizeOfStart);
    c->endSizeVar = number(file, "finishParticleSizeVariance");
    c->startSpin = number(file, "rotationStart");
    c->startSpinVar = number(file, "rotationStartVariance");
    c->endSpin = number(file, "rotationEnd");
    c->endSpinVar = number(file, "rotationEndVariance");
    c->gravity = {number(file, "gravityx"), number(file, "gravityy")};
    c->speed = number(file, "speed");
    c->speedVar = number(file, "speedVariance");
    c->radialAccel = number(file, "radialAcceleration");
    // The variance keys use the short "Accel" while the base keys spell out "Acceleration", so one
    // cannot be built from the other.
    c->radialAccelVar = number(file, "radialAccelVariance");
    c->tangentialAccel = number(file, "tangentialAcceleration");
    c->tangentialAccelVar = number(file, "tangentialAccelVariance");
    // Radial particles start at "maxRadius" and end at "minRadius": with 100 and 0 they move
    // inwards.
    c->startRadius = number(file, "maxRadius");
    c->startRadiusVar = number(file, "maxRadiusVariance");
    c->endRadius = number(file, "minRadius");
    c->endRadiusVar = number(file, "minRadiusVariance");
    c->rotatePerSecond = number(file, "rotatePerSecond");
    c->rotatePerSecondVar = number(file, "rotatePerSecondVariance");
    c->blend = {static_cast<int>(number(file, "blendFuncSource", static_cast<float>(kBlendAlpha.src))),
                static_cast<int>(number(file, "blendFuncDestination", static_cast<float>(kBlendAlpha.dst)))};
    c->textureFile = file["textureFileName"].asString();
    return c;
}

// A soft white disc for files whose texture is missing.
Texture2D* dotTexture() {
    // Kept under a fixed key, so systems without a texture share one dot for as long as the
    // texture cache holds it.
    if (Texture2D* existing = TextureCache::shared().textureForKey(kDotTextureKey)) return existing;
    constexpr int kSize = 16;
    Image image;
    image.width = image.height = kSize;
    image.rgba.reserve(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float dx = x + 0.5f - kSize / 2.0f, dy = y + 0.5f - kSize / 2.0f;
            // Alpha falls to 0 over the last pixel of the radius of 8. A pixel at distance 7.5
            // gets 0.5, stored as 127; the corner pixels, about 10.6 away, are clamped to 0.
            const float edge = std::clamp(kSize / 2.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            image.rgba.insert(image.rgba.end(), {255, 255, 255, static_cast<uint8_t>(edge * 255)});
        }
    }
    return TextureCache::shared().addImage(kDotTextureKey, std::move(image));
}

// Uniform in [-1, 1).
float spread() {
    // Maps 0 to -1 and 0.5 to 0, so a value with variance 10 moves by at most 10 either way.
    return Random::shared().nextFloat() * 2 - 1;
}

uint8_t toByte(float unit) {
    // Clamps first, since values outside 0 to 1 would not fit a byte, then rounds: 0.5 gives 127.5
    // and becomes 128.
    return static_cast<uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255));
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto* system = new ParticleSystem();
    if (!system->initWithFile(plistFile)) {
        delete system;
        return nullptr;
    }
    system->autorelease();
    return system;
}

void ParticleSystem::purgeCachedFiles() {
    // Live systems hold their own shared reference to their settings, so they carry on unchanged.
    configCache().clear();
}

ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    auto& cache = configCache();
    auto found = cache.find(plistFile);
    if (found == cache.end()) {
        auto read = readConfig(plistFile);
        // A failed read is not cached, so the next attempt reads the file again.
        if (!read) return false;
        found = cache.emplace(plistFile, std::move(read)).first;
    }
    config = found->second;
    const ParticleConfig& c = *config;

    pool.assign(static_cast<size_t>(c.maxParticles), Particle{});
    count = 0;
    // Four vertices and six indices per pool slot: enough for every particle to be drawn, so
    // draw() never has to grow them.
    vertices.assign(pool.size() * 4, Vertex{});
    indices.resize(pool.size() * 6);
    for (size_t i = 0; i < pool.size(); ++i) {
        // The cap of 10000 particles makes the highest vertex number 39999, which fits 16 bits.
        const auto v = static_cast<uint16_t>(i * 4);
        // Two triangles that share the diagonal from corner 1 to corner 2, matching the corner
        // order in draw(). The second quad gets 4, 5, 6 and 6, 5, 7.
        const uint16_t quad[6] = {v,
                                  static_cast<uint16_t>(v + 1),
                                  static_cast<uint16_t>(v + 2),
                                  static_cast<uint16_t>(v + 2),
                                  static_cast<uint16_t>(v + 1),
                                  static_cast<uint16_t>(v + 3)};
        std::copy(quad, quad + 6, indices.begin() + static_cast<std::ptrdiff_t>(i * 6));
    }
    // Filling the pool takes one average lifespan: 100 particles living 2 seconds give 50 a
    // second, so about as many die as are born once it is full.
    emissionRate = static_cast<float>(c.maxParticles) / c.life;
    duration = c.duration;
    blend = c.blend;

    Texture2D* t = c.textureFile.empty() ? nullptr : TextureCache::shared().addImage(c.textureFile);
    if (!t) {
        log("ParticleSystem: \"%s\": no texture \"%s\"; drawing white dots", plistFile.c_str(),
            c.textureFile.c_str());
        t = dotTexture();
    }
    texture = t;
    resetSystem();
    return true;
}

ParticleSystem::EmitterMode ParticleSystem::getEmitterMode() const {
    // A system without settings reports Gravity, the same mode as a file with no emitterType.
    return config ? config->mode : EmitterMode::Gravity;
}

void ParticleSystem::setTexture(Texture2D* t) {
    if (t) texture = t;
}

void ParticleSystem::resetSystem() {
    active = true;
    elapsed = 0;
    emitCounter = 0;
    // Dropping the count is enough to kill the particles; emit() overwrites the old slots as it
    // reuses them.
    count = 0;
}

void ParticleSystem::stopSystem() {
    active = false;
    // Forgets the fraction of a period saved up; count is left alone so that update() can see the
    // live particles out.
    emitCounter = 0;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// The caller must have checked that count is below the pool size. The order of the spread() calls
// is part of the result: moving, adding or dropping one changes what a given seed produces.
void ParticleSystem::emit(Vec2 worldOrigin) {
    const ParticleConfig& c = *config;
    Particle& p = pool[count++];
    p.timeToLive = std::max(0.0f, c.life + c.lifeVar * spread());
    const float life = p.timeToLive;
    // Turns a total change into a rate: size 10 to 4 over 2 seconds is -3 a second. A lifespan
    // clamped to 0 yields rate 0 instead of a division by zero.
    const auto perSecond = [life](float change) { return life > 0 ? change / life : 0.0f; };

    p.origin = worldOrigin;
    p.base = {c.sourceVar.x * spread(), c.sourceVar.y * spread()};
    p.pos = p.base;
    for (int k = 0; k < 4; ++k) {
        const float start = std::clamp(c.startColor[k] + c.startColorVar[k] * spread(), 0.0f, 1.0f);
        const float end = std::clamp(c.endColor[k] + c.endColorVar[k] * spread(), 0.0f, 1.0f);
        p.color[k] = start;
        p.deltaColor[k] = perSecond(end - start);
    }
    p.size = std::max(0.0f, c.startSize + c.startSizeVar * spread());
    const float endSize =
        c.endSize == kSizeOfStart ? p.size : std::max(0.0f, c.endSize + c.endSizeVar * spread());
    p.deltaSize = perSecond(endSize - p.size);
    p.rotation = c.startSpin + c.startSpinVar * spread();
    const float endSpin = c.endSpin + c.endSpinVar * spread();
    p.deltaRotation = perSecond(endSpin - p.rotation);

    const float angle = degreesToRadians(c.angle + c.angleVar * spread());
    if (c.mode == EmitterMode::Gravity) {
        const float speed = c.speed + c.speedVar * spread();
        p.dir = Vec2(std::cos(angle), std::sin(angle)) * speed;
        p.radialAccel = c.radialAccel + c.radialAccelVar * spread();
        p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVar * spread();
    } else {
        p.angle = angle;
        p.radius = c.startRadius + c.startRadiusVar * spread();
        const float endRadius = c.endRadius + c.endRadiusVar * spread();
        p.deltaRadius = perSecond(endRadius - p.radius);
        // Despite the field's name the stored rate is in radians, as is the angle it is added to
        // in update().
        p.degreesPerSecond = degreesToRadians(c.rotatePerSecond + c.rotatePerSecondVar * spread());
        // Places the particle on its circle at once, by the same formula as update(), so the two
        // must stay alike.
        p.pos = p.base + Vec2(std::cos(p.angle), std::sin(p.angle)) * p.radius;
    }
}

void ParticleSystem::update(float dt) {
    if (!config) return;
    if (active) {
        // Taken once per update, so all particles emitted in one step share the same world point.
        const Vec2 worldOrigin = nodeToWorldTransform().apply({0, 0});
        const float period = 1.0f / emissionRate;
        // A full pool saves up no time, so freed slots are not filled by a burst for the period in
        // which nothing could be emitted.
        if (count < pool.size()) emitCounter += dt;
        // At 50 a second the period is 0.02: an update of 0.05 emits two particles and carries
        // 0.01 over. This keeps the rate independent of the frame rate.
        while (count < pool.size() && emitCounter >= period) {
            emit(worldOrigin);
            emitCounter -= period;
        }
        elapsed += dt;
        // Tested after emitting, so the update that passes the duration still emits its share, and
        // a duration of 0 allows one update with a positive step.
        if (duration >= 0 && elapsed > duration) stopSystem();
    }

    const ParticleConfig& c = *config;
    // Has no increment in its header: after a removal the same index holds another particle, which
    // must be processed before moving on. Particles emitted just above also age by the full dt.
    for (size_t i = 0; i < count;) {
        Particle& p = pool[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // The last live particle takes the dead one's place.
            p = pool[--count];
            continue;
        }
        if (c.mode == EmitterMode::Gravity) {
            const Vec2 radial = p.pos.normalized();
            const Vec2 tangential = Vec2(-radial.y, radial.x) * p.tangentialAccel;
            // Velocity changes before position, so the new speed already counts in this step. The
            // radial direction points away from the emission point, and the tangential one is it
            // turned 90 degrees counter-clockwise.
            p.dir += (radial * p.radialAccel + tangential + c.gravity) * dt;
            p.pos += p.dir * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            // Recomputed from angle and radius rather than accumulated, so the position cannot
            // drift off the circle.
            p.pos = p.base + Vec2(std::cos(p.angle), std::sin(p.angle)) * p.radius;
        }
        for (int k = 0; k < 4; ++k)
            p.color[k] += p.deltaColor[k] * dt;
        // The clamp keeps a negative rate from taking the size below 0; draw() skips particles of
        // size 0.
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }

    // Must stay last: removal can release the final reference to this system, after which no
    // member may be touched.
    if (!active && count == 0 && autoRemoveOnFinish && getParent()) removeFromParentAndCleanup(true);
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) const {
    if (count == 0 || !texture) return;
    const AffineTransform& t = state.transform;
    if (std::fabs(t.a * t.d - t.b * t.c) < 1e-9f) return;  // flattened to nothing (a zero scale)
    // The emitter's scale and rotation, without its place: particle offsets and quads go through it.
    const auto linear = [&t](Vec2 v) { return Vec2(t.a * v.x + t.c * v.y, t.b * v.x + t.d * v.y); };
    const float tintR = state.color.r / 255.0f, tintG = state.color.g / 255.0f,
                tintB = state.color.b / 255.0f;
    const float fade = state.opacity / 255.0f;
    // Texture coordinates of the corners: bottom-left, bottom-right, top-left, top-right (y down).
    static const Vec2 kUv[4] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};

    size_t quads = 0;
    for (size_t i = 0; i < count; ++i) {
        const Particle& p = pool[i];
        // The node's colour tints the three colour parts and its opacity scales only alpha.
        const Color4B colour{toByte(p.color[0] * tintR), toByte(p.color[1] * tintG),
                             toByte(p.color[2] * tintB), toByte(p.color[3] * fade)};
        // Skipped particles take no quad: quads counts apart from i, so the vertices stay packed
        // and match the prepared indices from the start.
        if (colour.a == 0 || p.size <= 0) continue;
        const Vec2 centre = p.origin + linear(p.pos);
        const float half = p.size / 2;
        const float r = degreesToRadians(p.rotation);
        const float cs = std::cos(r), sn = std::sin(r);
        const Vec2 corners[4] = {{-half, -half}, {half, -half}, {-half, half}, {half, half}};
        Vertex* v = &vertices[quads * 4];
        for (int k = 0; k < 4; ++k) {
            const Vec2 q = corners[k];
            // Clockwise rotation, as for nodes.
            const Vec2 turned(q.x * cs + q.y * sn, -q.x * sn + q.y * cs);
            v[k] = {centre + linear(turned), colour, kUv[k]};
        }
        ++quads;
    }
    if (quads > 0)
        renderer.drawTriangles(texture.get(), vertices.data(), quads * 4, indices.data(), quads * 6, blend);
}

}  // namespace engine
