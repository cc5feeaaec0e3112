#pragma once
// The base of the components that fill a pickup point with new items.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "IdleGame/Model/Timer.h"
#include "IdleGame/StackPresenter.h"
#include "IdleGame/StackableObjectPresenter.h"

namespace Engine {
class SceneNode;
}

namespace Brenvik::IdleGame {

/// Puts copies of `Template` into `StackPresenter` in batches paced by its timer, and counts the
/// items it put there and has not yet seen taken out; when they fill the stack it stops (Full). The
/// count assumes that only the pickup point takes items out of the stack.
class ItemCreator : public Engine::Component {
public:
    void Reflect(Engine::Reflector& r) override;
    void Update() override;

    /// The batch period, for views.
    Model::ITimer& ITimer() { return Timer; }
    /// Stopped because its items fill the stack (a machine animates only while this is false).
    bool IStackIsFull() const { return StackIsFull; }
    int ItemsCountView() const { return ItemsCount; }

    /// Makes a batch of up to `count` items at `transmittingObject`.
    virtual void CreateItems(int count, Engine::SceneNode& transmittingObject) = 0;

protected:
    /// `count`, or the room the stack has left for the creator's items when a batch of `count`
    /// would not fit.
    int CalculateCreatedItemsCount(int count) const;

    Engine::Ref<IdleGame::StackPresenter> StackPresenter;
    Engine::Ref<StackableObjectPresenter> Template;
    int CreatingItemCount = 1;
    Model::Timer Timer;
    int ItemsCount = 0;
    bool StackIsFull = false;
};

}  // namespace Brenvik::IdleGame
