/*
 * Opens the leaderboard panel against a private service whose UPData rows are written by raw SQL
 * or by further clients, then compares the lines drawn with exact text. Lines go from the service
 * into the save and from there to the screen, so several tests change one of these stages and
 * reopen the panel. The names in them come from other players, which is why much of the checking
 * concerns control characters, markup and length. The last two tests claim the boards' rewards and
 * count the stock.
 */
#include "online_game.h"
#include "platform/rich_text.h"
#include "platform/text.h"
#include "rules/stocks.h"
#include "rules/titles.h"

namespace morvane {
namespace {

class BoardsTest : public OnlineGame {
protected:
    /// Players 1 to `players`, each older and with a better pet than the one before, and than the game's.
    void addRivals(Long players) {
        // The recursive query counts i from 1 to players, and row i gets age i and pet growth i,
        // so the highest number leads both boards. OR IGNORE skips rows that are already there,
        // which lets a test call this again with a larger number and add just the difference.
        service.sql(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)"
            " INSERT OR IGNORE INTO UPData (objectId, userId, userName, Lv, Day, BBName, BBPinZhi, BBChengZhang)"
            " SELECT 'row' || i, 'user' || i, 'P' || i, 20, i, '兔', 1, i FROM n",
            {players});
    }

    /// A name as it shows among other text.
    static std::string apart(std::string_view name) { return formatted("\u2068{0}\u2069", name); }

