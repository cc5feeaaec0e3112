#pragma once
// A queue with no behaviour of its own: prisoners handed to it line up and stay.
#include "Game/Prisoners/QueueHandler.h"

class PlayerQueueConteiner : public QueueHandler {
public:
    static constexpr const char* TypeName = "PlayerQueueConteiner";
};
