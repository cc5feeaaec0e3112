/*
 * Maps each goal kind to the fixed word used in log lines.
 */
#include "Autoplay/Goal.h"

namespace Autoplay {

const char* Goal::KindName(Kind kind) {
    switch (kind) {
        case Kind::Tutorial:
            return "tutorial";
        case Kind::Buy:
            return "buy";
        case Kind::Upgrade:
            return "upgrade";
        case Kind::Shower:
            return "shower";
        case Kind::Cell:
            return "cell";
        case Kind::Stock:
            return "stock";
        case Kind::Fetch:
            return "fetch";
        case Kind::Collect:
            return "collect";
        case Kind::Idle:
            return "idle";
    }
    // Reached only by a value outside the enumerators; leaving out a default lets compilers warn
    // when a new kind has no name.
    return "idle";
}

}  // namespace Autoplay
