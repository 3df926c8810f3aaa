/*
 * Covers gift codes from the signed request to the changes in the save. Some tests call the payout
 * for an activity directly, while others type a code that the service issued and press the button,
 * so that request, answer and payout run in turn. Rows are numbered from one and stand for entries
 * of settings::activityIds.
 */
#include "online/gifts/gift_request.h"
#include "online/gifts/my_http_request.h"
#include "online_game.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "rules/items/wu_pin_ku.h"
#include "rules/stocks.h"

#include <set>

namespace morvane {
namespace {

class GiftsTest : public OnlineGame {
protected:
    // Pays without any request, which lets a test hand out the same row repeatedly without needing
    // codes.
    void pay(std::size_t row) { game.get<MyHttpRequest>().getReward(settings::activityIds.at(row - 1)); }

    void typeCodeFor(int row) {
        const std::string code = service.command({"gift-code", std::to_string(row)});
        dynamic_cast<InputField&>(game.widget("MyHttpRequest.inputField")).set(code);
    }
};

TEST(GiftRequest, IsCompactEscapedAndSignedWithoutItsCode) {
    const GiftRequest request{"c", R"( a"\)", "me", "b", 1};
    // The leading space is kept, and the quote and backslash are escaped. The signature covers
    // timestamp, nonce and client id, so the code does not enter it.
    EXPECT_EQ(request.body(),
              R"({"client_id":"c","gift_code":" a\"\\","character_id":"me","nonce_str":"b","sign":")" +
                  MakeSign("1", "b", "c") + R"(","timestamp":1})");
    // This is the well-known SHA-1 of "abc", which shows that the three parts are joined without a
    // separator.
    EXPECT_EQ(MakeSign("a", "b", "c"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_THAT(getRandStr(), testing::MatchesRegex("[A-Z0-9]{5}"));
}

TEST_F(GiftsTest, EveryRowChangesTheRecordAndMarksAsListed) {
    const std::set<std::size_t> unmarked{1,  2,  5,  6,  7,  8,  11, 12, 13, 14,
                                         15, 19, 37, 38, 39, 40, 47, 48, 49};
    const std::set<std::size_t> withoutAds{1, 23, 24, 25, 31, 32};
    const Data::PlayerSaveData before = player();
    for (std::size_t row = 1; row <= 50; ++row) {
        SCOPED_TRACE(row);
        player() = before;
        pay(row);
        EXPECT_EQ(player().vipType == "1", unmarked.contains(row));
        EXPECT_EQ(player().isNoAds, withoutAds.contains(row));
        // These two fields are put back so that they cannot count as a change; what still differs
        // must be the gift itself.
        player().vipType = before.vipType;
        player().logoutTime = before.logoutTime;
        EXPECT_FALSE(player() == before);
    }
}

TEST_F(GiftsTest, ItemsArriveAsEntriesOfTheirOwn) {
    player().beiBaoLan.clear();
    // Row 48 is paid twice in a row, and its book appears as two entries of one instead of a stack
    // of two.
    for (const std::size_t row : {7u, 10u, 13u, 15u, 49u, 48u, 48u}) pay(row);
    std::string stacks;
    for (const auto& item : player().beiBaoLan)
        stacks += formatted("{0}x{1} ", item.wuPinName, item.wuPinShuLiang);
    EXPECT_EQ(
        stacks,
        "3阶战力丸x10 3阶护体丸x10 3阶强心丸x10 3阶增伤丸x10 3阶闪避丸x10 3阶提速丸x10 3阶真防丸x10 3阶真伤丸x10 "
        "振奋药水x2 天锁流川杖x1 碧水澜潮-海神x1 高级心法书x1 高级心法书x1 ");
    EXPECT_EQ(player().chongWu.beiBaoLan.size(), 21);
    EXPECT_EQ(held(Stock::starGodFragments), 200);
}

TEST_F(GiftsTest, SomeRowsSetValuesEvenDownwards) {
    // The starting values lie above what the gifts set, so a payout that added or took the larger
    // number would fail here.
    player().playerData.jingJie = 200;
    held(Stock::daoStones) = held(Stock::starStones) = 123456789012345;
    for (const std::size_t row : {19u, 20u, 29u, 24u, 46u, 41u}) pay(row);
    EXPECT_EQ(player().playerData.jingJie, 21);
    EXPECT_EQ(held(Stock::starStones), 9999999999);
    EXPECT_EQ(held(Stock::daoStones), 9999999999999);
    EXPECT_EQ(player().viper, (Data::Viper{500000, 5, 0.4f, 0.5f, 0.3f, 0.3f}));
    EXPECT_EQ(player().chongWuData.pinZhi, 6);
}

TEST_F(GiftsTest, TheBackpackIsTestedAtTheTapAndOneRequestRunsAtATime) {
    const Data::WuPinData filler = WuPinKu::single->lanJian();
    // The backpack has 64 slots: 55 items leave nine free, one too few, and the pop_back below
    // makes it ten.
    player().beiBaoLan.assign(55, filler);
    const std::size_t sentBefore = game.transport.sent.size();
    for (const bool typed : {false, true}) {
        if (typed) typeCodeFor(5);
        ask("MyHttpRequest.click");
        EXPECT_EQ(game.message(), "背包格子空余10个及以上才能领取礼包") << typed;
    }

    player().beiBaoLan.pop_back();
    game.call("MyHttpRequest.click");
    game.call("MyHttpRequest.click");
    // The room is gone by the time the answer arrives, but the code is already spent, so the eight
    // items are still added, past the limit, to 72. The kill that follows proves they were saved
    // at once.
    player().beiBaoLan.assign(64, filler);
    game.awaitAnswers();
    EXPECT_EQ(game.transport.sent.size(), sentBefore + 1);
    game.kill();
    game.launch();
    EXPECT_EQ(player().beiBaoLan.size(), 72);
}

// The service alone judges a code, also an empty one.
TEST_F(GiftsTest, AnEmptyCodeIsSentAsOne) {
    game.transport.sent.clear();
    ask("MyHttpRequest.click");
    ASSERT_EQ(game.transport.sent.size(), 1U);
    EXPECT_THAT(game.transport.sent.front().url, testing::HasSubstr("/api/v1.0/cdk/game/submit-simple"));
    EXPECT_THAT(game.transport.sent.front().body.value_or(""), testing::HasSubstr(R"("gift_code":"",)"));
}

TEST_F(GiftsTest, AnUnknownActivityShowsAndChangesNothing) {
    typeCodeFor(37);
    // The lower-case id matches no row of the game's list. The code is redeemed on the service all
    // the same, while the game shows no text and pays nothing.
    service.sql("UPDATE giftCodes SET activityId = lower(activityId)");
    ask("MyHttpRequest.click");
    EXPECT_EQ(count("redemptions"), 1);
    EXPECT_EQ(game.text("MyHttpRequest.sayText"), "");
    EXPECT_EQ(held(Stock::starStones), 0);
}

} // namespace
} // namespace morvane
