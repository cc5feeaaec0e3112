// The map-wide tutorial in a small world of its own: the events of the prisoner flow are raised by
// the real components that own them, purchases are paid by the player's body standing in the zones,
// and every restart starts a new world on the same store.
#include "Game/Guidance/GlobalTutorial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Camera/CameraBrain.h"
#include "Engine/Camera/VirtualCamera.h"
#include "Engine/Core/SceneNode.h"
#include "Engine/Input/Joystick.h"
#include "Engine/Navigation/NavObstacle.h"
#include "Engine/Storage/MemoryPreferenceStore.h"
#include "Game/Economy/Level1.h"
#include "Game/Economy/MoneySpawner.h"
#include "Game/Economy/UpgradesShop.h"
#include "Game/Guidance/CameraSwitcher.h"
#include "Game/Guidance/Tutorial.h"
#include "Game/Prisoners/Cell.h"
#include "Game/Prisoners/CellQueueContainer.h"
#include "Game/Prisoners/Door.h"
#include "Game/Prisoners/ExitClothQueueContainer.h"
#include "Game/Prisoners/QueueHandler.h"
#include "IdleGame/AssistantBuyZone.h"
#include "IdleGame/BuyZoneFixture.h"
#include "IdleGame/LevelBuyZone.h"
#include "IdleGame/Model/StackableObject.h"
#include "IdleGame/NormalBuyZonePresenter.h"
#include "IdleGame/PlayerSavePresenter.h"
#include "IdleGame/PlayerStackPresenter.h"
#include "IdleGame/RoomBuyZone.h"
#include "IdleGame/Trigger.h"
#include "IdleGame/TutorialSavePresenter.h"

namespace {

using namespace TestSupport;
using Brenvik::IdleGame::AssistantBuyZone;
using Brenvik::IdleGame::BuyZonePresenter;
using Brenvik::IdleGame::LevelBuyZone;
using Brenvik::IdleGame::NormalBuyZonePresenter;
using Brenvik::IdleGame::RoomBuyZone;

// Plays the map-wide tutorial from its first purchase to its end and compares what is shown with a
// table, with a restarted game or with hand-written progress. A TutorialWorld builds and wires the
// components, then starts them. Tests drive it by walking the player into buy zones or raising the
// events it listens to, and Look takes a snapshot of the outcome. The fixture keeps the preference
// store outside the world, so a restart discards all objects and leaves only saved data. Actions
// run in a fixed order, as later steps depend on the counters earlier ones advanced.
constexpr int ArrowCount = 10;
constexpr float DelayCompleted = 1.0f;
constexpr float DelayChangeCamera = 1.0f;

/// What a player sees of the tutorial: arrows, pointer, doors, zones and the camera.
struct Seen {
    std::string arrows;      // '1' for each arrow shown
    std::string pointer;     // the pointed node's name, "-" while hidden
    std::string doors;       // door 0 blocking, door 0 trigger, door 1 trigger, as '1'/'0'
    std::string levelZones;  // '1' for each level zone unlocked
    // A '1' stands for a zone that is active and not yet bought, so a bought zone reads '0' just
    // as a hidden one does.
    std::string shown;       // upgrades room, hiring room, cell zone, first and second assistant zone
    // Remains -1 when none of the listed cameras is live.
    int liveCamera = -1;
    bool joystickOn = false;
    bool completed = false;

