/*
 * Lays tweens out along one timeline and plays them as a single tween. The builder calls of
 * Sequence end in Add or Extend on the shared SequenceState, which stretch its duration and throw
 * once it has started. From then on Apply turns progress into a time and passes it to Show part by
 * part. Parts are marked nested on the way in, which makes Tween::Kill and Tween::Finish refuse
 * them.
 */
#include "Engine/Tween/Sequence.h"

#include <algorithm>
#include <vector>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Scene.h"
#include "Engine/Tween/TweenSystem.h"

namespace Engine {

namespace {

class SequenceState final : public TweenState {
public:
    SequenceState() : TweenState({}, 0.0f, Ease::Linear) {}

    /// Where the next Join goes: the start of the part added last.
    float LastStart() const { return _lastStart; }

    void Add(const std::shared_ptr<TweenState>& part, float at) {
        if (Started()) throw InvalidOperationError("a sequence cannot change once it has started");
        if (!part) throw InvalidOperationError("the tween handle is empty");
        if (part.get() == this || part->IsNested() || part->Started() || part->IsOver())
            throw InvalidOperationError("only a fresh tween can be put into a sequence");
        if (part->IsEndless()) throw InvalidOperationError("an endless tween cannot be part of a sequence");
        if (at < 0) throw ArgumentOutOfRangeError("atSeconds", "a sequence's part cannot start before it");
        part->MarkNested();
        _parts.push_back({part, at});
        _lastStart = at;
        Extend(at + static_cast<float>(part->TotalDuration()));
    }

    void Extend(float end) {
        if (Started()) throw InvalidOperationError("a sequence cannot change once it has started");
        // The duration only grows: a part inserted at 0.2 for 0.3 seconds leaves a 1 second
        // timeline at 1.
        SetDuration(std::max(Duration(), end));
    }

    // Alive while any part's target is: a sequence whose targets are all gone is dropped.
    bool TargetAlive() const override {
        return _parts.empty() || std::any_of(_parts.begin(), _parts.end(),
                                             [](const Part& p) { return p.tween->TargetAlive(); });
    }

protected:
    void Capture() override {}

    void Apply(float p) override {
        const double time = static_cast<double>(p) * Duration();
        // Going back in time (a restart or a yoyo leg) the earliest part must be shown last, so
        // that its value wins over those of the parts after it.
        if (time >= _lastTime) {
            // IsOver is asked again before each part because Show can run a callback, and one that
            // ends the sequence must stop the pass.
            for (std::size_t i = 0; i < _parts.size() && !IsOver(); ++i) Show(_parts[i], time);
        } else {
            for (std::size_t i = _parts.size(); i-- > 0 && !IsOver();) Show(_parts[i], time);
        }
        _lastTime = time;
    }

private:
    struct Part {
        std::shared_ptr<TweenState> tween;
        float start;
        // Shown times are clamped to 0 or more, so -1 matches none of them and the first Show is
        // not skipped as a repeat.
        double shownAt = -1;
        bool ended = false;
    };

    void Show(Part& part, double time) {
        const double local = time - part.start;
        // A part the timeline has not reached stays unstarted. One that has started is clamped to
        // 0 instead, so going back shows its beginning.
        if (local < 0 && !part.tween->Started()) return;
        const double clamped = std::clamp(local, 0.0, part.tween->TotalDuration());
        if (clamped == part.shownAt || !part.tween->TargetAlive()) return;
        part.shownAt = clamped;
        const bool atEnd = part.tween->ShowAt(clamped);
        if (!atEnd) {
            part.ended = false;
        } else if (!part.ended) {
            // Runs the callback once per arrival at the end; being shown before the end clears the
            // flag, so another loop can run it again.
            part.ended = true;
            part.tween->RunCallback();
        }
    }

    std::vector<Part> _parts;
    float _lastStart = 0;
    double _lastTime = 0;
};

SequenceState& StateOf(const Tween& sequence) {
    if (!sequence.State()) throw InvalidOperationError("the sequence handle is empty");
    // The cast is unchecked: it holds only for a handle whose state the Sequence constructor made.
    return static_cast<SequenceState&>(*sequence.State());
}

}  // namespace

Sequence::Sequence(Scene& scene) : Tween(std::make_shared<SequenceState>()) {
    scene.System<TweenSystem>().Add(_state);
}

Sequence& Sequence::Append(const Tween& tween) {
    StateOf(*this).Add(tween.State(), Duration());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    // Insert moves the last start too, while AppendInterval does not: after a part at 0 and an
    // interval, Join still starts at 0.
    SequenceState& state = StateOf(*this);
    state.Add(tween.State(), state.LastStart());
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    StateOf(*this).Add(tween.State(), atSeconds);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Written as a negated test so that NaN is rejected as well.
    if (!(seconds >= 0)) throw ArgumentOutOfRangeError("seconds", "an interval cannot be negative");
    StateOf(*this).Extend(Duration() + seconds);
    return *this;
}

}  // namespace Engine
