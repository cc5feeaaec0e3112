#pragma once
// The rate-us button: opens the game's page in the app store, the address a setting. Only an http
// or https address is handed to the desktop's URL opener; anything else is refused with a log line.
#include <span>
#include <string>

#include "Engine/Core/Component.h"
#include "Platform/MessageTarget.h"

class RateUsButton : public Engine::Component, public Platform::MessageTarget {
public:
    static constexpr const char* TypeName = "RateUsButton";

    /// Returns whether the address was handed to the URL opener.
    bool RateUs();

    bool ReceiveMessage(std::string_view operation, std::span<const std::string> args) override;
    void Reflect(Engine::Reflector& r) override { r.Field("_storeUrl", _storeUrl); }

private:
    std::string _storeUrl;
};