    // Compares all the members, so a field added to Seen automatically takes part in the
    // comparison of played and loaded games.
    bool operator==(const Seen&) const = default;
};

// Lets the test library print both snapshots in words when they differ.
std::ostream& operator<<(std::ostream& out, const Seen& s) {
    return out << "arrows " << s.arrows << ", pointer " << s.pointer << ", doors " << s.doors
               << ", level zones " << s.levelZones << ", shown " << s.shown << ", camera " << s.liveCamera
               << ", joystick " << s.joystickOn << ", completed " << s.completed;
}

// Writes a progress record by hand: Progress(2, 2, 6) gives
// {"_progress":{"_tutorialLevel":2,"_poolLevel":2,"_arrowLevel":6}}. The tests put it into the
// store in place of the one the game saved.
std::string Progress(int tutorialLevel, int poolLevel, int arrowLevel) {
    return R"({"_progress":{"_tutorialLevel":)" + std::to_string(tutorialLevel) + R"(,"_poolLevel":)" +
           std::to_string(poolLevel) + R"(,"_arrowLevel":)" + std::to_string(arrowLevel) + "}}";
}

char Bit(bool b) {
    return b ? '1' : '0';
}

/// One game's world: the tutorial with everything it listens to and acts on.
struct TutorialWorld {
    // Has to stay the first member, because the initialisers below create their objects in it.
    Engine::TestWorld world;
    Engine::SceneObject& saves = world.CreateObject("Saves");
    Brenvik::IdleGame::PlayerSavePresenter& playerSaves =
        *saves.AddComponent<Brenvik::IdleGame::PlayerSavePresenter>();
    Brenvik::IdleGame::TutorialSavePresenter& tutorialSaves =
        *saves.AddComponent<Brenvik::IdleGame::TutorialSavePresenter>();
    PlayerBody player{world};
    ZoneParts<NormalBuyZonePresenter> shower = Zone<NormalBuyZonePresenter>("Shower", {10, 0, 0}, true);
    Tutorial& first = world.Make<Tutorial>("FirstTutorial");
    GlobalTutorial& global = world.Make<GlobalTutorial>("GlobalTutorial");
    // This and the other vectors of parts are empty until the constructor's body fills them, which
    // happens before they are handed to the tutorial.
    std::vector<Engine::SceneObject*> arrows;
    std::vector<Door*> doors;
    MoneySpawner& showerMoney = world.Make<MoneySpawner>("ShowerMoney");
    UpgradesShop& upgradesShop = world.Make<UpgradesShop>("UpgradesShop");
    std::vector<QueueHandler*> pools;
    std::vector<LevelBuyZone*> levelZones;
    ZoneParts<NormalBuyZonePresenter> cellZone = Zone<NormalBuyZonePresenter>("CellZone", {20, 0, 0}, false);
    ZoneParts<RoomBuyZone> upRoom = Zone<RoomBuyZone>("UpgradesRoom", {30, 0, 0}, false);
    ZoneParts<RoomBuyZone> hrRoom = Zone<RoomBuyZone>("HiringRoom", {40, 0, 0}, false);
    std::vector<AssistantBuyZone*> assistantZones;
    Brenvik::IdleGame::PlayerStackPresenter& stack =
        world.Make<Brenvik::IdleGame::PlayerStackPresenter>("Stack");
    ExitClothQueueContainer& exitQueue = world.Make<ExitClothQueueContainer>("ExitQueue");
    Cell& cell = world.Make<Cell>("Cell");
    CellQueueContainer& cellQueue = world.Make<CellQueueContainer>("CellQueue");
    Engine::Joystick& joystick = world.Make<Engine::Joystick>("Joystick");
    std::vector<Engine::VirtualCamera*> cameras;
    CameraSwitcher& switcher = world.Make<CameraSwitcher>("CameraSwitcher");
    std::vector<std::string> raised;
    // Declared after raised, so the subscriptions are destroyed before the list their handlers
    // write to.
    Engine::Subscription shownLog, hiddenLog, completedLog;

