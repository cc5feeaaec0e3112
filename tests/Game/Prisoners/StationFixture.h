#pragma once
// Stations on an open floor: queues with their facilities, prisoners with bodies that the stations'
// volumes see, carriers (the player, an assistant) that walk onto triggers and buttons.
#include <string>

#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Volume.h"
#include "Game/Prisoners/TriggerForPrisoners.h"
#include "IdleGame/AssistantCollision.h"
#include "IdleGame/PlayerCollision.h"
#include "QueueFixture.h"

namespace TestSupport {

struct StationFixture : QueueFixture {
    /// A prisoner with a small body, active, fed into `queue`.
    PrisonerMover& FeedOne(QueueHandler& queue, glm::vec3 from) {
        PrisonerMover& p = MakeBodiedPrisoner(from);
        p.Object().SetActive(true);
        queue.Admit(p);
        return p;
    }
    PrisonerMover& MakeBodiedPrisoner(glm::vec3 at) {
        PrisonerMover& p = MakePrisoner(at);
        p.Object().AddComponent<Engine::Volume>()->SetSize({0.5f, 1.8f, 0.5f});
        return p;
    }
    /// A trigger volume of kind T, `size` wide, at `at`.
    template <typename T>
    T& MakeVolume(const std::string& name, glm::vec3 at, glm::vec3 size = glm::vec3(1.0f)) {
        Engine::SceneObject& object = world.CreateObject(name);
        object.Node().SetPosition(at);
        object.AddComponent<Engine::Volume>()->SetSize(size);
        return *object.AddComponent<T>();
    }
    /// A carrier body (kinematic unit box) standing far off.
    template <typename Marker>
    Engine::SceneObject& MakeCarrier(const std::string& name) {
        Engine::SceneObject& body = world.CreateObject(name);
        body.Node().SetPosition(Away);
        body.AddComponent<Engine::Volume>()->SetSize({0.6f, 1.8f, 0.6f});
        body.AddComponent<Engine::RigidBody>()->SetKinematic(true);
        body.AddComponent<Marker>();
        return body;
    }
    /// Puts a carrier somewhere and lets the physics steps report it.
    void Place(Engine::SceneObject& carrier, glm::vec3 at) {
        carrier.Node().SetPosition(at);
        world.StepSeconds(0.1);
    }
    /// A distributor with an onward queue, so a hand-over to it is a hand-over, not an exit.
    Distributor& MakeDistributor(const std::string& name, glm::vec3 at, int size = 5) {
        Distributor& distributor = MakeQueue<Distributor>(name, at, size);
        QueueHandler& beyond = MakeQueue<QueueHandler>(name + "Beyond", at + glm::vec3(10, 0, 0), 0);
        SetQueues(distributor, {&beyond});
        return distributor;
    }

    static constexpr glm::vec3 Away{-25.0f, 0.0f, -25.0f};
};

}  // namespace TestSupport
