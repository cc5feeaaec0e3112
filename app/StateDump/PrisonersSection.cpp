// "prisoners": every prisoner of the pipeline, in the pool or walking it: its state, its outfit and
// the queue it stands in (or the facility it is being served at), where it stands and where it heads.
#include <string>
#include <unordered_map>

#include "Engine/Core/Scene.h"
#include "Engine/Core/World.h"
#include "Engine/Navigation/NavAgent.h"
#include "Game/Prisoners/PrisonerMover.h"
#include "Game/Prisoners/QueueHandler.h"
#include "StateDump/StateDump.h"

namespace Gaolkeeper::StateDump {
namespace {

const char* OutfitName(PrisonerMover::Outfit outfit) {
    switch (outfit) {
        case PrisonerMover::Outfit::Dirty:
            return "dirty";
        case PrisonerMover::Outfit::Clean:
            return "clean";
        case PrisonerMover::Outfit::Uniform:
            return "uniform";
        case PrisonerMover::Outfit::None:
            break;
    }
    return "none";
}

/// "pool" (inactive), "seated" (in a cell), "leaving" (in no line, on its way out), else "waiting"
/// (arrived at its place in the line) or "walking".
const char* StateOf(const PrisonerMover& prisoner, const QueueHandler* queue) {
    if (!prisoner.Object().ActiveInHierarchy()) return "pool";
    if (prisoner.IsSittingInCell()) return "seated";
    if (queue == nullptr) return "leaving";
    return prisoner.PathEnded() ? "waiting" : "walking";
}

/// The facility a queue serves, by path; none for a hand-over point.
nlohmann::ordered_json FacilityOf(const QueueHandler& queue) {
    if (const Store* shop = queue.GetShop()) return shop->Object().Path();
    if (const Store* store = queue.GetStore()) return store->Object().Path();
    if (const Store* cell = queue.GetCell()) return cell->Object().Path();
    return nullptr;
}

}  // namespace

nlohmann::ordered_json PrisonersSection(const Context& context) {
    const Engine::Scene& scene = context.world.ActiveScene();
    // One walk over the queues, so each prisoner's line is looked up, not searched for.
    std::unordered_map<const PrisonerMover*, const QueueHandler*> lineOf;
    for (const QueueHandler* queue : scene.FindComponents<QueueHandler>(true))
        for (const auto& prisoner : queue->PrisonerQueueList())
            if (prisoner) lineOf[prisoner.Get()] = queue;
    nlohmann::ordered_json prisoners = nlohmann::ordered_json::array();
    for (const PrisonerMover* prisoner : scene.FindComponents<PrisonerMover>(true)) {
        const auto found = lineOf.find(prisoner);
        const QueueHandler* queue = found == lineOf.end() ? nullptr : found->second;
        nlohmann::ordered_json entry;
        entry["path"] = prisoner->Object().Path();
        entry["state"] = StateOf(*prisoner, queue);
        entry["outfit"] = OutfitName(prisoner->CurrentOutfit());
        entry["angry"] = prisoner->IsAngry();
        entry["queue"] =
            queue ? nlohmann::ordered_json(queue->Object().Path()) : nlohmann::ordered_json(nullptr);
        entry["facility"] = queue ? FacilityOf(*queue) : nlohmann::ordered_json(nullptr);
        entry["position"] = Vector(prisoner->Node().Position());
        const auto* agent = prisoner->GetComponent<Engine::NavAgent>();
        const bool walking = agent != nullptr && agent->IsOnNavMesh();
        entry["destination"] = walking ? Vector(agent->Destination()) : nullptr;
        prisoners.push_back(std::move(entry));
    }
    return prisoners;
}

}  // namespace Gaolkeeper::StateDump