    explicit TutorialWorld(std::shared_ptr<Engine::MemoryPreferenceStore> store)
        : world(0, std::move(store)) {
        SetSetting(playerSaves, "_guid", std::string("PlayerSaves"));
        // The store key of the tutorial's record; the tests that write progress by hand use the
        // same string.
        SetSetting(tutorialSaves, "_guid", std::string("TutorialProgress"));
        SetSetting(first, "_playerSavePresenter", &playerSaves);
        SetSetting(first, "_showerZone", &shower.presenter);
        std::vector<Engine::SceneNode*> arrowNodes;
        for (int i = 0; i < ArrowCount; ++i) {
            arrows.push_back(&world.CreateObject("Arrow" + std::to_string(i)));
            // Arrows begin hidden, so a '1' in a snapshot means that the tutorial turned the arrow
            // on.
            arrows.back()->SetActive(false);
            arrowNodes.push_back(&arrows.back()->Node());
        }
        for (int i = 0; i < 2; ++i) doors.push_back(&MakeDoor("Door" + std::to_string(i), i == 0));
        // The gates are named from 2 upwards: index 0 is Level2Gate, and they stand at z = 10, 20
        // and 30. Their order here is the order of the digits in levelZones.
        for (int i = 0; i < 3; ++i) {
            pools.push_back(&world.Make<QueueHandler>("Pool" + std::to_string(i)));
            levelZones.push_back(&Zone<LevelBuyZone>("Level" + std::to_string(i + 2) + "Gate",
                                                     {0, 0, 10.0f * static_cast<float>(i + 1)}, true)
                                      .presenter);
        }
        // These stand at x = 50 and 60 and begin hidden, so their appearance is the tutorial's
        // doing.
        for (int i = 0; i < 2; ++i)
            assistantZones.push_back(
                &Zone<AssistantBuyZone>("Assistant" + std::to_string(i + 1), {50.0f + 10.0f * i, 0, 0}, false)
                     .presenter);
        // The index is the camera number that Look reports, so the order must match the list given
        // to the switcher.
        for (int i = 0; i < 6; ++i)
            cameras.push_back(&world.Make<Engine::VirtualCamera>("Camera" + std::to_string(i)));
        SetSetting(global, "_tutorial", &first);
        SetSetting(global, "_doors", doors);
        SetSetting(global, "_arrows", arrowNodes);
        SetSetting(global, "_showerMoneySpawner", &showerMoney);
        SetSetting(global, "_exitClothQueue", &exitQueue);
        SetSetting(global, "_cell", &cell);
        SetSetting(global, "_cellQueueContainer", &cellQueue);
        SetSetting(global, "_cameraSwitcher", &switcher);
        SetSetting(global, "_delayCompleted", DelayCompleted);
        SetSetting(global, "_playerStackPresenter", &stack);
        SetSetting(global, "_tutorialSavePresenter", &tutorialSaves);
        SetSetting(global, "_upgradesShop", &upgradesShop);
        SetSetting(global, "_targetPools", pools);
        SetSetting(global, "_levelBuyZones", levelZones);
        SetSetting(global, "_cellBuyZone", &cellZone.presenter);
        SetSetting(global, "_hrBuyZone", &hrRoom.presenter);
        SetSetting(global, "_upBuyZone", &upRoom.presenter);
        SetSetting(global, "_assistantBuyZones", assistantZones);
        SetSetting(switcher, "_virtualCameras", cameras);
        SetSetting(switcher, "_globalTutorial", &global);
        SetSetting(switcher, "_joystick", &joystick);
        SetSetting(switcher, "_upgradesShop", &upgradesShop);
        // Only the first of the two assistant zones is given to the switcher.
        SetSetting(switcher, "_assistantBuyZone", assistantZones[0]);
        SetSetting(switcher, "_delayChangeCamera", DelayChangeCamera);
        // The logs subscribe before the world starts, so that an end raised while a finished game
        // loads is recorded too.
        shownLog = global.PointerShown.Subscribe([this](Engine::SceneNode* target, bool isHRRoom) {
            raised.push_back("shown " + target->Object().Name() + (isHRRoom ? " hr" : ""));
        });
        hiddenLog = global.PointerHidden.Subscribe([this] { raised.push_back("hidden"); });
        completedLog = global.GloalTutorialCompleted.Subscribe([this] { raised.push_back("completed"); });
        world.Start();
        // One frame runs after the start, so a test's first look comes after the world has been
        // stepped once.
        world.StepFrames(1);
    }

    template <typename Kind>
    ZoneParts<Kind> Zone(const std::string& name, glm::vec3 at, bool shown) {
        ZoneParts<Kind> parts = MakeZone<Kind>(world, 10, "BuyZone/" + name, name);
        parts.presenter.Node().SetPosition(at);
        parts.presenter.Object().SetActive(shown);
        auto& outline = world.CreateObject("Outline", &parts.presenter.Node());
        // The outline setting is given to the level, room and assistant kinds but not to the
        // normal one. The choice is made at compile time for each Kind.
        if constexpr (!std::is_same_v<Kind, NormalBuyZonePresenter>)
            SetSetting(parts.presenter, "_outline", &outline.Node());
        return parts;
    }

