#pragma once
// The stack of a storage place.
#include "IdleGame/StackPresenter.h"

namespace Brenvik::IdleGame {

/// The kind of stack placed on storage places; it behaves exactly as StackPresenter.
class StorageStackPresenter : public StackPresenter {
public:
    static constexpr const char* TypeName = "StorageStackPresenter";
};

}  // namespace Brenvik::IdleGame
