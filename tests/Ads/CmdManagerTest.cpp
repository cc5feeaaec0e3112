/*
 * Checks how a command token is split at its colons, matched to an executor and run, and what
 * happens when the executor throws. The tests pass their own table, holding one executor that
 * records its values and one that fails, so the outcome does not depend on the commands the game
 * defines.
 */
#include "Ads/CmdManager.h"

#include <stdexcept>
#include <vector>

#include "Ads/AdsFixture.h"

namespace {

// The table owns the executor, so the recorded runs live outside it, in the fixture, where a test
// can still read them.
struct Recorder : ICmdExecutor {
    std::vector<std::vector<std::string>>* runs;
    explicit Recorder(std::vector<std::vector<std::string>>* r) : runs(r) {}
    void Execute(std::span<const std::string> value) override {
        runs->emplace_back(value.begin(), value.end());
    }
};
struct Failing : ICmdExecutor {
    void Execute(std::span<const std::string>) override { throw std::runtime_error("broken"); }
};

struct CmdManagerTest : TestSupport::AdsFixture {
    std::vector<std::vector<std::string>> runs;
    CmdManager::ExecutorTable table;
    CmdManagerTest() {
        table.emplace("key", std::make_unique<Recorder>(&runs));
        table.emplace("fail", std::make_unique<Failing>());
    }
};

TEST_F(CmdManagerTest, TheKeyPicksTheExecutorAndTheRestAreItsValues) {
    struct Case {
        std::string token;
        std::vector<std::vector<std::string>> runs;
    };
    // An empty inner list means one run without values, while an empty outer list means no run. So
    // "key" runs with nothing but "key:" runs with one empty value. "keys" must not match "key",
    // and the last token is 4 characters over the length limit.
    const std::vector<Case> cases = {
        {"key", {{}}},
        {"key:a", {{"a"}}},
        {"key:a:b", {{"a", "b"}}},
        {"key:", {{""}}},
        {"key::b", {{"", "b"}}},
        {"other:a", {}},
        {"keys:a", {}},
        {"", {}},
        {"key:" + std::string(CmdManager::MaxCommandLength, 'v'), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token.substr(0, 20));
        runs.clear();
        CmdManager::Execute(world.GetWorld(), c.token, table);
        EXPECT_EQ(runs, c.runs);
    }
}

TEST_F(CmdManagerTest, AnExecutorsErrorIsLoggedAndGoesNoFurther) {
    // The exception has to be caught inside Execute; the log line, with the key and the
    // exception's text, is its only trace.
    EXPECT_NO_THROW(CmdManager::Execute(world.GetWorld(), "fail:x", table));
    EXPECT_EQ(LogLines("error: command fail failed: broken"), 1);
}

TEST_F(CmdManagerTest, TheGameDefinesNoCommand) {
    EXPECT_TRUE(CmdManager::Executors().empty());
}

}  // namespace
