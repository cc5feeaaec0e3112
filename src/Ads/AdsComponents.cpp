/*
 * Adds the ad layer's component types to the registry passed in, and keeps nothing itself.
 * OfferPanel does not appear because it is abstract; its concrete panel JiaQian is added instead.
 */
#include "Ads/AdsComponents.h"

#include "Ads/AD30.h"
#include "Ads/AdEventManager.h"
#include "Ads/AdsManager.h"
#include "Ads/AnalyticsInitializier.h"
#include "Ads/AutoAdSettings.h"
#include "Ads/ButtonMessage.h"
#include "Ads/DebugViewer.h"
#include "Ads/GameScene.h"
#include "Ads/JiaQian.h"
#include "Ads/RateUsButton.h"
#include "Ads/ShowAD.h"
#include "Ads/SuitcasePanel.h"
#include "Ads/SuitcaseTrigger.h"
#include "Ads/Timer_ShowBox.h"
#include "Ads/TreasureBox.h"
#include "Ads/TreasureBoxManager.h"
#include "Engine/SceneFile/ComponentRegistry.h"

// A new component type of this layer that scene files are to name needs its own line here, along
// with its include above.
void RegisterAdsComponents(Engine::ComponentRegistry& registry) {
    registry.Add<AdsManager>();
    registry.Add<AdEventManager>();
    registry.Add<AutoAdSettings>();
    registry.Add<AnalyticsInitializier>();
    registry.Add<TreasureBox>();
    registry.Add<TreasureBoxManager>();
    registry.Add<Timer_ShowBox>();
    registry.Add<SuitcasePanel>();
    registry.Add<SuitcaseTrigger>();
    registry.Add<JiaQian>();
    registry.Add<RateUsButton>();
    registry.Add<GameScene>();
    registry.Add<AD30>();
    registry.Add<ShowAD>();
    registry.Add<DebugViewer>();
    registry.Add<ButtonMessage>();
}