    // The obstacle and the trigger sit on separate children, so the doorway can be switched off
    // without touching the door's blocking, and Look can report the two independently.
    Door& MakeDoor(const std::string& name, bool triggerOn) {
        Door& door = world.Make<Door>(name);
        auto& panel = world.CreateObject("Panel", &door.Node());
        auto& obstacle = *panel.AddComponent<Engine::NavObstacle>();
        auto& trigger = world.CreateObject("Doorway", &door.Node());
        auto& doorway = *trigger.AddComponent<Brenvik::IdleGame::Trigger>();
        trigger.SetActive(triggerOn);
        SetSetting(door, "_door", &obstacle);
        SetSetting(door, "_trigger", &doorway);
        return door;
    }

    /// The player's body walks into the zone with money enough, stays until it is paid, and leaves.
    void Buy(BuyZonePresenter& zone) {
        // Added on every purchase, so a zone's price does not depend on what earlier purchases
        // left over.
        player.holder.Add(100);
        player.MoveTo(world, zone.Node().Position());
        // A failure here returns from Buy alone: the calling test goes on, with the player still
        // standing in the zone.
        ASSERT_TRUE(world.StepUntil([&] { return zone.IsUnlocked(); }, 5.0)) << zone.Object().Name();
        // Far from all the zones, so the money left over does not start paying for another one.
        player.MoveTo(world, {-100, 0, -100});
    }
    void Carry(int layer, bool pickUp) {
        // The item lives only for this call, and listeners get its address, so it is valid for
        // them only while the event runs.
        Brenvik::IdleGame::Model::StackableObject item(nullptr, layer);
        (pickUp ? stack.AddedForTutorial : stack.Removed).Invoke(&item);
        world.StepFrames(1);
    }
    // The extra frame gives work that waits for the next update its turn before the test looks.
    void Raise(Engine::Event<>& event) {
        event.Invoke();
        world.StepFrames(1);
    }

