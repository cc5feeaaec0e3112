#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Engine/Core/ComponentType.h"
#include "Engine/Core/Errors.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Volume.h"
#include "Engine/Testing/TestWorld.h"

using namespace Engine;

namespace {

// Records every overlap report its object hears as "<kind> <other object>", with the step number.
class Listener : public Component {
public:
    struct Heard {
        std::string what;
        std::uint64_t step;
        bool otherDestroying;
    };
    void OnVolumeEnter(Volume& other) override { Record("Enter", other); }
    void OnVolumeStay(Volume& other) override { Record("Stay", other); }
    void OnVolumeExit(Volume& other) override { Record("Exit", other); }

    std::vector<std::string> Kinds() const {
        std::vector<std::string> out;
        for (auto& h : heard) out.push_back(h.what);
        return out;
    }
    int Count(const std::string& what) const {
        int n = 0;
        for (auto& h : heard) n += h.what == what;
        return n;
    }

    std::vector<Heard> heard;
    std::function<void(const std::string&, Volume&)> react;

private:
    void Record(const char* kind, Volume& other) {
        std::string what = std::string(kind) + " " + other.Object().Name();
        heard.push_back({what, GetTime().PhysicsStepCount(), other.IsDestroying()});
        if (react) react(kind, other);
    }
};

// Moves its node by a fixed offset each physics step, as code moves a walking figure.
class Walker : public Component {
public:
    void FixedUpdate() override { Node().Translate(step); }
    glm::vec3 step{0.0f};
};

// Runs frames until `n` more physics steps have run.
void RunSteps(TestWorld& world, int n) {
    std::uint64_t end = world.GetTime().PhysicsStepCount() + n;
    while (world.GetTime().PhysicsStepCount() < end) world.StepFrames(1);
}

// Three volumes made by `make` at x = 10, 20 and 30 stand a step; then the first is switched off,
// which hands its place in the world's lists to the last, and the last is moved to the origin,
// before or after as `movedFirst` says; then a step. Returns the last.
SceneObject& SwitchFirstOffAsLastMoves(
    TestWorld& world, bool movedFirst,
    const std::function<SceneObject&(const std::string&, glm::vec3)>& make) {
    auto& first = make("First", {10, 0, 0});
    make("Second", {20, 0, 0});
    auto& last = make("Last", {30, 0, 0});
    world.Start();
    RunSteps(world, 1);
    if (movedFirst) last.Node().SetPosition({0, 0, 0});
    first.GetComponent<Volume>()->SetEnabled(false);
    if (!movedFirst) last.Node().SetPosition({0, 0, 0});
    RunSteps(world, 1);
    return last;
}

class PhysicsWorldTest : public ::testing::Test {
protected:
    Volume& AddBox(SceneObject& object, glm::vec3 size, bool trigger) {
        auto* v = object.AddComponent<Volume>();
        v->SetSize(size);
        v->SetTrigger(trigger);
        return *v;
    }
    SceneObject& Trigger(const std::string& name, glm::vec3 position, glm::vec3 size = {2, 2, 2}) {
        auto& o = world.CreateObject(name);
        o.Node().SetPosition(position);
        AddBox(o, size, true);
        o.AddComponent<Listener>();
        return o;
    }
    // A figure moved by code: a kinematic body with a solid sphere.
    SceneObject& Figure(const std::string& name, glm::vec3 position) {
        auto& o = world.CreateObject(name);
        o.Node().SetPosition(position);
        auto* v = o.AddComponent<Volume>();
        v->SetShape(VolumeShape::Sphere);
        v->SetRadius(0.5f);
        o.AddComponent<RigidBody>()->SetKinematic(true);
        o.AddComponent<Listener>();
        return o;
    }
    // A falling body with a solid cube of `size`.
    RigidBody& Dropped(const std::string& name, glm::vec3 position, float size = 0.2f) {
        auto& o = world.CreateObject(name);
        o.Node().SetPosition(position);
        AddBox(o, glm::vec3(size), false);
        return *o.AddComponent<RigidBody>();
    }
    SceneObject& StaticBox(const std::string& name, glm::vec3 centre, glm::vec3 size) {
        auto& o = world.CreateObject(name);
        o.Node().SetPosition(centre);
        AddBox(o, size, false);
        return o;
    }
    static Listener& Ears(SceneObject& o) { return *o.GetComponent<Listener>(); }
    PhysicsWorld& Physics() { return world.GetScene().System<PhysicsWorld>(); }
    void Steps(int n) { RunSteps(world, n); }

