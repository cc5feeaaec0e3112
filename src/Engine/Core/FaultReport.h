#pragma once
// What the engine does with an exception out of the game's code. The engine calls the game at a few
// places: a component's lifecycle hooks, its tasks, event handlers and physics reports. An exception
// out of one of them is caught right there, reported on standard error with the object's path and
// the component's type, and the game goes on, as established engines treat a script error; one
// failing station does not take the prison down. Each component and message is reported once.
//
// A strict world (the test suite, CI, `gaolkeeper --strict`) reports the first one the same way and
// lets it go on up, so the run ends on it.
#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <unordered_set>

namespace Engine {

class Component;
class SceneObject;

/// A world's service (`world.Service<FaultReport>()`).
class FaultReport {
public:
    FaultReport();

    void SetStrict(bool strict) { _strict = strict; }
    bool Strict() const { return _strict; }
    /// Where reports are written; standard error unless set.
    void SetOutput(std::ostream& out) { _out = &out; }

    /// Call inside a catch block: reports the exception being handled, raised by `call` ("Update",
    /// "a task", ...) of `component`, or of `object` when no component is known. Rethrows it when
    /// strict.
    void Caught(const Component* component, const SceneObject* object, std::string_view call);

    /// Distinct reports written so far.
    std::size_t Count() const { return _seen.size(); }

    /// Past this many distinct reports the rest are counted, not written, so a fault that changes
    /// its message every frame cannot fill the memory or the log.
    static constexpr std::size_t MostReports = 1000;

private:
    std::unordered_set<std::string> _seen;
    std::ostream* _out;
    bool _strict = false;
    bool _quietened = false;
};

}  // namespace Engine
