/*
 * Turns the exception being handled into one line naming the object, component type and call,
 * writes each distinct line once, and rethrows when strict.
 */
#include "Engine/Core/FaultReport.h"

#include <exception>
#include <iostream>

#include "Engine/Core/Component.h"
#include "Engine/Core/ComponentType.h"

namespace Engine {

namespace {

std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an exception that is not a std::exception";
    }
}

// An exception let through by a strict boundary passes the boundaries further up the stack; it was
// reported at the first.
thread_local std::exception_ptr letThrough;

}  // namespace

FaultReport::FaultReport() : _out(&std::cerr) {}

void FaultReport::Caught(const Component* component, const SceneObject* object, std::string_view call) {
    std::exception_ptr error = std::current_exception();
    // This matches the same exception object, not its text: another exception with an equal
    // message goes on to the code below.
    if (error && error == letThrough) throw;
    if (component) object = &component->Object();
    std::string where = object ? object->Path() : std::string("the scene");
    if (component) where += " (" + component->Type().name + ")";
    std::string line = "error: " + where + ": " + std::string(call) + " raised: " + MessageOf(error);
    // The size is tested before inserting, so the set stops at 1000 lines; from then on even a
    // repeated line lands in the other branch, which prints its notice once.
    if (_seen.size() < MostReports) {
        if (_seen.insert(line).second) *_out << line << (_strict ? "" : " (the game goes on)") << std::endl;
    } else if (!_quietened) {
        _quietened = true;
        *_out << "error: " << MostReports << " different errors reported; further ones are not" << std::endl;
    }
    if (_strict) {
        letThrough = error;
        throw;
    }
}

}  // namespace Engine
