#pragma once
// Component types and asset kinds the scene-file tests load, with a loader that knows them.
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/SceneFile/SceneLoader.h"

namespace SceneFileTests {

enum class Mood { Calm, Angry, Sleepy };

}  // namespace SceneFileTests

template <>
struct Engine::EnumNames<SceneFileTests::Mood> {
    static std::vector<std::pair<std::string, int>> Get() {
        return {{"Calm", 0}, {"Angry", 1}, {"Sleepy", 2}};
    }
};

namespace SceneFileTests {

struct Reward {
    int _cost = 10;
    std::string _label = "none";
    void Reflect(Engine::Reflector& r) {
        r.Field("_cost", _cost, Engine::Range::Count(1000));
        r.Field("_label", _label);
    }
};

/// Two whole numbers whose range is given where the grid is a setting.
struct Grid {
    int x = 1;
    int z = 1;
    void Reflect(Engine::Reflector& r) {
        r.Field("x", x);
        r.Field("z", z);
    }
};

/// A data asset: a ladder of rewards. It notes how many steps it had when its settings were in.
struct TestLadder {
    std::string name;
    std::vector<Reward> _steps;
    std::size_t stepsWhenLoaded = 0;
    Engine::Ref<Engine::SceneObject> _owner;  // assets refer to no objects: a file that sets it is at fault
    void Reflect(Engine::Reflector& r) {
        r.Field("_steps", _steps);
        r.Field("_owner", _owner);
    }
    void OnLoaded() { stepsWhenLoaded = _steps.size(); }
};

struct TestMaterial {
    std::string name;
    glm::vec4 _colour{1.0f};
    Engine::AssetPtr<TestLadder> _ladder;
    void Reflect(Engine::Reflector& r) {
        r.Field("_colour", _colour);
        r.Field("_ladder", _ladder);
    }
};

/// A component with a setting of every kind, each with a declared default.
class Sink : public Engine::Component {
public:
    static constexpr const char* TypeName = "Sink";

    int _capacity = 3;
    float _interactionTime = 0.15f;
    double _weight = 1.0;
    bool _open = false;
    std::string _label = "sink";
    glm::vec2 _size{1.0f, 1.0f};
    glm::vec3 _offset{0.0f, 1.0f, 0.0f};
    glm::vec4 _tint{1.0f};
    glm::quat _turn{1, 0, 0, 0};
    Mood _mood = Mood::Calm;
    std::vector<int> _levels;
    Reward _reward;
    Grid _grid;
    Engine::Ref<Engine::SceneObject> _target;
    Engine::Ref<Engine::SceneNode> _anchor;
    Engine::Ref<Sink> _next;
    std::vector<Engine::Ref<Sink>> _chain;
    Engine::Ref<Engine::SceneObject> _billPrefab;
    Engine::AssetPtr<TestLadder> _ladder;
    Engine::AssetPtr<TestMaterial> _material;

    void Reflect(Engine::Reflector& r) override {
        r.Field("_capacity", _capacity, Engine::Range::Count(100));
        r.Field("_interactionTime", _interactionTime, Engine::Range::Duration());
        r.Field("_weight", _weight, Engine::Range{0.5, 10});
        r.Field("_open", _open);
        r.Field("_label", _label);
        r.Field("_size", _size, Engine::Range::Size());
        r.Field("_offset", _offset, Engine::Range::Coordinate());
        r.Field("_tint", _tint, Engine::Range::Fraction());
        r.Field("_turn", _turn);
        r.Field("_mood", _mood);
        r.Field("_levels", _levels, Engine::Range::Layer());
        r.Field("_reward", _reward);
        r.Field("_grid", _grid, Engine::Range::Count(9));
        r.Field("_target", _target);
        r.Field("_anchor", _anchor);
        r.Field("_next", _next);
        r.Field("_chain", _chain);
        r.Field("_billPrefab", _billPrefab);
        r.Field("_ladder", _ladder);
        r.Field("_material", _material);
    }
};

class BigSink : public Sink {
public:
    static constexpr const char* TypeName = "BigSink";
};

/// Takes only big sinks, to show a reference of the wrong component type.
class Drain : public Engine::Component {
public:
    static constexpr const char* TypeName = "Drain";
    Engine::Ref<BigSink> _big;
    void Reflect(Engine::Reflector& r) override { r.Field("_big", _big); }
};

/// Notes its hooks in a shared log, to show the start sequence of a loaded scene.
class Probe : public Engine::Component {
public:
    static constexpr const char* TypeName = "Probe";
    static constexpr int ExecutionOrder = -5;
    static inline std::vector<std::string>* log = nullptr;
    std::string _tag = "?";
    void Reflect(Engine::Reflector& r) override { r.Field("_tag", _tag); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }

private:
    void Note(const char* hook) {
        if (log) log->push_back(std::string(hook) + " " + _tag);
    }
};

/// The same, later in the execution order.
class LateProbe : public Probe {
public:
    static constexpr const char* TypeName = "LateProbe";
    static constexpr int ExecutionOrder = 5;
};

Engine::SceneLoader TestLoader();

}  // namespace SceneFileTests
