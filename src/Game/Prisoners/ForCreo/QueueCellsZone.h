#pragma once
// The line in front of a cell block in a cell scene. A marker: it carries no data and does nothing.
#include "Game/Prisoners/ForCreo/QueuePrisoners.h"

namespace ForCreo {

class QueueCellsZone : public QueuePrisoners {
public:
    static constexpr const char* TypeName = "ForCreo.QueueCellsZone";
};

}  // namespace ForCreo
