#include "Engine/Tween/TweenSystem.h"

#include <algorithm>

namespace Engine {

namespace {
bool Gone(const std::shared_ptr<TweenState>& t) {
    return t->IsOver() || t->IsNested();
}
}  // namespace

void TweenSystem::Add(std::shared_ptr<TweenState> tween) {
    _added.push_back(std::move(tween));
}

void TweenSystem::FrameUpdate(float dt) {
    _tweens.insert(_tweens.end(), std::make_move_iterator(_added.begin()),
                   std::make_move_iterator(_added.end()));
    _added.clear();
    // Callbacks may add tweens (to _added) and finish or kill others (flags only), so the walk
    // over _tweens is safe; the ones that ended leave afterwards.
    const double step = dt;
    for (std::size_t i = 0, n = _tweens.size(); i < n; ++i) {
        TweenState& t = *_tweens[i];
        if (!Gone(_tweens[i])) t.Step(step);
    }
    std::erase_if(_tweens, Gone);
}

template <typename F>
std::size_t TweenSystem::ForEachOf(const void* target, F&& f) {
    if (!target) return 0;  // sequences have no target of their own
    std::vector<std::shared_ptr<TweenState>> matching;
    for (const auto* list : {&_tweens, &_added})
        for (const auto& t : *list)
            if (t->TargetKey() == target && !Gone(t)) matching.push_back(t);
    std::size_t count = 0;
    for (auto& t : matching) {
        if (t->IsOver()) continue;  // an earlier callback ended it
        f(*t);
        ++count;
    }
    return count;
}

std::size_t TweenSystem::FinishAll(const void* target) {
    return ForEachOf(target, [](TweenState& t) { t.Finish(); });
}

std::size_t TweenSystem::KillAll(const void* target) {
    return ForEachOf(target, [](TweenState& t) { t.Kill(); });
}

std::size_t TweenSystem::CountOf(const void* target) const {
    std::size_t n = 0;
    for (const auto* list : {&_tweens, &_added})
        n += std::count_if(list->begin(), list->end(),
                           [target](const auto& t) { return t->TargetKey() == target && !Gone(t); });
    return n;
}

std::size_t TweenSystem::RunningCount() const {
    std::size_t n = 0;
    for (const auto* list : {&_tweens, &_added})
        n += std::count_if(list->begin(), list->end(), [](const auto& t) { return !Gone(t); });
    return n;
}

}  // namespace Engine
