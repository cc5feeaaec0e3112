#pragma once
// Multicast events with scoped subscriptions.
//
// Handlers run in subscription order. The handler list is taken at the start of an invocation, so
// a handler added during it runs from the next invocation on, and a handler removed during it does
// not run if it has not run yet.
//
// A handler that raises is caught where the event calls it and reported as its subscriber's (the
// component whose hook subscribed it, see FaultReport.h); the other handlers still run. Outside the
// engine's calls (no component running, none subscribed) the exception goes on to the caller.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/Core/GameCall.h"

namespace Engine {

/// Unsubscribes its handler when reset or destroyed. Movable, not copyable; empty by default.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : _unsubscribe(std::move(unsubscribe)) {}
    Subscription(Subscription&& other) noexcept : _unsubscribe(std::exchange(other._unsubscribe, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _unsubscribe = std::exchange(other._unsubscribe, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (auto f = std::exchange(_unsubscribe, nullptr)) f();
    }
    bool Active() const { return static_cast<bool>(_unsubscribe); }

private:
    std::function<void()> _unsubscribe;
};

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() {
        // Subscriptions may outlive the event: they find it gone through the shared state.
        _state->alive = false;
    }

    /// Adds a handler; the returned subscription removes it again.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        auto entry = std::make_shared<Entry>(Entry{std::move(handler), RunningOwner(), true});
        _state->entries.push_back(entry);
        std::weak_ptr<State> weakState = _state;
        std::weak_ptr<Entry> weakEntry = entry;
        return Subscription([weakState, weakEntry] {
            auto state = weakState.lock();
            auto e = weakEntry.lock();
            if (!e) return;
            e->live = false;
            if (state && state->alive) state->Remove(e.get());
        });
    }

    /// Runs every handler subscribed when the invocation starts.
    void Invoke(Args... args) {
        auto state = _state;  // keeps the list alive if a handler destroys the event's owner
        auto snapshot = state->entries;
        for (auto& entry : snapshot) {
            if (!entry->live) continue;
            try {
                entry->handler(args...);
            } catch (...) {
                ReportHandlerCaught(entry->owner);
            }
        }
    }
    void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

    std::size_t HandlerCount() const { return _state->entries.size(); }
    void Clear() {
        for (auto& e : _state->entries) e->live = false;
        _state->entries.clear();
    }

private:
    struct Entry {
        Handler handler;
        std::shared_ptr<TrackedControl> owner;  // the subscribing component's, if one was running
        bool live;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
        bool alive = true;
        void Remove(Entry* e) {
            std::erase_if(entries, [e](const std::shared_ptr<Entry>& p) { return p.get() == e; });
        }
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Engine