    Seen Look() {
        Seen s;
        for (auto* arrow : arrows) s.arrows += Bit(arrow->ActiveSelf());
        // The target is null while the pointer is hidden, and the snapshot then holds "-".
        const Engine::SceneNode* target = global.PointerTarget();
        s.pointer = target ? target->Object().Name() : "-";
        // Three characters make the string: "110" is door 0 blocking with its trigger on, and door
        // 1 with its trigger off.
        s.doors = {Bit(doors[0]->DoorObstacle()->Enabled()),
                   Bit(doors[0]->GetTrigger()->Object().ActiveSelf()),
                   Bit(doors[1]->GetTrigger()->Object().ActiveSelf())};
        for (auto* zone : levelZones) s.levelZones += Bit(zone->IsUnlocked());
        // The casts give the list one element type, since the zones are of different classes.
        // Their order fixes the meaning of each digit.
        for (const BuyZonePresenter* zone : {static_cast<BuyZonePresenter*>(&upRoom.presenter),
                                             static_cast<BuyZonePresenter*>(&hrRoom.presenter),
                                             static_cast<BuyZonePresenter*>(&cellZone.presenter),
                                             static_cast<BuyZonePresenter*>(assistantZones[0]),
                                             static_cast<BuyZonePresenter*>(assistantZones[1])})
            s.shown += Bit(zone->Object().ActiveSelf() && !zone->IsUnlocked());
        Engine::VirtualCamera* live = world.GetScene().System<Engine::CameraBrain>().LiveCamera();
        for (std::size_t i = 0; i < cameras.size(); ++i)
            if (cameras[i] == live) s.liveCamera = static_cast<int>(i);
        s.joystickOn = joystick.Enabled();
        s.completed = global.IsCompleted();
        return s;
    }
};

// The course of a new game, one action at a time, in the order the prisoner flow brings them.
struct Action {
    // PlayTo finds an action by this exact text, so each name must be unique and a change has to
    // be made in the tests as well.
    std::string name;
    std::function<void(TutorialWorld&)> act;
    // The action ends on a saved step: the first arrow, or a milestone that stores the tutorial and
    // pool levels. (The arrow steps between milestones are stored too, but a restart goes back to the
    // milestone before them: the goods being carried are not kept.)
    bool saved;
};

// The position in the list is the order of play, and the fixture's next counts along it. Each
// action works on the world passed to it, so one list serves every test and every restart.
const std::vector<Action>& NewGame() {
    static const std::vector<Action> actions = {
        {"the first tutorial ends", [](TutorialWorld& w) { w.Buy(w.shower.presenter); }, true},
        {"the shower pays out", [](TutorialWorld& w) { w.Raise(w.showerMoney.MoneySpawned); }, false},
        {"first pool arrival", [](TutorialWorld& w) { w.Raise(w.pools[0]->PoolPrisonerAdded); }, true},
        {"uniform picked up", [](TutorialWorld& w) { w.Carry(4, true); }, false},
        {"uniform put down", [](TutorialWorld& w) { w.Carry(4, false); }, false},
        {"second pool arrival", [](TutorialWorld& w) { w.Raise(w.pools[1]->PoolPrisonerAdded); }, false},
        {"upgrades room bought", [](TutorialWorld& w) { w.Buy(w.upRoom.presenter); }, false},
        {"speed upgrade", [](TutorialWorld& w) { w.upgradesShop.SpeedUpgraded.Invoke(1, 6.0f, 50); }, true},
        {"meal tray picked up", [](TutorialWorld& w) { w.Carry(5, true); }, false},
        {"meal tray put down", [](TutorialWorld& w) { w.Carry(5, false); }, false},
        {"third pool arrival", [](TutorialWorld& w) { w.Raise(w.pools[2]->PoolPrisonerAdded); }, true},
        {"first cell bought", [](TutorialWorld& w) { w.Buy(w.cellZone.presenter); }, false},
        {"player on the cell's button", [](TutorialWorld& w) { w.Raise(w.cell.DoorButtonReached); }, false},
        {"the cell hands its prisoner on", [](TutorialWorld& w) { w.Raise(w.cellQueue.PrisonerSendToPool); },
         false},
        {"a prisoner leaves the clothing counter",
         [](TutorialWorld& w) { w.Raise(w.exitQueue.PrisonerWashEnded); }, false},
        {"first assistant bought",
         [](TutorialWorld& w) {
             w.Buy(*w.assistantZones[0]);
             // The end is raised DelayCompleted after the purchase, so the action lasts a tenth of
             // a second longer and leaves the tutorial finished.
             w.world.StepSeconds(DelayCompleted + 0.1);
         },
         true},
    };
    return actions;
}

struct GlobalTutorialTest : ::testing::Test {
    std::shared_ptr<Engine::MemoryPreferenceStore> store = std::make_shared<Engine::MemoryPreferenceStore>();
    // Declared after the store and holding a share of it, so the saved data outlives the world
    // that writes it.
    std::unique_ptr<TutorialWorld> game = std::make_unique<TutorialWorld>(store);

    std::size_t next = 0;  // the next action of the new game to play

