/*
 * Lays a navigation floor on construction, then makes prisoners and target points that live in the
 * fixture's own world. Component references go in by setting name through reflection, single ones
 * with SetSetting and lists with SetRefList. The fixture does not start the world; the tests do
 * that after making their objects.
 */
#pragma once
// An open floor with prisoners on it: each a navigation agent with an animation controller, three
// outfit objects (dirty, clean, uniform), an angry effect and a poof, driven by a PrisonerMover.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Navigation/NavAgent.h"
#include "Engine/Navigation/NavigationSystem.h"
#include "Engine/Testing/TestWorld.h"
#include "Engine/Visual/AnimationController.h"
#include "Engine/Visual/ParticleEffect.h"
#include "Game/Prisoners/PrisonerMover.h"
#include "IdleGame/SetSetting.h"

namespace TestSupport {

/// Sets a list-of-references setting as a scene file would.
inline void SetRefList(Engine::Component& component, std::string_view setting,
                       const std::vector<Engine::Tracked*>& targets) {
    // The collected fields are handles onto the component's own members, so the resize and assign
    // below change the component itself.
    Engine::FieldCollector fields;
    component.Reflect(fields);
    for (auto& [name, field] : fields.fields) {
        if (name != setting) continue;
        // A setting of this name that is not a list makes std::get throw, so a wrong kind fails
        // the test at once.
        auto& list = std::get<Engine::ListField>(field.value);
        // The list takes exactly the new length before its elements are assigned, so a shorter
        // second call drops the old tail.
        list.resize(targets.size());
        for (std::size_t i = 0; i < targets.size(); ++i)
            if (!std::get<Engine::RefField>(list.element(i).value).assign(targets[i]))
                throw std::invalid_argument("wrong kind of reference in " + std::string(setting));
        return;
    }
    // A misspelt or renamed setting stops the test here instead of leaving the list silently
    // unset.
    throw std::invalid_argument("no setting " + std::string(setting));
}

struct PrisonerFixture {
    Engine::TestWorld world;

    PrisonerFixture() {
        Engine::NavSurface floor;
        floor.AddFloor({0, 0, 0}, {60, 60});
        world.GetScene().System<Engine::NavigationSystem>().Build(floor);
    }

    /// A prisoner standing at `at`, in no outfit yet.
    PrisonerMover& MakePrisoner(glm::vec3 at, const std::string& name = "") {
        // The counter moves only for unnamed prisoners: two unnamed ones with a named one between
        // them become Prisoner1 and Prisoner2.
        Engine::SceneObject& body =
            world.CreateObject(name.empty() ? "Prisoner" + std::to_string(++_made) : name);
        body.Node().SetPosition(at);
        auto& agent = *body.AddComponent<Engine::NavAgent>();
        agent.SetSpeed(4.0f);
        agent.SetAcceleration(20.0f);
        // Agents may halt this far short of the goal, so position checks need a tolerance above
        // 0.1.
        agent.SetStoppingDistance(0.1f);
        agent.SetRadius(0.3f);
        body.AddComponent<Engine::AnimationController>();
        std::vector<Engine::SceneObject*> suits;
        // The order is kept in the _suits list, and tests find the outfits under the body by these
        // names.
        for (const char* suit : {"Dirty", "Clean", "Uniform"}) {
            Engine::SceneObject& s = world.CreateObject(suit, &body.Node());
            s.SetActive(false);
            suits.push_back(&s);
        }
        auto& angry = *world.CreateObject("Angry", &body.Node()).AddComponent<Engine::ParticleEffect>();
        angry.Object().SetActive(false);
        auto& poof = *world.CreateObject("Poof", &body.Node()).AddComponent<Engine::ParticleEffect>();
        SetSetting(poof, "_playOnAwake", false);
        SetSetting(poof, "_loop", false);
        auto& mover = *body.AddComponent<PrisonerMover>();
        SetSuits(mover, suits);
        SetSetting(mover, "_angryEffect", &angry);
        SetSetting(mover, "_poofEffect", &poof);
        return mover;
    }

    /// A bare point to walk to.
    Engine::SceneObject& MakePoint(glm::vec3 at, const std::string& name = "Point") {
        Engine::SceneObject& point = world.CreateObject(name);
        point.Node().SetPosition(at);
        return point;
    }

    static void SetSuits(PrisonerMover& mover, const std::vector<Engine::SceneObject*>& suits) {
        // A vector of SceneObject pointers does not convert to a vector of Tracked pointers, so
        // the elements are copied across one by one.
        SetRefList(mover, "_suits", std::vector<Engine::Tracked*>(suits.begin(), suits.end()));
    }

    // Height is left out, so only the distance along the floor counts.
    static float FlatDistance(glm::vec3 a, glm::vec3 b) {
        return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
    }

private:
    int _made = 0;
};

}  // namespace TestSupport
