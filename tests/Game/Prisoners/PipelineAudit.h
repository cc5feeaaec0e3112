#pragma once
// The no-loss rule of the prisoner pipeline, checked from outside: every prisoner in use is in
// exactly one queue's line or on its way out of the pipeline, and every prisoner back in the pool
// is in no line.
#include <string>
#include <unordered_map>
#include <vector>

#include "Game/Prisoners/PrisonerMover.h"
#include "Game/Prisoners/QueueHandler.h"

namespace TestSupport {

struct PipelineAudit {
    std::vector<QueueHandler*> queues;
    std::vector<PrisonerMover*> prisoners;

    /// The first breach found, or an empty string.
    std::string Breach() const {
        std::unordered_map<const PrisonerMover*, int> lines;
        for (const QueueHandler* queue : queues)
            for (const auto& p : queue->PrisonerQueueList()) {
                if (!p) return queue->Object().Path() + " holds a prisoner that is gone";
                ++lines[p.Get()];
            }
        for (const PrisonerMover* p : prisoners) {
            const int in = lines.count(p) ? lines.at(p) : 0;
            const std::string name = p->Object().Path();
            if (!p->Object().ActiveSelf()) {
                if (in != 0) return name + " is back in the pool but still in a line";
            } else if (in > 1) {
                return name + " is in " + std::to_string(in) + " lines";
            } else if (in == 0 && !IsLeaving(*p)) {
                return name + " is in no line and not on its way out";
            }
        }
        return {};
    }

    bool IsLeaving(const PrisonerMover& p) const {
        for (const QueueHandler* queue : queues)
            if (queue->Exit() && p.NextPoint() == queue->Exit()) return true;
        return false;
    }
};

}  // namespace TestSupport