    void Restart() {
        // Destroys the old world before the new one is built. Assigning alone would construct the
        // second while the first was still alive on the same store.
        game.reset();
        game = std::make_unique<TutorialWorld>(store);
    }
    void NewGameWorld() {
        // The store is emptied before the restart because the new world reads it while it is being
        // constructed.
        store->DeleteAll();
        Restart();
        next = 0;
    }
    /// Plays on, from where the game stands, up to and including the action named.
    void PlayTo(const std::string& last) {
        while (next < NewGame().size()) {
            // The index moves on before the action runs, so a later call continues with the action
            // after it. A name already passed is not found again: the rest of the course is played
            // and the test fails.
            const Action& action = NewGame()[next++];
            action.act(*game);
            if (action.name == last) return;
        }
        FAIL() << "no action " << last << " ahead";
    }
    /// Lets every camera pan end.
    Seen Settled() {
        // Twenty seconds outlast even the prisoner's pan, which with a one-second delay is over
        // after about 16 s.
        game->world.StepSeconds(20.0);
        return game->Look();
    }
};

TEST_F(GlobalTutorialTest, ANewGameRunsTheCourseOfItsCountersAndArrows) {
    struct Expected {
        std::string after;
        std::string arrows;
        std::string pointer;
        int tutorialLevel, poolLevel;
        std::string levelZones;
    };
    // The first cell's purchase and the step onto its button have no row of their own; PlayTo runs
    // them on the way to the next one. The speed upgrade goes from arrow 4 to arrow 6, and the
    // last purchase raises the tutorial level to 4 while the pool level stays at 3.
    const std::vector<Expected> course = {
        {"the first tutorial ends", "1000000000", "Arrow0", 0, 0, "000"},
        {"the shower pays out", "0000000000", "-", 0, 0, "000"},
        {"first pool arrival", "0010000000", "Arrow2", 1, 1, "100"},
        {"uniform picked up", "0001000000", "Arrow3", 1, 1, "100"},
        {"uniform put down", "0000000000", "-", 1, 1, "100"},
        {"second pool arrival", "0000000000", "UpgradesRoom", 1, 1, "100"},
        {"upgrades room bought", "0000100000", "Arrow4", 1, 1, "100"},
        {"speed upgrade", "0000001000", "Arrow6", 2, 2, "110"},
        {"meal tray picked up", "0000000100", "Arrow7", 2, 2, "110"},
        {"meal tray put down", "0000000000", "-", 2, 2, "110"},
        {"third pool arrival", "0000000001", "Arrow9", 3, 3, "111"},
        {"the cell hands its prisoner on", "0000000000", "UpgradesRoom", 3, 3, "111"},
        {"a prisoner leaves the clothing counter", "0000000000", "Assistant1", 3, 3, "111"},
        {"first assistant bought", "0000000000", "-", 4, 3, "111"},
    };
    for (const Expected& step : course) {
        PlayTo(step.after);
        const Seen seen = game->Look();
        EXPECT_EQ(seen.arrows, step.arrows) << step.after;
        EXPECT_EQ(seen.pointer, step.pointer) << step.after;
        EXPECT_EQ(seen.levelZones, step.levelZones) << step.after;
        EXPECT_EQ(game->tutorialSaves.TutorialLevel(), step.tutorialLevel) << step.after;
        EXPECT_EQ(game->tutorialSaves.PoolLevel(), step.poolLevel) << step.after;
        // Compared with the live counter after each row, so the steps between milestones are
        // checked for saving too.
        EXPECT_EQ(game->tutorialSaves.ArrowLevel(), game->global.CurrentArrow()) << "saved at every change";
    }
}

TEST_F(GlobalTutorialTest, ALoadAtEverySavedStepShowsWhatPlayingToItShowed) {
    for (const Action& action : NewGame()) {
        if (!action.saved) continue;
        // Each step is reached from an empty store, so nothing saved for the previous one can help
        // the load.
        NewGameWorld();
        PlayTo(action.name);
        // Both games are looked at after the pans have ended, since the live camera and the
        // joystick differ while one is running.
        const Seen played = Settled();
        Restart();
        const Seen loaded = Settled();
        EXPECT_EQ(loaded, played) << "after " << action.name;
    }
}

TEST_F(GlobalTutorialTest, TheSpeedUpgradeWhileTheGateIsClosedPointsFourTimesEndingOnArrowSix) {
    PlayTo("upgrades room bought");
    // Drops what the way here raised, so the count covers the upgrade alone.
    game->raised.clear();
    // No frame is stepped afterwards, so the four pointers must all be raised within this one
    // call.
    game->upgradesShop.SpeedUpgraded.Invoke(1, 6.0f, 50);
    std::vector<std::string> shown;
    for (const auto& event : game->raised)
        if (event.rfind("shown", 0) == 0) shown.push_back(event);
    EXPECT_EQ(shown.size(), 4u) << ::testing::PrintToString(game->raised);
    EXPECT_EQ(shown.back(), "shown Arrow6");
    EXPECT_EQ(game->tutorialSaves.PoolLevel(), 2);
}

TEST_F(GlobalTutorialTest, GoodsOfAnotherLayerChangeNothing) {
    PlayTo("first pool arrival");
    const Seen before = game->Look();
    // At this point the course waits for goods of layer 4, so picking up layer 5 and putting down
    // layer 6 must both leave the snapshot equal.
    game->Carry(5, true);
    game->Carry(6, false);
    EXPECT_EQ(game->Look(), before);
}

TEST_F(GlobalTutorialTest, ARestartInTheFirstTutorialIgnoresTheSavedProgressUntilItEnds) {
    // The store holds a record from the middle of the course but no purchase of the shower zone,
    // so the first tutorial is still running after the restart.
    store->SetString("TutorialProgress", Progress(2, 2, 6));
    Restart();
    EXPECT_EQ(game->Look().arrows, "0000000000");
    EXPECT_EQ(game->Look().levelZones, "000");
    EXPECT_STREQ(game->global.Step(), "waiting");
}

TEST_F(GlobalTutorialTest, ALoadOfAFinishedTutorialRaisesItsEndOnceAndShowsEveryAssistant) {
    PlayTo("first assistant bought");
    Restart();
    // Already counted here, after the start and one frame, so the end is raised by the load
    // itself.
    EXPECT_EQ(std::count(game->raised.begin(), game->raised.end(), "completed"), 1);
    const Seen seen = game->Look();
    EXPECT_EQ(seen.arrows, "0000000000");
    EXPECT_EQ(seen.levelZones, "111");
    EXPECT_FALSE(game->switcher.Object().ActiveSelf()) << "no camera switch after a finished tutorial";
    EXPECT_TRUE(game->assistantZones[1]->Object().ActiveSelf());
    EXPECT_TRUE(game->hrRoom.presenter.Object().ActiveSelf());
    EXPECT_TRUE(game->upRoom.presenter.Object().ActiveSelf());
    EXPECT_FALSE(game->global.Object().ActiveSelf());
    // Well past DelayCompleted, so an end that was raised again after the delay would be counted.
    game->world.StepSeconds(5.0);
    EXPECT_EQ(std::count(game->raised.begin(), game->raised.end(), "completed"), 1);
}

TEST_F(GlobalTutorialTest, AStoredLevelPastTheLevelZonesUnlocksOnlyTheZonesThereAre) {
    // The first tutorial has to be over, as stored progress is ignored until then.
    PlayTo("the first tutorial ends");
    // Tutorial level 9 is far above the three level zones, so going by the level alone would run
    // past the list.
    store->SetString("TutorialProgress", Progress(9, 3, 0));
    Restart();
    EXPECT_EQ(game->Look().levelZones, "111");
    EXPECT_TRUE(game->global.IsCompleted());
}

TEST_F(GlobalTutorialTest, AnArrowCounterPastTheLastArrowHidesThePointer) {
    PlayTo("the first tutorial ends");
    // Ten arrows have the indexes 0 to 9, so 12 names none of them.
    store->SetString("TutorialProgress", Progress(0, 0, 12));
    Restart();
    EXPECT_EQ(game->Look().arrows, "0000000000");
    EXPECT_EQ(game->Look().pointer, "-");
}

TEST_F(GlobalTutorialTest, TheUpgradesRoomIsInViewAfterARestartAtAnyPoolLevelFromTwoOn) {
    // These two actions leave the pool level at 2 and at 3. Each starts from a new game, since the
    // restart before it leaves the play position past the step.
    for (const char* step : {"speed upgrade", "third pool arrival"}) {
        NewGameWorld();
        PlayTo(step);
        Restart();
        EXPECT_TRUE(game->upRoom.presenter.Object().ActiveSelf()) << step;
    }
}

}  // namespace

