/*
 * Copies object trees inside a scene and checks what the copy holds: its settings, where its
 * references point, and whether its components awake. Each test builds a source tree, starts the
 * world and then calls Instantiate, so the copies are made in a running scene. Settings is the
 * component being copied, and its Reflect names the fields whose values the copies are checked
 * for.
 */
#include <gtest/gtest.h>

#include "Engine/Testing/TestWorld.h"

using namespace Engine;

namespace {

// Holds plain values and references to a component, a node and an object, plus a list, so that
// each kind is tried in a copy.
class Settings : public Component {
public:
    void Reflect(Reflector& r) override {
        r.Field("_speed", _speed);
        r.Field("_name", _name);
        r.Field("_partner", _partner);
        r.Field("_node", _node);
        r.Field("_outside", _outside);
        r.Field("_list", _list);
    }
    void Awake() override { ++awakes; }
    float _speed = 1.0f;
    std::string _name;
    Ref<Settings> _partner;
    Ref<SceneNode> _node;
    Ref<SceneObject> _outside;
    std::vector<Ref<SceneObject>> _list;
    // Not named in Reflect. In the first test the source has already counted one, so a copy that
    // took the count over would show 2 after its own Awake.
    int awakes = 0;
};

TEST(InstantiateTest, CopiesSettingsAndRemapsReferencesInsideTheCopy) {
    TestWorld world;
    auto& outside = world.CreateObject("Outside");
    auto& root = world.CreateObject("Template");
    auto& child = world.CreateObject("Child", &root.Node());
    child.Node().SetLocalPosition({1, 2, 3});
    auto* a = root.AddComponent<Settings>();
    auto* b = child.AddComponent<Settings>();
    a->_speed = 4.5f;
    a->_name = "bus";
    a->_partner = b;
    a->_node = &child.Node();
    a->_outside = &outside;
    // One object inside the copied tree and one outside it: in the copy the first must become the
    // copied child, while the second stays the same object.
    a->_list = {&child, &outside};
    world.Start();

    // The position is given to the copy's root, so the child at local (1, 2, 3) ends up at (11, 2,
    // 3). glm::quat takes w first, which makes this the identity rotation.
    auto& copy = world.GetScene().Instantiate(root, glm::vec3(10, 0, 0), glm::quat(1, 0, 0, 0));
    auto* ca = copy.GetComponent<Settings>();
    auto* cchild = copy.Node().Find("Child");
    ASSERT_NE(ca, nullptr);
    ASSERT_NE(cchild, nullptr);
    auto* cb = cchild->Object().GetComponent<Settings>();
    EXPECT_NE(ca, a);
    EXPECT_FLOAT_EQ(ca->_speed, 4.5f);
    EXPECT_EQ(ca->_name, "bus");
    EXPECT_EQ(ca->_partner.Get(), cb);
    EXPECT_EQ(ca->_node.Get(), cchild);
    EXPECT_EQ(ca->_outside.Get(), &outside);
    ASSERT_EQ(ca->_list.size(), 2u);
    EXPECT_EQ(ca->_list[0].Get(), &cchild->Object());
    EXPECT_EQ(ca->_list[1].Get(), &outside);
    EXPECT_EQ(cchild->Position(), glm::vec3(11, 2, 3));
    EXPECT_EQ(ca->awakes, 1);  // awake at once, in a running scene

    ca->_speed = 9.0f;  // independent of the source
    EXPECT_FLOAT_EQ(a->_speed, 4.5f);
}

TEST(InstantiateTest, CopyOfAnInactiveTemplateStaysAsleep) {
    TestWorld world;
    auto& prefab = world.CreateObject("Prefab");
    auto* s = prefab.AddComponent<Settings>();
    // Switched off before the world starts, so the source never awakes and its copy has to be just
    // as dormant.
    prefab.SetActive(false);
    world.Start();
    EXPECT_EQ(s->awakes, 0);
    auto& copy = world.GetScene().Instantiate(prefab);
    EXPECT_FALSE(copy.ActiveSelf());
    EXPECT_EQ(copy.GetComponent<Settings>()->awakes, 0);
    copy.SetActive(true);
    EXPECT_EQ(copy.GetComponent<Settings>()->awakes, 1);
}

TEST(InstantiateTest, ACopyMadeInsideItsSourceCopiesTheSourceAsItWas) {
    // Copied under itself or under one of its own, a tree holds the copy being made; the copy is of
    // the tree as it stood, and copying ends.
    for (const char* under : {"Top", "Top/Middle", "Top/Middle/Leaf"}) {
        SCOPED_TRACE(under);
        TestWorld world;
        auto& top = world.CreateObject("Top");
        auto& middle = world.CreateObject("Middle", &top.Node());
        world.CreateObject("Leaf", &middle.Node());
        world.CreateObject("Side", &top.Node());
        world.Start();
        auto* parent = world.GetScene().Find(under);
        ASSERT_NE(parent, nullptr);
        auto& copy = world.GetScene().Instantiate(top, &parent->Node());
        EXPECT_EQ(copy.Node().Parent(), &parent->Node());
        // Copied under Top, the copy becomes a third child of its own source. Finding only Middle
        // and Side in it shows that it did not take itself in.
        ASSERT_EQ(copy.Node().Children().size(), 2u);
        EXPECT_EQ(copy.Node().Children()[0]->Object().Name(), "Middle");
        ASSERT_EQ(copy.Node().Children()[0]->Children().size(), 1u);
        EXPECT_EQ(copy.Node().Children()[0]->Children()[0]->Object().Name(), "Leaf");
        // In the last case the copy hangs under the source's Leaf, yet the copied Leaf must be
        // empty, as the source's was before.
        EXPECT_TRUE(copy.Node().Children()[0]->Children()[0]->Children().empty());
        EXPECT_EQ(copy.Node().Children()[1]->Object().Name(), "Side");
    }
}

}  // namespace