    TestWorld world;
};

TEST_F(PhysicsWorldTest, ABodyWalkingThroughATriggerEntersStaysEachStepAndExits) {
    auto& trigger = Trigger("Zone", {0, 0, 0});
    auto* deaf = trigger.AddComponent<Listener>();
    deaf->SetEnabled(false);
    auto& walker = Figure("Walker", {-3.05f, 0, 0});
    walker.AddComponent<Walker>()->step = {0.1f, 0, 0};
    world.Start();
    Steps(60);

    // Step k puts the walker at x = -3.05 + 0.1 k; its sphere meets the zone for |x| <= 1.5.
    for (auto* ears : {&Ears(trigger), &Ears(walker)}) {
        const std::string other = ears == &Ears(trigger) ? "Walker" : "Zone";
        std::vector<std::string> expected{"Enter " + other};
        expected.insert(expected.end(), 29, "Stay " + other);
        expected.push_back("Exit " + other);
        EXPECT_EQ(ears->Kinds(), expected);
        ASSERT_EQ(ears->heard.size(), expected.size());
        EXPECT_EQ(ears->heard.front().step, 16u);
        EXPECT_EQ(ears->heard.back().step, 46u);
        for (std::size_t i = 1; i + 1 < ears->heard.size(); ++i) EXPECT_EQ(ears->heard[i].step, 16u + i);
    }
    EXPECT_TRUE(deaf->heard.empty());
    EXPECT_EQ(Physics().OverlapCount(), 0u);
}

// Hears only stays, through a class in between: the reports skip the types that keep Component's
// empty hooks, and must not skip this one.
class StayCounter : public Component {
public:
    void OnVolumeStay(Volume&) override { ++stays; }
    int stays = 0;
};
class StayCounterLeaf : public StayCounter {};

// A moving volume whose node did not move keeps its overlaps without being tested again; moved by
// an ancestor, it is.
TEST_F(PhysicsWorldTest, AMoverStandingStillKeepsItsOverlapsAndOneMovedByAnAncestorIsTestedAgain) {
    EXPECT_FALSE(ComponentType::Of<Walker>().volumeStay);
    EXPECT_TRUE(ComponentType::Of<StayCounterLeaf>().volumeStay);
    EXPECT_FALSE(ComponentType::Of<StayCounterLeaf>().volumeEnter);
    auto& zone = Trigger("Zone", {0, 0, 0});
    auto& cart = world.CreateObject("Cart");
    auto& rider = world.CreateObject("Rider", &cart.Node());
    auto* sphere = rider.AddComponent<Volume>();
    sphere->SetShape(VolumeShape::Sphere);
    sphere->SetRadius(0.5f);
    cart.AddComponent<RigidBody>()->SetKinematic(true);
    auto* counter = rider.AddComponent<StayCounterLeaf>();
    world.Start();
    Steps(5);
    EXPECT_EQ(Ears(zone).Kinds(), (std::vector<std::string>{"Enter Rider", "Stay Rider", "Stay Rider",
                                                            "Stay Rider", "Stay Rider"}));
    EXPECT_EQ(counter->stays, 4);

    cart.Node().SetPosition({3, 0, 0});
    Steps(2);
    EXPECT_EQ(Ears(zone).Kinds().back(), "Exit Rider");
    EXPECT_EQ(Ears(zone).Count("Exit Rider"), 1);
    cart.Node().SetPosition({1.4f, 0, 0});
    Steps(1);
    EXPECT_EQ(Ears(zone).Kinds().back(), "Enter Rider");
    sphere->SetRadius(0.05f);  // its settings change while it stands: out of the zone's reach
    Steps(1);
    EXPECT_EQ(Ears(zone).Kinds().back(), "Exit Rider");
    EXPECT_EQ(counter->stays, 4);
}

// Standing volumes are placed again only when something changed: every kind of change is seen by
// the next step, whichever way it was made.
TEST_F(PhysicsWorldTest, AStandingVolumeIsPlacedAgainWhenItsHierarchyOrSettingsChange) {
    auto& room = world.CreateObject("Room");
    room.Node().SetPosition({5, 0, 0});
    auto& zone = world.CreateObject("Zone", &room.Node());
    Volume& volume = AddBox(zone, {2, 2, 2}, true);
    auto& far = world.CreateObject("Far");
    far.Node().SetPosition({10, 0, 0});
    auto& figure = Figure("Figure", {0, 0, 0});
    world.Start();
    auto overlapping = [&] {
        Steps(1);
        return Physics().OverlapCount() == 1;
    };
    auto setCentre = [&](glm::vec3 centre) {
        FieldCollector fields;
        volume.Reflect(fields);
        for (auto& [name, field] : fields.fields)
            if (name == "_centre") *std::get<glm::vec3*>(field.value) = centre;
    };
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"the parent moves onto the figure",
         [&] {
             room.Node().SetPosition({0, 0, 0});
         }},
        {"the centre is set aside",
         [&] {
             volume.SetCentre({3, 0, 0});
         }},
        {"a visitor writes the centre nearer",
         [&] {
             setCentre({0.9f, 0, 0});
         }},  // x -0.1 to 1.9
        {"the volume shrinks",
         [&] {
             volume.SetSize({0.1f, 0.1f, 0.1f});
         }},                                                                          // x 0.85 to 0.95
        {"the parent shrinks", [&] { room.Node().SetLocalScale(glm::vec3(0.5f)); }},  // x 0.425 to 0.475
        {"it is moved under a far parent", [&] { zone.Node().SetParent(&far.Node(), false); }},
        {"the far parent comes as a mover",
         [&] {
             Physics().AddMover(far);
             far.Node().SetPosition({-0.9f, 0, 0});
         }},
        {"it stands again, then goes",
         [&] {
             Physics().RemoveMover(far);
             far.Node().SetPosition({20, 0, 0});
         }},
    };
    bool expected = false;
    EXPECT_FALSE(overlapping());
    for (const auto& [what, change] : changes) {
        change();
        expected = !expected;
        EXPECT_EQ(overlapping(), expected) << what;
        EXPECT_EQ(overlapping(), expected) << what << ", a step later";
    }
    EXPECT_EQ(Ears(figure).Count("Enter Zone"), 4);
    EXPECT_EQ(Ears(figure).Count("Exit Zone"), 4);
}

