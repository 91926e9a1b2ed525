/*
 * Covers the two halves of loading the extra-word dictionary: folding a word to its lookup form,
 * and running the worker on a thread. Results are read only after the join, which makes the
 * thread's writes visible to the test.
 */
#include "game/puzzle/LoadExtraWordsWorker.h"

#include <stdexcept>
#include <string>
#include <thread>
#include <unordered_set>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

using Glyphor::LoadExtraWordsWorker;

TEST(LoadExtraWordsWorkerTest, FoldingDropsAccentsButKeepsLettersWithoutADecomposition) {
    struct Case {
        const char* word;
        const char* folded;
    };
    // Accents go whether they are precomposed or separate combining marks, while ł and ß stay
    // because they have no base letter to fall back to.
    for (const Case c : {Case{"Crème", "creme"}, Case{"ÉCLAIR", "eclair"}, Case{"łódź", "łodz"},
                         Case{"Straße", "straße"}, Case{"naïve", "naive"}, Case{"CAT", "cat"},
                         Case{"Ωμέγα", "ωμεγα"}, Case{"e\u0301te\u0301", "ete"}}) {
        EXPECT_EQ(LoadExtraWordsWorker::Fold(c.word), c.folded) << c.word;
    }
    EXPECT_EQ(LoadExtraWordsWorker::Removes("Crème"), "Creme");
}

TEST(LoadExtraWordsWorkerTest, BuildsTheTrimmedFoldedSetOnItsOwnThread) {
    // Cat and CAT fold to one entry, and the blank line adds the empty string, leaving five
    // entries.
    LoadExtraWordsWorker worker("Éclair\r\n  Crème \ncat\nCAT\n\nłódź");
    std::thread thread([&] { EXPECT_TRUE(LoadExtraWordsWorker::RunLogged(worker)); });
    thread.join();
    ASSERT_TRUE(worker.Stopped());
    EXPECT_EQ(worker.allWords, (std::unordered_set<std::string>{"eclair", "creme", "cat", "", "łodz"}));
}

class ThrowingWorker : public Glyphor::Worker {
protected:
    void Begin() override {}
    void BeginWithSeed(int) override {}
    void DoWork() override { throw std::runtime_error("word list unreadable"); }
};

TEST(LoadExtraWordsWorkerTest, AnExceptionOnTheThreadIsLoggedAndEndsTheRun) {
    engine::LogCapture log;
    ThrowingWorker worker;
    // Starts as true so that only the value returned by RunLogged can make the check pass.
    bool ok = true;
    std::thread thread([&] { ok = LoadExtraWordsWorker::RunLogged(worker); });
    thread.join();
    EXPECT_FALSE(ok);
    EXPECT_TRUE(worker.Stopped());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Extra words failed to load: word list unreadable"));
}

}  // namespace
