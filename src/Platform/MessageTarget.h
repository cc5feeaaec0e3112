#pragma once
// The way the publisher's native side (and the game's reward actions and button bindings) address a
// scene object: a message is an operation name with text arguments, delivered to every component
// of the object that takes messages.
#include <span>
#include <string>
#include <string_view>

namespace Engine {
class SceneObject;
class Scene;
}  // namespace Engine

namespace Platform {

/// Implemented by a component that takes messages; returns whether it knows `operation`.
class MessageTarget {
public:
    virtual ~MessageTarget() = default;
    virtual bool ReceiveMessage(std::string_view operation, std::span<const std::string> args) = 0;
};

/// Sends the message to every component of `object` that takes messages; true if one took it.
bool SendMessageTo(Engine::SceneObject& object, std::string_view operation,
                   std::span<const std::string> args);
/// The same to the first active object called `objectName`; false when there is none.
bool SendMessageTo(Engine::Scene& scene, std::string_view objectName, std::string_view operation,
                   std::span<const std::string> args);

}  // namespace Platform