// Switching a volume off hands its place in the world's lists to the last one; moved in the same
// frame, that one is placed again all the same, whichever came first.
TEST_F(PhysicsWorldTest, AStandingVolumeMovedAsAnotherIsSwitchedOffIsPlacedAgain) {
    for (bool movedFirst : {true, false}) {
        TestWorld fresh;
        auto make = [&](const std::string& name, glm::vec3 position) -> SceneObject& {
            auto& o = fresh.CreateObject(name);
            o.Node().SetPosition(position);
            AddBox(o, {2, 2, 2}, true);
            return o;
        };
        auto& figure = fresh.CreateObject("Figure");
        figure.AddComponent<Volume>()->SetShape(VolumeShape::Sphere);
        figure.AddComponent<RigidBody>()->SetKinematic(true);
        auto& ears = *figure.AddComponent<Listener>();
        SwitchFirstOffAsLastMoves(fresh, movedFirst, make);
        EXPECT_EQ(ears.Kinds(), (std::vector<std::string>{"Enter Last"})) << movedFirst;
    }
}

// The same for a moving volume: handed the slot of one switched off as it moves, it is placed in
// that step, and the world keeps following its moves from the new slot.
TEST_F(PhysicsWorldTest, AMovingVolumeHandedTheSlotOfOneSwitchedOffKeepsBeingFollowed) {
    for (bool movedFirst : {true, false}) {
        TestWorld fresh;
        auto& zone = fresh.CreateObject("Zone");
        zone.AddComponent<Volume>()->SetTrigger(true);
        auto& ears = *zone.AddComponent<Listener>();
        auto make = [&](const std::string& name, glm::vec3 position) -> SceneObject& {
            auto& o = fresh.CreateObject(name);
            o.Node().SetPosition(position);
            o.AddComponent<Volume>()->SetShape(VolumeShape::Sphere);
            o.AddComponent<RigidBody>()->SetKinematic(true);
            return o;
        };
        auto& last = SwitchFirstOffAsLastMoves(fresh, movedFirst, make);
        last.Node().SetPosition({30, 0, 0});
        RunSteps(fresh, 1);
        last.Node().SetPosition({0, 0, 0});
        RunSteps(fresh, 1);
        EXPECT_EQ(ears.Kinds(), (std::vector<std::string>{"Enter Last", "Exit Last", "Enter Last"}))
            << movedFirst;
    }
}