    // Places count from one, while the rows of the list count from zero.
    std::string line(const std::string& board, std::size_t place) {
        return game.rows("PaiHangBang." + board + "Top").at(place - 1).title;
    }
};

TEST_F(BoardsTest, ABoardIsFetchedHourlyAndKeepsItsLinesInBetween) {
    addRivals(2);
    const DateTime fetched = game.clock.now();
    ask("PaiHangBang.open");
    EXPECT_EQ(line("suiYue", 1), "排名1:" + apart("P2") + "(2岁月)");
    // Two rivals and the player fill three places, and a place without a row is drawn as an empty
    // line.
    EXPECT_EQ(line("suiYue", 4), "");
    EXPECT_EQ(game.text("PaiHangBang.mySuiYuePaiHangText"), "我的排名:3(0岁月)");

    service.sql("UPDATE UPData SET Lv = -1 WHERE userName = 'P2'");
    service.sql("UPDATE UPData SET Day = 106386623 WHERE userName = 'P1'");
    // The changed rows must not show yet: the restart proves that the lines come from the save,
    // not from memory, and the open at exactly one hour still draws the old ones. The open after
    // that shows the fresh board, where the negative Lv has removed P2.
    comeBackAfter(0);
    game.clock.set(fetched.plusHours(1));
    ask("PaiHangBang.open");
    EXPECT_EQ(line("suiYue", 1), "排名1:" + apart("P2") + "(2岁月)");

    ask("PaiHangBang.open");
    EXPECT_EQ(line("suiYue", 1), "排名1:" + apart("tazeq") + "(0岁月)");
    EXPECT_EQ(line("suiYue", 2), "排名2:" + apart("P1") + "(1岁月)");
    // Index 1 belongs to place 2, whose line has just shown P1, yet the save holds no name for it.
    EXPECT_EQ(player().paiHangBang.suiYueBangNames[1], "");
}

TEST_F(BoardsTest, APlayerBeyondFiftySeesTheirOwnFigures) {
    addRivals(50);
    player().chongWuData.name = "浮灵鱼";
    player().chongWuData.pinZhi = 11;
    player().chongWuData.Lv = 3;
    player().chongWuData.chengZhang = 0.5f;
    // The player gains one year a minute, so two hours make the 120 shown below. That would beat
    // P50's 50, yet the place stays at 50+: the place follows the fetched rows, the figure follows
    // the running game.
    game.clock.set(game.clock.now().plusHours(2));
    ask("PaiHangBang.open");
    ask("PaiHangBang.qieHuanBangDan", 1);
    EXPECT_EQ(game.text("PaiHangBang.mySuiYuePaiHangText"), "我的排名:50+(120岁月)");
    // Level 3 times growth 0.5 gives the 1.5.
    EXPECT_EQ(game.richText("PaiHangBang.myChongWuPaiHangText"),
              "我的" + apart("浮灵鱼") + "(<color=#FF0000>★魔神★</color>)(1.5)");
    // P50 leads with growth 50, so place 10 belongs to P41.
    EXPECT_EQ(line("chongWu", 10), apart("P41") + "的" + apart("兔") + "(普通)(41)");
    // A kept place of 100001 is the one that is drawn as 50+.
    EXPECT_EQ(player().paiHangBang.myChongWuLv, 100001);
}

TEST_F(BoardsTest, OnlyTheGamesOwnTitlesAreMarkup) {
    const std::string title = titleText(Title::crimsonDestroyer, 2);
    const std::string forged = "<size=900>";
    // A name of {0} would be replaced if a finished line were ever passed through the formatter a
    // second time.
    TestClient(service).saveRecord({{"Lv", 1}, {"Day", 9}, {"ChengHao", title}, {"userName", "{0}"}});
    TestClient(service).saveRecord({{"Lv", 1},
                                    {"Day", 8},
                                    {"ChengHao", forged},
                                    {"userName", "<s=9>"},
                                    {"BBName", forged},
                                    {"BBPinZhi", 12}});
    TestClient(service).saveRecord({{"Lv", 1}, {"Day", 7}});
    ask("PaiHangBang.open");
    ask("PaiHangBang.qieHuanBangDan", 1);
    EXPECT_EQ(line("suiYue", 1), "排名1:" + title + apart("{0}") + "(9岁月)");
    // A record without a userName still gets its isolates, with nothing between them.
    EXPECT_EQ(line("suiYue", 3), "排名3:" + apart("") + "(7岁月)");
    // The forged title stays visible as plain text instead of acting as a tag. A name of five
    // characters such as <s=9> fits whole, while the longer pet name is cut to four and an
    // ellipsis. The empty brackets come from the growth that this record never set.
    EXPECT_EQ(plainText(line("chongWu", 1)),
              apart("<size=900>") + apart("<s=9>") + "的" + apart("<siz…") + "(辣鸡)()");
}

// Rows that the service kept from before it judged names reach every player who opens a board, and so does a
// save's copy of the lines. Each name shows apart from the text around it, on one line and whole.
TEST_F(BoardsTest, OtherPlayersNamesCannotTurnBreakOrStretchALine) {
    const auto add = [&](const char* id, std::string name, Long age, std::string pet) {
        service.sql("INSERT INTO UPData (objectId, userId, userName, Lv, Day, BBName, BBPinZhi, BBChengZhang)"
                    " VALUES (?, ?, ?, 20, ?, ?, 1, ?)",
                    {std::string(id), std::string(id), std::move(name), age, std::move(pet), age});
    };
    add("a", "ab\u202Edc", 9, "兔\n兔");
    // The explicit length of 5 keeps what follows the NUL: two bytes for the combining accent,
    // then x, NUL and y. The accent has no letter to sit on, so a dotted circle is put before it,
    // and the NUL is dropped.
    add("b", std::string("\u0301x\0y", 5), 8, "\u2069\u202E兔");
    add("c", std::string(5000, 'z'), 7, "兔");
    service.sql("UPDATE UPData SET ChengHao = ? WHERE objectId = 'a'", {std::string("侠\u202E")});
    ask("PaiHangBang.open");
    EXPECT_EQ(line("suiYue", 1), "排名1:\u2068侠\u2069\u2068abdc\u2069(9岁月)");
    EXPECT_EQ(line("suiYue", 2), "排名2:\u2068\u25CC\u0301xy\u2069(8岁月)");
    EXPECT_EQ(line("suiYue", 3), "排名3:\u2068zzzz…\u2069(7岁月)");
    ask("PaiHangBang.qieHuanBangDan", 1);
    EXPECT_EQ(line("chongWu", 1), "\u2068侠\u2069\u2068abdc\u2069的\u2068兔兔\u2069(普通)(9)");
    EXPECT_EQ(line("chongWu", 2), "\u2068\u25CC\u0301xy\u2069的\u2068兔\u2069(普通)(8)");

    // This writes straight into the save, past the cleaning done on fetched rows. The closing
    // isolate in the middle ends the first name, and the two unmatched openers after it shrink to
    // one empty, balanced pair, so nothing leaks into the age behind it.
    player().paiHangBang.suiYueBangNames[0] = "ab\u202Edc\n\u2069\u2068\u2068";
    ask("PaiHangBang.open");
    EXPECT_EQ(line("suiYue", 1), "排名1:\u2068abdc\u2069\u2068\u2069(9岁月)");
}

// A save may hold any text where the boards' lines are kept, by a hand or an older game. Each line shown from
// it goes through the rules of the names in it: the player's own figures too, a name without its isolates,
// and one that is too long or begins with a mark. Lines that keep the game's shape show as they were made.
TEST_F(BoardsTest, LinesKeptInTheSaveShowByTheRulesOfTheNamesInThem) {
    const std::string title = titleText(Title::crimsonDestroyer, 2);
    TestClient(service).saveRecord({{"Lv", 1}, {"Day", 9}, {"ChengHao", title}, {"userName", "甲"}});
    ask("PaiHangBang.open");
    ask("PaiHangBang.qieHuanBangDan", 1);
    const std::string age = line("suiYue", 1), pet = line("chongWu", 1),
                      ownPet = game.richText("PaiHangBang.myChongWuPaiHangText");
    // Within the hour this second open draws from the save, so it must repeat the fetched lines
    // exactly; cleaning a line that is already clean has to leave it unchanged.
    ask("PaiHangBang.open");
    ask("PaiHangBang.qieHuanBangDan", 1);
    EXPECT_EQ(line("suiYue", 1), age);
    EXPECT_EQ(line("chongWu", 1), pet);
    EXPECT_EQ(game.richText("PaiHangBang.myChongWuPaiHangText"), ownPet);

    Data::PaiHangBangData& kept = player().paiHangBang;
    const std::string thirty = [] {
        std::string text;
        for (int i = 0; i < 30; ++i) text += "长";
        return text;
    }();
    kept.suiYueBangNames[0] = thirty;
    kept.suiYueBangNames[1] = "\u0301x";
    kept.suiYueBangNames[2] = title + "\u2068\u0301y\u2069";
    kept.suiYueBangNames[3] = title + "\u2068\u202E" + thirty + "\u2069";
    // The loop has to come before the next assignment, which replaces the age at index 1 with a
    // damaged one.
    for (std::size_t i = 0; i < 4; ++i) kept.suiYueBangDays[i] = "9";
    kept.suiYueBangDays[1] = "\u202E9\n8";
    kept.mySuiYueLv = 100001;
    kept.mySuiYue = "\u202EA(";
    kept.chongWuBangNames[0] = thirty;
    kept.chongWuBangNames[1] = "\u2068甲\u2069的\u2068\u0301" + thirty + "\u2069";
    kept.chongWuBangPinZhi[0] = "(普通)(\u202E7)";
    kept.chongWuBangPinZhi[1] = "(普通)(7)";
    kept.myPinZhi = "我的\u2068" + thirty + "\u2069(普通)(7)";
    ask("PaiHangBang.open");
    EXPECT_EQ(line("suiYue", 1), "排名1:" + apart("长长长长…") + "(9岁月)");
    // Dropping the override and the line break turns the age into 98, and it is now set apart like
    // a name, whereas the untouched 9 in the other lines stays bare.
    EXPECT_EQ(line("suiYue", 2), "排名2:" + apart("\u25CC\u0301x") + "(" + apart("98") + "岁月)");
    EXPECT_EQ(line("suiYue", 3), "排名3:" + title + apart("\u25CC\u0301y") + "(9岁月)");
    EXPECT_EQ(line("suiYue", 4), "排名4:" + title + apart("长长长长…") + "(9岁月)");
    EXPECT_EQ(game.richText("PaiHangBang.mySuiYuePaiHangText"), "我的排名:50+(" + apart("A(") + "岁月)");
    ask("PaiHangBang.qieHuanBangDan", 1);
    EXPECT_EQ(line("chongWu", 1), apart("长长长长…") + "(普通)(" + apart("7") + ")");
    // The circle and the accent use up two of the four characters allowed before the ellipsis,
    // which leaves room for two more.
    EXPECT_EQ(line("chongWu", 2), apart("甲") + "的" + apart("\u25CC\u0301长长…") + "(普通)(7)");
    EXPECT_EQ(game.richText("PaiHangBang.myChongWuPaiHangText"), "我的" + apart("长长长长…") + "(普通)(7)");
}

TEST_F(BoardsTest, TheWelfareIsPaidOnceADayToASaveAndToADevice) {
    game.clock.set(DateTime(2026, 3, 2, 23, 59));
    game.call("PaiHangBang.getReward");
    EXPECT_FALSE(game.enabled("PaiHangBang.suiYueRewardBt"));
    // Clearing the date in the save leaves the one in the device's preferences, and that alone
    // must still refuse the claim.
    player().paiHangBang.reward1RefreshTime = {};
    game.call("PaiHangBang.getReward");
    EXPECT_EQ(game.text("PaiHangBang.suiYueRewardText"), "今日已领取福利");

    // One minute later is a new calendar day, so the claim is open again. This time the device's
    // date is cleared and the save's has to refuse. Two payments out of four claims make the 20
    // books.
    game.clock.set(DateTime(2026, 3, 3));
    game.call("PaiHangBang.getReward");
    game.engine().prefs.setDate("suiYuePaiHangRewardDate", {});
    game.call("PaiHangBang.getReward");
    EXPECT_EQ(held(Stock::qualityBooks), 20);
}

TEST_F(BoardsTest, ThePetRewardPaysByPlaceOnceHoweverOftenItIsTapped) {
    struct Case {
        Long rivals, books, feed;
        std::string place;
    };
    // The rivals add up from case to case, and each of them has a better pet than the player, so n
    // rivals put the player at place n + 1. The cases sit on the edges of the tiers: 3 and 4, then
    // 10 and beyond.
    for (const Case& expected : {Case{0, 30, 3, "1"},
                                 {1, 25, 3, "2"},
                                 {2, 20, 3, "3"},
                                 {3, 15, 2, "4"},
                                 {9, 15, 2, "10"},
                                 {10, 10, 1, "10+"}}) {
        if (expected.rivals > 0) addRivals(expected.rivals);
        service.sql("UPDATE UPData SET Day = 106386623");
        held(Stock::qualityBooks) = held(Stock::advancedFeed) = 0;
        game.clock.set(game.clock.now().plusDays(1));
        // The second tap arrives while the first one's request is still unanswered, and a third
        // follows after the payment; the stock must show a single reward.
        game.call("PaiHangBang.getReward1");
        ask("PaiHangBang.getReward1");
        EXPECT_EQ(game.text("PaiHangBang.chongWuRewardText"),
                  formatted("top{0}获得{1}品质刷新书,{2}高级宠物饲料", expected.place, expected.books,
                            expected.feed));
        ask("PaiHangBang.getReward1");
        EXPECT_EQ(held(Stock::qualityBooks), expected.books);
        EXPECT_EQ(held(Stock::advancedFeed), expected.feed);
    }
}

} // namespace
} // namespace morvane
