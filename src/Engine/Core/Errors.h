#pragma once
// The two failures the models raise. Nothing in the game catches them: callers test first.
#include <stdexcept>
#include <string>

namespace Engine {

/// An operation called in a state that does not allow it ("stackable can't be added").
class InvalidOperationError : public std::logic_error {
public:
    explicit InvalidOperationError(const std::string& message) : std::logic_error(message) {}
};

/// An argument outside the range the operation accepts; `ParamName()` names the parameter ("index").
class ArgumentOutOfRangeError : public std::out_of_range {
public:
    explicit ArgumentOutOfRangeError(std::string paramName, const std::string& message = "")
        : std::out_of_range(message.empty() ? "Specified argument was out of the range of valid values. (Parameter '" +
                                                  paramName + "')"
                                            : message),
          _paramName(std::move(paramName)) {}

    const std::string& ParamName() const noexcept { return _paramName; }

private:
    std::string _paramName;
};

}  // namespace Engine