// Whether a volume moves is looked at again when its chain of parents changes, not each time it
// moves: carried by a cart it moves, put on a shelf that stands it no longer does.
TEST_F(PhysicsWorldTest, AVolumeMovedFromACartToAShelfStopsMovingAndBackStartsAgain) {
    Trigger("Zone", {0, 0, 0});
    auto& cart = world.CreateObject("Cart");
    cart.AddComponent<RigidBody>()->SetKinematic(true);
    auto& shelf = world.CreateObject("Shelf");
    auto& box = world.CreateObject("Box", &cart.Node());
    box.Node().SetPosition({3, 0, 0});
    AddBox(box, {1, 1, 1}, false);
    auto& ears = *box.AddComponent<Listener>();
    world.Start();
    for (float x : {2.0f, 1.0f}) {  // moving in: tested in each step it moved
        cart.Node().SetPosition({x - 3, 0, 0});
        Steps(1);
    }
    EXPECT_EQ(ears.Kinds(), (std::vector<std::string>{"Enter Zone"}));
    box.Node().SetParent(&shelf.Node());
    Steps(2);  // two standing volumes are not a pair
    EXPECT_EQ(ears.Kinds(), (std::vector<std::string>{"Enter Zone", "Exit Zone"}));
    box.Node().SetParent(&cart.Node());
    Steps(1);
    EXPECT_EQ(ears.Kinds().back(), "Enter Zone");
}

TEST_F(PhysicsWorldTest, OnlyPairsWithATriggerAndSomethingMovingAreReported) {
    enum class Motion { None, Body, Mover, ChildOfBody };
    struct Side {
        bool trigger;
        Motion motion;
    };
    struct Case {
        const char* name;
        Side a, b;
        bool reported;
    };
    const std::vector<Case> cases = {
        {"static trigger, static solid", {true, Motion::None}, {false, Motion::None}, false},
        {"two static triggers", {true, Motion::None}, {true, Motion::None}, false},
        {"two moving solids", {false, Motion::Body}, {false, Motion::Mover}, false},
        {"static trigger, body", {true, Motion::None}, {false, Motion::Body}, true},
        {"moving trigger, static solid", {true, Motion::Body}, {false, Motion::None}, true},
        {"static trigger, declared mover", {true, Motion::None}, {false, Motion::Mover}, true},
        {"static trigger, volume under a body", {true, Motion::None}, {false, Motion::ChildOfBody}, true},
        {"two moving triggers", {true, Motion::Mover}, {true, Motion::Body}, true},
    };
    for (const Case& c : cases) {
        TestWorld w;
        auto make = [&](const char* name, Side side, float x) -> Listener& {
            bool nested = side.motion == Motion::ChildOfBody;
            auto& holder = w.CreateObject(nested ? std::string(name) + " body" : name);
            holder.Node().SetPosition({x, 0, 0});
            SceneObject* carrier = nested ? &w.CreateObject(name, &holder.Node()) : &holder;
            auto* v = carrier->AddComponent<Volume>();
            v->SetTrigger(side.trigger);
            if (side.motion == Motion::Body || side.motion == Motion::ChildOfBody)
                holder.AddComponent<RigidBody>()->SetKinematic(true);
            if (side.motion == Motion::Mover) w.GetScene().System<PhysicsWorld>().AddMover(holder);
            return *carrier->AddComponent<Listener>();
        };
        Listener& a = make("A", c.a, 0.0f);
        Listener& b = make("B", c.b, 0.5f);
        w.Start();
        RunSteps(w, 3);
        EXPECT_EQ(a.Count("Enter B"), c.reported ? 1 : 0) << c.name;
        EXPECT_EQ(b.Count("Enter A"), c.reported ? 1 : 0) << c.name;
    }
}

TEST_F(PhysicsWorldTest, MoverDeclarationsAreCountedAndAPairNoLongerTestedEndsWithAnExit) {
    Trigger("Zone", {0, 0, 0});
    auto& agent = world.CreateObject("Agent");
    auto& volume = AddBox(agent, {1, 1, 1}, false);
    auto& ears = *agent.AddComponent<Listener>();
    Physics().AddMover(agent);
    Physics().AddMover(agent);
    world.Start();
    Steps(1);
    EXPECT_TRUE(Physics().IsMoving(volume));

    Physics().RemoveMover(agent);
    Steps(1);
    EXPECT_EQ(ears.Kinds(), (std::vector<std::string>{"Enter Zone", "Stay Zone"}));

    Physics().RemoveMover(agent);
    Steps(2);
    EXPECT_FALSE(Physics().IsMoving(volume));
    EXPECT_EQ(ears.Kinds(), (std::vector<std::string>{"Enter Zone", "Stay Zone", "Exit Zone"}));
    EXPECT_THROW(Physics().RemoveMover(agent), InvalidOperationError);
}

