#include "Ads/AutoEvent.h"

#include <random>

#include <fmt/format.h>

#include "Engine/Core/World.h"
#include "Platform/PublisherSdk.h"

std::string AutoEvent::NewEventId() {
    // Identifiers only need to differ from each other, not to follow the game's seeded random numbers.
    static std::mt19937_64 random{std::random_device{}()};
    const std::uint64_t high = random(), low = random();
    // Version 4, variant 1, as a random GUID is written.
    const std::uint64_t a = (high & 0xffffffffffff0fffULL) | 0x0000000000004000ULL;
    const std::uint64_t b = (low & 0x3fffffffffffffffULL) | 0x8000000000000000ULL;
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", a >> 32, (a >> 16) & 0xffff, a & 0xffff,
                       b >> 48, b & 0xffffffffffffULL);
}

void AutoEvent::PostEvent(Engine::World& world) const {
    world.Service<Platform::PublisherSdk>().ShowRewardedVideo({EventId});
}
