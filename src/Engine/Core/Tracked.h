#pragma once
// Base of everything a `Ref` can point at: scene objects and components. It owns the shared
// control block that tells references whether their target still exists.
#include <memory>

namespace Engine {

class Tracked;

/// Shared between a tracked thing and every reference to it; `target` is cleared on destruction.
struct TrackedControl {
    Tracked* target = nullptr;
};

class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { _control->target = nullptr; }

    const std::shared_ptr<TrackedControl>& Control() const { return _control; }

protected:
    Tracked() : _control(std::make_shared<TrackedControl>(TrackedControl{this})) {}

private:
    std::shared_ptr<TrackedControl> _control;
};

}  // namespace Engine
