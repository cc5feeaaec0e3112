// Loading a scene file of 2,000 objects: parsing, building objects and components, applying
// settings, resolving references and the start sequence. Budget: under 50 ms.
#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Engine/SceneFile/SceneLoader.h"
#include "Engine/Core/World.h"

namespace {

// Covers a spread of field kinds for the loader to fill: int, float, string, vector, list, a
// reference to another component and one to a node. The defaults differ from most of the values in
// the generated text, so loading has settings to write.
class Cell : public Engine::Component {
public:
    static constexpr const char* TypeName = "Cell";
    int _capacity = 3;
    float _interactionTime = 0.15f;
    std::string _label;
    glm::vec3 _offset{0.0f};
    std::vector<int> _levels;
    Engine::Ref<Cell> _next;
    Engine::Ref<Engine::SceneNode> _anchor;
    // These names are the keys under "settings" in PrisonOf2000Objects, so a field renamed here
    // has to be renamed there too.
    void Reflect(Engine::Reflector& r) override {
        r.Field("_capacity", _capacity);
        r.Field("_interactionTime", _interactionTime);
        r.Field("_label", _label);
        r.Field("_offset", _offset);
        r.Field("_levels", _levels);
        r.Field("_next", _next);
        r.Field("_anchor", _anchor);
    }
};

class Door : public Engine::Component {
public:
    static constexpr const char* TypeName = "Door";
    bool _open = false;
    // Filled from the path ".", where Cell's references use an absolute path and a child's name.
    Engine::Ref<Engine::SceneObject> _cell;
    void Reflect(Engine::Reflector& r) override {
        r.Field("_open", _open);
        r.Field("_cell", _cell);
    }
};

// 20 wings of 50 cells, each cell with a child and two components: 2,021 objects, 4,000 references.
std::string PrisonOf2000Objects() {
    using nlohmann::json;
    json wings = json::array();
    for (int w = 0; w < 20; ++w) {
        json cells = json::array();
        for (int c = 0; c < 50; ++c) {
            // The modulo closes each wing into a ring: cell 0 names Cell1, and cell 49 names
            // Cell0. All but the last point at a cell that comes later in the text, so the target
            // is not yet built if objects are made in file order.
            std::string next = "/Prison/Wing" + std::to_string(w) + "/Cell" + std::to_string((c + 1) % 50);
            // In these nested braces a list made up only of pairs that start with a string becomes
            // a JSON object, and other lists become arrays. The extra brace pair around the single
            // "Bars" child is what makes "children" an array of one object. Cell 3 of wing 2
            // stands at (6, 0, 10).
            json cell = {{"name", "Cell" + std::to_string(c)},
                         {"position", {c * 2.0, 0.0, w * 5.0}},
                         {"rotation", {0.0, 90.0, 0.0}},
                         {"components",
                          {{{"type", "Cell"},
                            {"settings",
                             {{"_capacity", c},
                              {"_interactionTime", 0.5},
                              {"_label", "cell"},
                              {"_offset", {1, 2, 3}},
                              {"_levels", {1, 2, 3}},
                              {"_next", {{"ref", next}}},
                              {"_anchor", {{"ref", "Bars"}}}}}},
                           {{"type", "Door"}, {"settings", {{"_open", true}, {"_cell", {{"ref", "."}}}}}}}},
                         {"children", {{{"name", "Bars"}}}}};
            cells.push_back(std::move(cell));
        }
        wings.push_back({{"name", "Wing" + std::to_string(w)}, {"children", std::move(cells)}});
    }
    return json{{"objects", {{{"name", "Prison"}, {"children", std::move(wings)}}}}}.dump(2);
}

void LoadSceneOf2000Objects(benchmark::State& state) {
    Engine::ComponentRegistry components;
    components.Add<Cell>();
    components.Add<Door>();
    // Built once outside the loop, so registering the types is not part of the measured time.
    const Engine::SceneLoader loader(std::move(components), Engine::AssetRegistry());
    const std::string text = PrisonOf2000Objects();
    std::size_t objects = 0;
    for (auto _ : state) {
        // The clock runs only around LoadText; making the empty world is left out.
        state.PauseTiming();
        {
            // Each pass loads into a new world, so objects do not pile up. The inner block
            // destroys it while the clock is still stopped, which keeps teardown out of the
            // figure.
            Engine::World world;
            state.ResumeTiming();
            auto result = loader.LoadText(world.ActiveScene(), text, "bench.scene.json");
            state.PauseTiming();
            if (!result.Ok()) state.SkipWithError(result.Message().c_str());
            objects = world.ActiveScene().ObjectCount();
        }
        state.ResumeTiming();
    }
    // Holds the count from the last load, not a sum over the passes.
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(LoadSceneOf2000Objects)->Unit(benchmark::kMillisecond);

}  // namespace
