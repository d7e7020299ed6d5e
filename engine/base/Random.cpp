/*
 * Holds the one generator behind the shared source, built on first use.
 */
#include "engine/base/Random.h"

namespace engine {

Random& Random::shared() {
    static Random r;
    return r;
}

}  // namespace engine
