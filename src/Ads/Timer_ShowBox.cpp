/*
 * Resets the world's play-scene flag to false when the component starts.
 */
#include "Ads/Timer_ShowBox.h"

#include "Ads/AnalyticsInitializier.h"

void Timer_ShowBox::Start() {
    AnalyticsInitializier::SetPlayGame_Scene(GetWorld(), false);
}
