#pragma once
// The execution orders that fix what runs before the first frame, in this order (docs/start-order.md):
// the money holder reads its balance when enabled (before any Start), then the records are read, the
// tutorials react to them, and only then do the buy zones replay their purchases, so a replayed
// purchase always works on loaded records and never writes over them with empty values.
namespace Brenvik::IdleGame::StartOrder {

inline constexpr int PlayerRecord = -500;
inline constexpr int AssistantsRecord = -400;
/// The assistants shop, which activates the hired assistants from the assistants' record.
inline constexpr int AssistantsActivation = -350;
inline constexpr int TutorialRecord = -300;
/// The first tutorial handles the player's record before the map-wide tutorial restores itself.
inline constexpr int FirstTutorial = -200;
inline constexpr int MapWideTutorial = -150;
/// Last of all: everything else (order 0 and below) has started when the zones replay their records.
inline constexpr int BuyZones = 100;

}  // namespace Brenvik::IdleGame::StartOrder