namespace {

TEST_F(GlobalTutorialTest, AMapLevelSwitchedOnAfterTheEndHearsItOnceAtOnce) {
    PlayTo("first assistant bought");
    Restart();
    ASSERT_TRUE(game->global.IsCompleted());
    // Made hidden after the world has started, so only a reaction of the map level can bring it
    // into view.
    auto hidden = game->Zone<NormalBuyZonePresenter>("Hidden", {70, 0, 0}, false);
    auto& level = game->world.Make<Level1>("Level1");
    level.BuyZones.emplace_back(&hidden.presenter);
    // The level is off while it gets its tutorial, so switching it on is what lets it learn of an
    // end that is already past.
    level.Object().SetActive(false);
    SetSetting(level, "_globalTutorial", &game->global);
    level.Object().SetActive(true);
    game->world.StepFrames(1);
    EXPECT_TRUE(hidden.presenter.Object().ActiveSelf()) << "the level reacted to the end it missed";
    // The zone is hidden by hand and the level switched off and on once more; a second reaction
    // would show the zone again.
    hidden.presenter.Object().SetActive(false);
    level.Object().SetActive(false);
    level.Object().SetActive(true);
    game->world.StepFrames(1);
    EXPECT_FALSE(hidden.presenter.Object().ActiveSelf()) << "and only once";
}

}  // namespace
