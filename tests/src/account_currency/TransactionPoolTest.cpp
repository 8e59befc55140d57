/*
 * Drives the queue of currency changes waiting for upload and compares both the batches it hands
 * out and the JSON it leaves in the preference store. The tests add changes, advance game time
 * with runtime_->RunFor, ask for a batch and confirm ids. Assigning user_->id between calls
 * switches the account under a living pool. One test reaches the pool through a Currency to see
 * how ids are formed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/text/UnixTime.h"
#include "src/account/currency/Currency.h"
#include "src/account/currency/TransactionPool.h"
#include "src/frame/PrefsHelper.h"
#include "tests/support/CurrencyFixture.h"

namespace mx::test {
namespace {

using TransactionPoolTest = CurrencyFixture;

CurrencyTransaction Change(std::string id, int value) {
    CurrencyTransaction transaction;
    transaction.Id = std::move(id);
    transaction.Value = value;
    return transaction;
}

// Keeps the order of the batch, so one comparison checks both which changes came out and in what
// sequence.
std::vector<std::string> Ids(const std::vector<CurrencyTransactionDTO>& list) {
    std::vector<std::string> ids;
    for (const auto& t : list) ids.push_back(t.id);
    return ids;
}

TEST_F(TransactionPoolTest, HandsOutEachTransactionAtMostOncePerTwoSecondsOfGameTime) {
    TransactionPool pool("Transactions__Coins");
    pool.Add(Change("1", 5));
    pool.Add(Change("2", -3));

    const auto first = pool.GetForUpload();
    EXPECT_EQ(Ids(first), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(first[1].count, -3);

    runtime_->RunFor(1.0f);
    pool.Add(Change("3", 7));
    // Within 2 s of their hand-out the first two are held back; the new one is due at once.
    EXPECT_EQ(Ids(pool.GetForUpload()), std::vector<std::string>{"3"});
    EXPECT_TRUE(pool.GetForUpload().empty());

    // 1.0 + 1.1 = 2.1 s have passed since 1 and 2 went out, so they are due again; 3 went out 1.1
    // s ago and is still held back.
    runtime_->RunFor(1.1f);
    EXPECT_EQ(Ids(pool.GetForUpload()), (std::vector<std::string>{"1", "2"}));
    runtime_->RunFor(1.0f);
    EXPECT_EQ(Ids(pool.GetForUpload()), std::vector<std::string>{"3"});

    // A confirmation forgets the listed ids only, and the store follows.
    pool.RemoveRange({"1", "3", "unknown"});
    EXPECT_EQ(pool.Transactions().size(), 1u);
    EXPECT_EQ(PrefsHelper::GetString("Transactions__Coins_42"), R"({"Transactions":[{"Id":"2","Value":-3}]})");
}

TEST_F(TransactionPoolTest, QueueBelongsToTheSignedInUser) {
    TransactionPool pool("Transactions__Coins");
    pool.Add(Change("10", 1));

    // Nothing tells the pool about the switch; the next GetForUpload has to notice the new id and
    // bind to that user's queue before it answers.
    user_->id = 7;
    EXPECT_TRUE(pool.GetForUpload().empty());
    EXPECT_EQ(pool.BoundUser(), "7");
    pool.Add(Change("20", 2));
    EXPECT_EQ(PrefsHelper::GetString("Transactions__Coins_7"), R"({"Transactions":[{"Id":"20","Value":2}]})");
    EXPECT_EQ(PrefsHelper::GetString("Transactions__Coins_42"), R"({"Transactions":[{"Id":"10","Value":1}]})");

    user_->id = kUser;
    EXPECT_EQ(Ids(pool.GetForUpload()), std::vector<std::string>{"10"});

    // Without a signed-in user nothing is queued.
    user_->id.reset();
    TransactionPool unbound("Transactions__Gems");
    unbound.Add(Change("30", 3));
    EXPECT_FALSE(unbound.CheckInitialize());
    EXPECT_TRUE(unbound.Transactions().empty());
}

TEST_F(TransactionPoolTest, ChangesWithinOneMillisecondGetDistinctIds) {
    // With the clock pinned, both increases fall into the same millisecond, and the second id has
    // to move on to the next number.
    engine::text::UnixTime::SetNowForTesting(engine::text::DateTime(std::chrono::milliseconds(1767000000000)));
    Currency coins("Coins", true, nullptr, nullptr, 0);
    coins.InitValue();
    coins.Increase(5);
    coins.Increase(6);
    // The pinned time is static state, so it is released before the assertions, where a failing
    // ASSERT_EQ would leave the test early.
    engine::text::UnixTime::SetNowForTesting(std::nullopt);

    const auto& list = coins.GetTransactionPool()->Transactions();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Id, "1767000000000");
    EXPECT_EQ(list[1].Id, "1767000000001");
}

TEST_F(TransactionPoolTest, UnreadableStoredQueueStartsEmptyAndIsKeptAside) {
    // Must exist before the pool does, because the error is logged while the stored text is being
    // read.
    engine::LogCapture log;
    PrefsHelper::SetString("Transactions__Coins_42", "{not json");
    TransactionPool pool("Transactions__Coins");
    EXPECT_TRUE(pool.CheckInitialize());
    EXPECT_TRUE(pool.Transactions().empty());
    EXPECT_EQ(PrefsHelper::GetString("Transactions__Coins_42_Unreadable"), "{not json");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Unreadable transaction queue"));

    pool.Add(Change("5", 1));
    EXPECT_EQ(pool.Transactions().size(), 1u);
}

}  // namespace
}  // namespace mx::test
