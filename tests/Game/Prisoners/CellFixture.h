/*
 * Builds the scene that the cell tests share and records its events as strings in one log, so a
 * test can compare a whole sequence at once. Member initialisers create the objects, the
 * constructor links them through their settings and starts the world, and the handlers then append
 * to the log. Tests feed a prisoner to a queue, move the player on or off the button and step
 * time.
 */
#pragma once
// One cell on an open floor: its queue with the head point inside, the sliding door with its
// obstacle, the floor button in front, the volume inside, and a distributor after it.
#include <string>
#include <vector>

#include "Engine/Navigation/NavObstacle.h"
#include "Game/Prisoners/Cell.h"
#include "Game/Prisoners/CellDoor.h"
#include "Game/Prisoners/CellQueueContainer.h"
#include "Game/Prisoners/ForCreo/DoorButton.h"
#include "StationFixture.h"

namespace TestSupport {

// Members are initialised in declaration order, so the cell must stay above the door, whose panel
// is parented to the cell's node.
struct CellFixture : StationFixture {
    static constexpr glm::vec3 ButtonAt{4, 0, 3};
    static constexpr glm::vec3 Inside{0, 0, 6};

    Cell& cell = world.Make<Cell>("Cell");
    CellDoor& door = MakeDoor();
    ForCreo::DoorButton& button = MakeVolume<ForCreo::DoorButton>("Button", ButtonAt, {1.2f, 2, 1.2f});
    CellQueueContainer& queue = MakeQueue<CellQueueContainer>("CellQueue", Inside, 1, 0.2f);
    // One prisoner fills this distributor, which lets a test make the hand-over from the cell
    // fail.
    Distributor& after = MakeDistributor("AfterCell", {8, 0, 0}, 1);
    Engine::SceneObject& player = MakeCarrier<Brenvik::IdleGame::PlayerCollision>("Player");
    std::vector<std::string> log;
    // Declared after the log, so these are destroyed first, while the strings their handlers write
    // to still exist.
    Engine::Subscription sold, left, ended, opened, closed;

    CellFixture() {
        cell.Node().SetPosition({0, 0, 4});
        auto& inside = MakeVolume<Brenvik::IdleGame::TriggerForPrisoners>("InCell", Inside, {1.2f, 2, 1.2f});
        SetSetting(button, "_button", &world.CreateObject("ButtonModel", &button.Node()).Node());
        SetSetting(cell, "_doorButton", &button);
        SetSetting(cell, "_cellQueue", &queue);
        SetSetting(cell, "_door", &door);
        // Sold reports this number, hence "sold 4" in the expected logs.
        SetSetting(cell, "_count", 4);
        // Both of these settings take the Cell; the sliding door itself is linked only through the
        // cell's _door.
        SetSetting(queue, "_cellDoor", &cell);
        SetSetting(queue, "_cell", &cell);
        SetSetting(queue, "_distributor", &after);
        SetSetting(queue, "_triggerForPrisoners", &inside);
        SetSetting(queue, "_timeForWashing", 2.0f);
        Open(after, "AfterCellOpen");
        world.Start();
        // Subscribed after Start, so nothing raised while the scene starts reaches the log.
        sold = cell.Sold.Subscribe([this](int n) { log.push_back("sold " + std::to_string(n)); });
        left = queue.PrisonerSendToPool.Subscribe([this] { log.push_back("left"); });
        ended = queue.PrisonerEmptyed.Subscribe(
            [this](PrisonerMover*, CellQueueContainer*) { log.push_back("stay over"); });
        opened = door.Opened.Subscribe([this] { log.push_back("opened"); });
        closed = door.Closed.Subscribe([this] { log.push_back("closed"); });
    }

    /// Lets the distributor's onward queue take prisoners (it takes none until then).
    void OpenBeyond() {
        QueueHandler& beyond = *after.Queues().front();
        SetSetting(beyond, "_startPoolSize", 5);
        Open(beyond, "BeyondOpen");
    }

private:
    // Runs during member initialisation, before the constructor body moves the cell to z = 4; the
    // panel is placed relative to the cell and so follows it.
    CellDoor& MakeDoor() {
        Engine::SceneObject& panel = world.CreateObject("Door", &cell.Node());
        panel.Node().SetLocalPosition({-2, 0, 0});
        auto& obstacle = *panel.AddComponent<Engine::NavObstacle>();
        obstacle.SetSize({0.2f, 2, 0.2f});
        auto& d = *panel.AddComponent<CellDoor>();
        SetSetting(d, "_defaultPosition", glm::vec3(-2, 0, 0));
        SetSetting(d, "_targetPosition", glm::vec3(-3, 0, 0));
        // The panel slides one unit in 0.3 s, so a 0.5 s step covers a full closing.
        SetSetting(d, "_duration", 0.3f);
        return d;
    }
};

}  // namespace TestSupport
