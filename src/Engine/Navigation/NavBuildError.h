#pragma once
// The failure of building a navigation mesh from a surface that is empty or broken.
#include <stdexcept>
#include <string>

namespace Engine {

/// A surface the navigation mesh cannot be built from; `what()` says which piece and why
/// ("floor piece 2: area 16 is outside 0..15").
class NavBuildError : public std::runtime_error {
public:
    explicit NavBuildError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Engine
