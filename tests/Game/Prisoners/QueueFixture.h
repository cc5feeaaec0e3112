#pragma once
// Queues on an open floor: lines with their head points, facilities that open them, prisoners fed
// in from the side as the start of a pipeline would.
#include <string>
#include <vector>

#include "Game/Prisoners/Distributor.h"
#include "Game/Prisoners/QueueContainer.h"
#include "Game/Prisoners/QueueHandler.h"
#include "Game/Prisoners/Shop.h"
#include "IdleGame/SetSetting.h"
#include "PrisonerFixture.h"

namespace TestSupport {

struct QueueFixture : PrisonerFixture {
    /// A queue of kind Q with its head point at `head`, a line growing towards -z.
    template <typename Q>
    Q& MakeQueue(const std::string& name, glm::vec3 head, int size = 5, float period = 0.5f) {
        Q& queue = world.Make<Q>(name);
        queue.Node().SetPosition(head);
        SetSetting(queue, "_firstPoint", &MakePoint(head, name + "Head"));
        SetSetting(queue, "_startPoolSize", size);
        SetSetting(queue, "_sendTimeOut", period);
        SetSetting(queue, "_offsetPos", glm::vec3(0, 0, -1));
        return queue;
    }
    /// A facility that opens `queue` while its object is active.
    Store& Open(QueueHandler& queue, const std::string& name) {
        Store& store = world.Make<Store>(name);
        store.Node().SetPosition(queue.Node().Position() + glm::vec3(0, 0, 1.5f));
        SetSetting(queue, "_store", &store);
        return store;
    }
    /// Prisoners walked in from the side, one after the other, into `queue`.
    std::vector<PrisonerMover*> Feed(QueueHandler& queue, int count, glm::vec3 from) {
        std::vector<PrisonerMover*> made;
        for (int i = 0; i < count; ++i) {
            PrisonerMover& p = MakePrisoner(from + glm::vec3(static_cast<float>(i), 0, 0));
            p.Object().SetActive(true);
            queue.Admit(p);
            made.push_back(&p);
        }
        return made;
    }
    static void SetQueues(Engine::Component& queue, const std::vector<QueueHandler*>& targets) {
        SetRefList(queue, "_queues", std::vector<Engine::Tracked*>(targets.begin(), targets.end()));
    }
    static bool AllArrived(const QueueHandler& queue) {
        for (const auto& p : queue.PrisonerQueueList())
            if (!p->PathEnded()) return false;
        return true;
    }
};

}  // namespace TestSupport
