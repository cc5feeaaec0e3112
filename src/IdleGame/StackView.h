#pragma once
// The base of the components that show a stack's items: they take each item under the container and
// animate it to its slot, and let it go again, closing the gap.
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "IdleGame/Model/StackableObject.h"

namespace Brenvik::IdleGame {

/// Shows the items of one stack; its presenter calls `Add` and `Remove` after changing the model.
/// Slots are positions in the container's local space; motions are tweens of the item's node. The
/// kinds differ in their slots and re-layout: a box grid, a row, and the player-style view, which
/// makes no placement move and hands each arrived item over, detached, to `Stackables()`.
class StackView : public Engine::Component {
public:
    /// A setting that can be switched off: `_enabled` and `_value`.
    template <typename T>
    class Setting {
    public:
        Setting(bool enabled, T value) : _enabled(enabled), _value(value) {}
        bool Enabled() const { return _enabled; }
        T Value() const { return _value; }
        void Reflect(Engine::Reflector& r) {
            r.Field("_enabled", _enabled);
            r.Field("_value", _value);
        }

    private:
        bool _enabled;
        T _value;
    };
    using FloatSetting = Setting<float>;

    /// The view went from no item to one.
    Engine::Event<> Fill;
    /// The view's last item left.
    Engine::Event<> Empty;

    void Reflect(Engine::Reflector& r) override;

    /// Takes the item under the container and starts its arrival. Every view but the player-style
    /// one moves it to its slot and calls `onComplete` when that move ends (or is finished early);
    /// the player-style view never calls it.
    void Add(Model::StackableObject* stackable, std::function<void()> onComplete);
    /// Finishes the item's running tweens (their callbacks run), detaches its node keeping its place
    /// in the world, and lays out the rest. An item the view does not hold is let go all the same.
    void Remove(Model::StackableObject* stackable);

    /// Items whose arrival has ended and that were handed over (player-style views only).
    const std::vector<Model::StackableObject*>& Stackables() const { return _stackablesDelayed; }
    /// Every item of the view, in order of arrival.
    const std::vector<Model::StackableObject*>& StackablesView() const { return _stackables; }
    /// The parent of the stacked items; the view's own node unless set.
    Engine::SceneNode& Container() const;
    float AnimationDuration() const { return _animationDuration; }

protected:
    /// Called when an item's arrival rotation ends.
    virtual void AddToDelayedList(Model::StackableObject* /*stackable*/) {}
    /// The end rotation (Euler degrees) of an item about to join; asked before it is parented.
    virtual glm::vec3 CalculateEndRotation(const Engine::SceneNode& /*container*/,
                                           const Engine::SceneNode& /*item*/) const {
        return glm::vec3(0.0f);
    }
    /// The slot of an item about to join; asked before it is parented, so the container's child
    /// count does not include it.
    virtual glm::vec3 CalculateAddEndPosition(const Engine::SceneNode& container,
                                              const Engine::SceneNode& item) const = 0;
    /// Lays out `items` (the remaining ones after a removal) over `animationDuration`.
    virtual void Sort(const std::vector<Model::StackableObject*>& items, float animationDuration) = 0;
    /// A player-style view makes no placement move and scales items for the carried tower.
    virtual bool IsPlayerStyle() const { return false; }

    /// The items ordered by local x, lowest first; ties keep their order.
    static std::vector<Model::StackableObject*> ByLocalX(const std::vector<Model::StackableObject*>& items);
    /// Finishes the running tweens of the item's node, then moves it to `slot` over `duration`.
    static void MoveToSlot(Model::StackableObject* item, glm::vec3 slot, float duration);

    std::vector<Model::StackableObject*> _stackablesDelayed;

private:
    /// The placement move of every view but the player-style one.
    void StartArrival(Engine::SceneNode& node, glm::vec3 slot, std::function<void()> onComplete);

    Engine::Ref<Engine::SceneNode> _container;
    float _animationDuration = 0.15f;
    FloatSetting _scalePunch{true, 1.1f};
    FloatSetting _jumpPower{false, 0.0f};
    glm::vec3 _scaleForPlayerObjects{0.7f, 1.2f, 0.7f};
    glm::vec3 _scaleForObjects{1.0f, 1.5f, 1.0f};
    std::vector<Model::StackableObject*> _stackables;
};

}  // namespace Brenvik::IdleGame
