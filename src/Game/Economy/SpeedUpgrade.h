#pragma once
// A step of a walking-speed ladder.
#include "Game/Economy/Upgrade.h"

/// Its value is a walking speed. A kind of its own so that a scene cannot put it on a capacity ladder.
class SpeedUpgrade : public Upgrade {};
