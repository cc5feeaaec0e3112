#pragma once
// A command the publisher's native side may send in a message: it receives the command's values.
#include <span>
#include <string>

class ICmdExecutor {
public:
    virtual ~ICmdExecutor() = default;
    virtual void Execute(std::span<const std::string> value) = 0;
};
