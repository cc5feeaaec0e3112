// Every numeric setting of every component type and asset kind the game registers declares the
// values it is sound with, and its default lies among them: a scene file can then only give it
// values the game runs with.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/SceneFile/AssetRegistry.h"
#include "Engine/SceneFile/ComponentRegistry.h"
#include "GameComponents.h"

namespace {

using Engine::FieldRef;
using Engine::Range;

// Walks the settings of one component or asset, noting each numeric setting without a range or
// with a default outside it. A nested value's range holds for its fields that declare none.
class RangeAudit : public Engine::Reflector {
public:
    RangeAudit(std::string prefix, std::vector<std::string>& faults, std::optional<Range> inherited = {})
        : _prefix(std::move(prefix)), _faults(faults), _inherited(inherited) {}

    void Visit(std::string_view name, FieldRef field) override {
        Check(_prefix + "." + std::string(name), field, field.range ? field.range : _inherited);
    }

private:
    void Check(const std::string& path, const FieldRef& field, const std::optional<Range>& range) {
        std::visit(
            [&](const auto& target) {
                using V = std::decay_t<decltype(target)>;
                if constexpr (std::is_same_v<V, int*> || std::is_same_v<V, float*> ||
                              std::is_same_v<V, double*>) {
                    Number(path, static_cast<double>(*target), range);
                } else if constexpr (std::is_same_v<V, glm::vec2*> || std::is_same_v<V, glm::vec3*> ||
                                     std::is_same_v<V, glm::vec4*>) {
                    for (int i = 0; i < target->length(); ++i) Number(path, (*target)[i], range);
                } else if constexpr (std::is_same_v<V, Engine::ListField>) {
                    // An empty list is given one element for a moment, to see what its elements declare.
                    const bool empty = target.size() == 0;
                    if (empty) target.resize(1);
                    FieldRef element = target.element(0);
                    Check(path + "[]", element, element.range ? element.range : range);
                    if (empty) target.resize(0);
                } else if constexpr (std::is_same_v<V, Engine::StructField>) {
                    RangeAudit nested(path, _faults, range);
                    target.reflect(nested);
                }
            },
            field.value);
    }

    void Number(const std::string& path, double value, const std::optional<Range>& range) {
        if (!range)
            _faults.push_back(path + ": no range");
        else if (!range->Contains(value))
            _faults.push_back(path + ": the default " + std::to_string(value) + " is outside " +
                              range->ToString());
    }

    std::string _prefix;
    std::vector<std::string>& _faults;
    std::optional<Range> _inherited;
};

std::string Lines(const std::vector<std::string>& faults) {
    std::string out;
    for (const auto& f : faults) out += f + "\n";
    return out;
}

TEST(SettingRangesTest, EveryNumericComponentSettingHasARangeHoldingItsDefault) {
    Engine::ComponentRegistry components;
    RegisterAllComponents(components);
    std::vector<std::string> faults;
    for (const auto& name : components.Names()) {
        auto component = components.Find(name)->create();
        RangeAudit audit(name, faults);
        component->Reflect(audit);
    }
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

TEST(SettingRangesTest, EveryNumericAssetSettingHasARangeHoldingItsDefault) {
    Engine::AssetRegistry assets;
    RegisterAllAssets(assets);
    std::vector<std::string> faults;
    for (const auto& name : assets.Names()) {
        const Engine::AssetKind* kind = assets.Find(name);
        auto asset = kind->create("Audited");
        RangeAudit audit(name, faults);
        kind->reflect(asset.get(), audit);
    }
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

}  // namespace
