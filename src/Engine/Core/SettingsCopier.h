#pragma once
// Copies the settings of one component onto another of the same type, field by field as `Reflect`
// lists them. References found in `remap` are pointed at their counterparts (the copy of a tree
// points inside the copy); all others are copied as they are.
#include <unordered_map>

namespace Engine {

class Component;
class Tracked;

using RemapTable = std::unordered_map<const Tracked*, Tracked*>;

void CopySettings(Component& from, Component& to, const RemapTable& remap);

}  // namespace Engine