TEST_F(PhysicsWorldTest, AVolumeSwitchedOffInsideLeavesWithoutExitAndEntersAfreshWhenBack) {
    struct Case {
        const char* name;
        bool switchWalker;      // else the zone is switched
        bool deactivateObject;  // else the volume component is switched off
    };
    const std::vector<Case> cases = {
        {"walker's volume off", true, false},
        {"walker deactivated", true, true},
        {"zone's volume off", false, false},
        {"zone deactivated", false, true},
    };
    for (const Case& c : cases) {
        TestWorld w;
        auto make = [&](const char* name, bool trigger) -> SceneObject& {
            auto& o = w.CreateObject(name);
            o.AddComponent<Volume>()->SetTrigger(trigger);
            o.AddComponent<Listener>();
            return o;
        };
        SceneObject& zone = make("Zone", true);
        SceneObject& walker = make("Walker", false);
        walker.AddComponent<RigidBody>()->SetKinematic(true);
        SceneObject& switched = c.switchWalker ? walker : zone;
        Listener& witness = Ears(c.switchWalker ? zone : walker);
        const std::string other = c.switchWalker ? "Walker" : "Zone";
        auto set = [&](bool on) {
            if (c.deactivateObject)
                switched.SetActive(on);
            else
                switched.GetComponent<Volume>()->SetEnabled(on);
        };
        w.Start();
        RunSteps(w, 2);
        set(false);
        RunSteps(w, 3);
        EXPECT_EQ(witness.Kinds(), (std::vector<std::string>{"Enter " + other, "Stay " + other})) << c.name;
        EXPECT_EQ(w.GetScene().System<PhysicsWorld>().OverlapCount(), 0u) << c.name;

        set(true);
        std::uint64_t back = w.GetTime().PhysicsStepCount();
        RunSteps(w, 2);
        ASSERT_EQ(witness.heard.size(), 4u) << c.name;
        EXPECT_EQ(witness.heard[2].what, "Enter " + other) << c.name;
        EXPECT_EQ(witness.heard[2].step, back + 1) << c.name;
        EXPECT_EQ(witness.heard[3].what, "Stay " + other) << c.name;
    }
}

TEST_F(PhysicsWorldTest, ADestroyedVolumeLeavesWithoutExitAtOnceThoughItGoesAtTheFramesEnd) {
    auto& zone = Trigger("Zone", {0, 0, 0});
    auto& walker = Figure("Walker", {0, 0, 0});
    world.Start();
    Steps(1);
    world.GetScene().Destroy(walker);
    Physics().PhysicsStep(0.02f);  // a further step before the destruction is carried out
    EXPECT_EQ(Ears(zone).Kinds(), (std::vector<std::string>{"Enter Walker"}));
    EXPECT_EQ(Physics().OverlapCount(), 0u);
    world.StepFrames(2);
    EXPECT_EQ(Ears(zone).Kinds(), (std::vector<std::string>{"Enter Walker"}));
    EXPECT_EQ(Physics().Volumes().size(), 1u);
}

TEST_F(PhysicsWorldTest, ReportsOfAStepComeExitsFirstThenEntersThenStays) {
    Trigger("Hall", {5, 0, 0}, {30, 2, 2});  // switched on first: its pairs sort first
    Trigger("Right", {10, 0, 0});
    Trigger("Left", {0, 0, 0});
    auto& walker = Figure("Walker", {0, 0, 0});
    world.Start();
    Steps(1);
    Ears(walker).heard.clear();
    walker.Node().SetPosition({10, 0, 0});
    Steps(1);
    EXPECT_EQ(Ears(walker).Kinds(), (std::vector<std::string>{"Exit Left", "Enter Right", "Stay Hall"}));
}

TEST_F(PhysicsWorldTest, AVolumeSwitchedOffByAReceiverGetsNoFurtherReportsOfThatStep) {
    auto& first = Trigger("First", {0, 0, 0});
    auto& second = Trigger("Second", {0.5f, 0, 0});
    auto& walker = Figure("Walker", {20, 0, 0});
    auto* walkerVolume = walker.GetComponent<Volume>();
    Ears(first).react = [&](const std::string& kind, Volume& other) {
        if (kind == "Enter") other.SetEnabled(false);
    };
    world.Start();
    Steps(1);
    walker.Node().SetPosition({0.2f, 0, 0});  // inside both zones at once
    Steps(3);
    EXPECT_EQ(Ears(first).Kinds(), (std::vector<std::string>{"Enter Walker"}));
    EXPECT_TRUE(Ears(second).heard.empty());
    EXPECT_TRUE(Ears(walker).heard.empty());

    Ears(first).react = nullptr;
    walkerVolume->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(Ears(second).Kinds(), (std::vector<std::string>{"Enter Walker"}));
    EXPECT_EQ(Ears(walker).Kinds(), (std::vector<std::string>{"Enter First", "Enter Second"}));
}

