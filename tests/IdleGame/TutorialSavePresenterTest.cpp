// The map-wide tutorial's record: every setter writes at once.
#include "IdleGame/TutorialSavePresenter.h"

#include <gtest/gtest.h>

#include "Engine/Storage/MemoryPreferenceStore.h"
#include "Engine/Testing/TestWorld.h"
#include "SetSetting.h"

namespace {

using Brenvik::IdleGame::TutorialSavePresenter;

TEST(TutorialSavePresenterTest, EverySetterWritesTheRecordAtOnce) {
    auto store = std::make_shared<Engine::MemoryPreferenceStore>();
    // Holds one field the presenter knows and one it does not, so loading must cope with both
    // missing and unfamiliar entries.
    store->SetString("tutorial", R"({"_progress":{"_poolLevel":1,"_unknown":4}})");
    Engine::TestWorld world(0, store);
    auto& presenter = world.Make<TutorialSavePresenter>("Tutorial");
    // The key under which the record is read and written, so it must be set before Start loads it.
    TestSupport::SetSetting(presenter, "_guid", std::string("tutorial"));
    int loaded = 0;
    auto onLoaded = presenter.Loaded.Subscribe([&] { ++loaded; });
    world.Start();
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(presenter.PoolLevel(), 1);

    std::vector<std::string> writes;
    for (int i = 0; i < 3; ++i) {
        presenter.SetTutorialLevel();
        // Read straight after the setter, with no world step between, so a delayed write would be
        // caught.
        writes.push_back(store->GetString("tutorial"));
    }
    EXPECT_EQ(presenter.TutorialLevel(), 3);
    EXPECT_NE(writes[0], writes[1]);
    presenter.SetPassedPrisonersCount();
    presenter.SetHRBuyed();
    presenter.SetPoollevel(2);
    presenter.SetArrowLevel(5);
    presenter.SetTutorialComplete();
    // Setters without a number count up or set a flag: three level calls give 3, one prisoner call
    // gives 1. The unfamiliar field is gone after the rewrite.
    EXPECT_EQ(store->GetString("tutorial"),
              R"({"_progress":{"_tutorialLevel":3,"_passedPrisonersCount":1,"_isHRBuyed":true,)"
              R"("_isTutorialCompleted":true,"_poolLevel":2,"_arrowLevel":5}})");
}

}  // namespace
