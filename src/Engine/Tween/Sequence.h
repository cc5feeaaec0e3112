#pragma once
// Engine::Sequence: a tween made of tweens laid out on one timeline. `Append` puts a tween after
// everything so far, `Join` starts it together with the one added last, `Insert` at a given time.
// Each part reads its start value when the timeline reaches it, so "scale to 2.2, then to 2"
// starts the second part from 2.2. The sequence loops, finishes and kills as a whole; its parts'
// callbacks run as the timeline passes their ends, then its own.
//
//     Sequence seq(scene);
//     seq.Append(Tweens::Scale(node, glm::vec3(1.2f), 0.5f)).Append(Tweens::Scale(node, glm::vec3(1), 0.5f));
#include "Engine/Tween/Tween.h"

namespace Engine {

class Scene;

class Sequence : public Tween {
public:
    /// An empty handle.
    Sequence() = default;
    /// A new, empty sequence that runs in `scene`'s tween system; it starts at the next frame phase.
    explicit Sequence(Scene& scene);

    /// Each of these takes a fresh tween: one that has not started and belongs to no sequence.
    /// They may only be called before the sequence starts.
    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    /// A pause at the end of the timeline.
    Sequence& AppendInterval(float seconds);

    /// Length of one pass of the timeline.
    float Length() const { return Duration(); }
};

}  // namespace Engine
