#pragma once
// A step of a carrying-capacity ladder.
#include "Game/Economy/Upgrade.h"

/// Its value is a stack capacity. A kind of its own so that a scene cannot put it on a speed ladder.
class CapacityUpgrade : public Upgrade {};
