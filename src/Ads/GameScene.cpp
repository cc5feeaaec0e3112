/*
 * Makes two calls on the publisher SDK service at Start and keeps no state.
 */
#include "Ads/GameScene.h"

#include "Engine/Core/World.h"
#include "Platform/PublisherSdk.h"

void GameScene::Start() {
    auto& sdk = GetWorld().Service<Platform::PublisherSdk>();
    sdk.HideLoadingPanel();
    sdk.SetOnScreenLog(false);
}