// The reports pass by an object none of whose components hears them: one that comes to hear
// them, even from a callback of the same report, hears the next delivery, and one destroyed no more.
TEST_F(PhysicsWorldTest, AComponentThatComesToHearStaysHearsTheNextOneAndOneDestroyedNoMore) {
    auto& zone = Trigger("Zone", {0, 0, 0});
    auto& walker = world.CreateObject("Walker");
    walker.AddComponent<Volume>();
    walker.AddComponent<RigidBody>()->SetKinematic(true);
    EXPECT_EQ(walker.VolumeHearing().stay, 0);
    StayCounter* counter = nullptr;
    Ears(zone).react = [&](const std::string& kind, Volume& other) {
        if (kind == "Stay" && !counter) counter = other.Object().AddComponent<StayCounterLeaf>();
    };
    world.Start();
    Steps(2);  // the zone hears an enter, then the stay on which the walker comes to hear them
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(walker.VolumeHearing().stay, 1);
    EXPECT_EQ(walker.VolumeHearing().enter, 0);
    EXPECT_EQ(counter->stays, 1);
    Steps(2);
    EXPECT_EQ(counter->stays, 3);

    world.GetScene().Destroy(*counter);
    world.StepFrames(1);
    EXPECT_EQ(walker.VolumeHearing().stay, 0);
    EXPECT_EQ(Ears(zone).Count("Stay Walker"), static_cast<int>(world.GetTime().PhysicsStepCount()) - 1);
}

TEST_F(PhysicsWorldTest, AnExitFoundInTheStepStillReachesReceiversAfterTheOtherWasDestroyed) {
    auto& first = Trigger("First", {0, 0, 0});
    auto& second = Trigger("Second", {0.5f, 0, 0});
    auto& walker = Figure("Walker", {0.2f, 0, 0});
    Ears(first).react = [&](const std::string& kind, Volume& other) {
        if (kind == "Exit") world.GetScene().Destroy(other.Object());
    };
    world.Start();
    Steps(1);
    walker.Node().SetPosition({20, 0, 0});
    Steps(1);
    ASSERT_EQ(Ears(second).Kinds(), (std::vector<std::string>{"Enter Walker", "Exit Walker"}));
    EXPECT_TRUE(Ears(second).heard.back().otherDestroying);
    world.StepFrames(1);
    EXPECT_EQ(world.GetScene().Find("Walker"), nullptr);
}

TEST_F(PhysicsWorldTest, ADroppedBodyFallsAndComesToRestOnABoxTopOrTheFloor) {
    StaticBox("Crate", {0, 0.5f, 0}, {2, 1, 2});
    RigidBody& onCrate = Dropped("OnCrate", {0, 3, 0});
    RigidBody& onFloor = Dropped("OnFloor", {3, 3, 0});
    world.Start();

    // From 1.9 m above the crate a fall takes sqrt(2 * 1.9 / 9.81) = 0.62 s.
    world.StepSeconds(0.5);
    EXPECT_FALSE(onCrate.IsResting());
    EXPECT_LT(onCrate.Velocity().y, -4.0f);
    world.StepSeconds(0.3);
    EXPECT_TRUE(onCrate.IsResting());
    world.StepSeconds(1.0);
    EXPECT_TRUE(onCrate.IsResting());
    EXPECT_NEAR(onCrate.Node().Position().y, 1.1f, 1e-4f);
    EXPECT_EQ(onCrate.Velocity(), glm::vec3(0.0f));
    EXPECT_TRUE(onFloor.IsResting());
    EXPECT_NEAR(onFloor.Node().Position().y, 0.1f, 1e-4f);
}

