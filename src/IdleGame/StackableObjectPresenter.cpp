#include "IdleGame/StackableObjectPresenter.h"

namespace Brenvik::IdleGame {

Model::StackableObject* StackableObjectPresenter::Stackable() {
    // An item on an inactive template has no Awake yet; asking for it makes it all the same.
    if (!_stackable) _stackable = std::make_unique<Model::StackableObject>(&Node(), _layer);
    return _stackable.get();
}

}  // namespace Brenvik::IdleGame