TEST_F(PhysicsWorldTest, BillsDroppedOnAPileLieOnEachOtherAndFallWhenTheirSupportGoes) {
    auto& crate = StaticBox("Crate", {0, 0.5f, 0}, {2, 1, 2});
    std::vector<RigidBody*> bills;
    const std::vector<glm::vec3> drops{{0, 2, 0}, {0.05f, 2, 0.05f}, {-0.05f, 2, 0}};
    world.Start();
    for (std::size_t i = 0; i < drops.size(); ++i) {
        bills.push_back(&Dropped("Bill" + std::to_string(i), drops[i]));
        world.StepSeconds(0.6);
    }
    world.StepSeconds(0.5);
    for (std::size_t i = 0; i < bills.size(); ++i) {
        EXPECT_TRUE(bills[i]->IsResting()) << i;
        EXPECT_NEAR(bills[i]->Node().Position().y, 1.1f + 0.2f * i, 1e-3f) << i;
    }

    // Frozen, the lowest bill still carries the others; without the crate it hangs where it is.
    bills[0]->SetKinematic(true);
    crate.GetComponent<Volume>()->SetEnabled(false);
    world.StepSeconds(1.0);
    EXPECT_NEAR(bills[0]->Node().Position().y, 1.1f, 1e-3f);
    EXPECT_NEAR(bills[2]->Node().Position().y, 1.5f, 1e-3f);

    // The middle bill goes: the top one drops onto the lowest.
    bills[1]->Object().SetActive(false);
    world.StepSeconds(1.0);
    EXPECT_TRUE(bills[2]->IsResting());
    EXPECT_NEAR(bills[2]->Node().Position().y, 1.3f, 1e-3f);

    // Thawed, the lowest falls to the floor and the top one with it.
    bills[0]->SetKinematic(false);
    world.StepSeconds(1.5);
    EXPECT_NEAR(bills[0]->Node().Position().y, 0.1f, 1e-3f);
    EXPECT_NEAR(bills[2]->Node().Position().y, 0.3f, 1e-3f);
}

// A kinematic platform is a moving support: a body on it lands on its top where it is now, after
// it stood still, after its size changed and after it moved.
TEST_F(PhysicsWorldTest, ABodyOnAPlatformLandsOnItsTopAsItChangesAndMoves) {
    auto& platform = StaticBox("Platform", {0, 1, 0}, {2, 0.2f, 2});
    platform.AddComponent<RigidBody>()->SetKinematic(true);
    RigidBody& bill = Dropped("Bill", {0, 2, 0});
    world.Start();
    world.StepSeconds(1.0);
    EXPECT_TRUE(bill.IsResting());
    EXPECT_NEAR(bill.Node().Position().y, 1.2f, 1e-3f);
    world.StepSeconds(0.5);  // the platform stands: its pairs and placement are kept
    EXPECT_NEAR(bill.Node().Position().y, 1.2f, 1e-3f);

    platform.GetComponent<Volume>()->SetSize({2, 0.1f, 2});
    world.StepSeconds(0.5);
    EXPECT_TRUE(bill.IsResting());
    EXPECT_NEAR(bill.Node().Position().y, 1.15f, 1e-3f);
    platform.Node().SetPosition({0, 0.5f, 0});
    world.StepSeconds(0.8);
    EXPECT_TRUE(bill.IsResting());
    EXPECT_NEAR(bill.Node().Position().y, 0.65f, 1e-3f);
}

// The standing supports are kept from step to step: a bill lying on a crate follows every change
// of the crate, and of its class (a crate put on a cart moves with it).
struct CrateChange {
    const char* name;
    std::function<void(TestWorld& world, SceneObject& crate)> change;
    float height;  // where the bill lies after the change
};

void PrintTo(const CrateChange& change, std::ostream* out) {
    *out << change.name;
}

class ABillOnACrate : public PhysicsWorldTest, public ::testing::WithParamInterface<CrateChange> {};

TEST_P(ABillOnACrate, FollowsTheChange) {
    auto& crate = StaticBox("Crate", {0, 0.5f, 0}, {2, 1, 2});
    StaticBox("FarCrate", {5, 0.5f, 0}, {2, 1, 2});
    RigidBody& bill = Dropped("Bill", {0, 2, 0});
    world.Start();
    world.StepSeconds(1.0);
    ASSERT_NEAR(bill.Node().Position().y, 1.1f, 1e-3f);
    GetParam().change(world, crate);
    world.StepSeconds(1.0);
    EXPECT_TRUE(bill.IsResting());
    EXPECT_NEAR(bill.Node().Position().y, GetParam().height, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    PhysicsWorldTest, ABillOnACrate,
    ::testing::Values(
        CrateChange{"MovedDown",
                    [](TestWorld&, SceneObject& crate) {
                        crate.Node().SetPosition({0, 0.25f, 0});
                    },
                    0.85f},
        CrateChange{"MadeLower",
                    [](TestWorld&, SceneObject& crate) {
                        crate.GetComponent<Volume>()->SetSize({2, 0.5f, 2});
                    },
                    0.85f},
        CrateChange{"MadeATrigger",
                    [](TestWorld&, SceneObject& crate) { crate.GetComponent<Volume>()->SetTrigger(true); },
                    0.1f},
        CrateChange{"SwitchedOff",
                    [](TestWorld&, SceneObject& crate) { crate.GetComponent<Volume>()->SetEnabled(false); },
                    0.1f},
        CrateChange{"Destroyed", [](TestWorld&, SceneObject& crate) { crate.OwnerScene().Destroy(crate); },
                    0.1f},
        CrateChange{"PutOnACartThatSinks",
                    [](TestWorld& world, SceneObject& crate) {
                        auto& cart = world.CreateObject("Cart");
                        cart.AddComponent<RigidBody>()->SetKinematic(true);
                        crate.Node().SetParent(&cart.Node());
                        RunSteps(world, 1);
                        cart.Node().SetPosition({0, -0.5f, 0});
                    },
                    0.6f}),
    [](const ::testing::TestParamInfo<CrateChange>& info) { return std::string(info.param.name); });

// Bills dropped in columns onto a crate and onto a kinematic platform stack up, whether a step
// settles a few of them or many (past a few, the supports are filed in a grid first).
class BillsDroppedInColumns : public PhysicsWorldTest, public ::testing::WithParamInterface<int> {};

TEST_P(BillsDroppedInColumns, StackOnTheCrateAndThePlatform) {
    StaticBox("Crate", {0, 0.5f, 0}, {2, 1, 2});
    StaticBox("Platform", {5, 1, 0}, {2, 0.2f, 2}).AddComponent<RigidBody>()->SetKinematic(true);
    struct Column {
        float x, ground;
    };
    const std::vector<Column> columns{{-0.5f, 1.0f}, {0.5f, 1.0f}, {4.5f, 1.1f}, {5.5f, 1.1f}};
    const int perColumn = GetParam();
    std::vector<std::vector<RigidBody*>> bills(columns.size());
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (int k = 0; k < perColumn; ++k)
            bills[c].push_back(&Dropped("Bill", {columns[c].x, 2.0f + 0.3f * k, 0}));
    world.Start();
    world.StepSeconds(2.0);
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (int k = 0; k < perColumn; ++k) {
            SCOPED_TRACE(testing::Message() << "column " << c << ", bill " << k);
            EXPECT_TRUE(bills[c][k]->IsResting());
            EXPECT_NEAR(bills[c][k]->Node().Position().y, columns[c].ground + 0.1f + 0.2f * k, 1e-3f);
        }
}

INSTANTIATE_TEST_SUITE_P(PhysicsWorldTest, BillsDroppedInColumns, ::testing::Values(2, 10));

// A body's shape is its own solid volumes and its descendants' (those of a child with a body of its
// own are that child's): it comes to rest on the lowest of them.
TEST_F(PhysicsWorldTest, ABodyRestsOnTheLowestOfTheVolumesItCarries) {
    RigidBody& body = Dropped("Body", {0, 3, 0});
    auto& leg = world.CreateObject("Leg", &body.Node());
    leg.Node().SetLocalPosition({0, -0.5f, 0});
    AddBox(leg, glm::vec3(0.2f), false);
    auto& hat = world.CreateObject("Hat", &body.Node());
    hat.Node().SetLocalPosition({0, 0.5f, 0});
    AddBox(hat, glm::vec3(0.2f), false);
    auto& rider = world.CreateObject("Rider", &body.Node());
    rider.Node().SetLocalPosition({3, -2, 0});
    AddBox(rider, glm::vec3(0.2f), false);
    rider.AddComponent<RigidBody>()->SetKinematic(true);
    world.Start();
    world.StepSeconds(1.5);
    EXPECT_TRUE(body.IsResting());
    EXPECT_NEAR(body.Node().Position().y, 0.6f, 1e-3f);
}

TEST_F(PhysicsWorldTest, KinematicBodiesStayPutAndBodiesWithoutGravityKeepTheirVelocity) {
    RigidBody& frozen = Dropped("Frozen", {0, 2, 0});
    RigidBody& floating = Dropped("Floating", {5, 2, 0});
    floating.SetUseGravity(false);
    floating.SetVelocity({1, 0, 0});
    world.Start();
    world.StepSeconds(0.1);
    frozen.SetKinematic(true);
    glm::vec3 held = frozen.Node().Position();
    EXPECT_EQ(frozen.Velocity(), glm::vec3(0.0f));
    world.StepSeconds(1.0);
    EXPECT_EQ(frozen.Node().Position(), held);
    EXPECT_NEAR(floating.Node().Position().x, 6.1f, 0.03f);
    EXPECT_NEAR(floating.Node().Position().y, 2.0f, 1e-6f);
    EXPECT_FALSE(floating.IsResting());

    // Switched off and on again, a body starts from rest.
    floating.SetEnabled(false);
    floating.SetEnabled(true);
    EXPECT_EQ(floating.Velocity(), glm::vec3(0.0f));
}

}  // namespace
