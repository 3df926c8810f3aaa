/*
 * Checks that a save comes back from its bytes unchanged and that whatever is not a sound save is
 * refused with DamagedSave or NewerSave. A save is a first line with format number and checksum,
 * followed by JSON. Tests of the checksum alter finished bytes, while tests of the reader alter
 * the JSON and seal it anew, so that the checksum fits and the content itself is judged. The last
 * test stands apart and covers the disguise of a single date.
 */
#include "state/encode_and_decode.h"
#include "state/player_manager.h"
#include "state/player_save_progress.h"
#include "state/save/field_lists.h"
#include "state/save/json_reader.h"
#include "state/save/json_writer.h"
#include "state/save/save_codec.h"
#include "support/full_save.h"
#include "support/test_game.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace morvane {
namespace {

using Json = nlohmann::json;

/// Gives every field of a tree a value that no other field has, and every list two entries.
struct Filler {
    void fill(MaskedBool& flag) { flag = true; }
    void fill(MaskedInt& number) { number = std::numeric_limits<int>::min() + ++count; }
    // Numbers this close to the maximum have no exact double, so a trip through floating point
    // would change them.
    void fill(MaskedLong& number) { number = std::numeric_limits<Long>::max() - ++count; }
    void fill(MaskedFloat& number) { number = f32(++count) / 7e5f; }
    // Holds what needs care in JSON: a quote, a backslash, a line break, a control character and
    // characters of several bytes.
    void fill(std::string& text) { text = "名\"\\\n\x01😀" + std::to_string(++count); }
    void fill(MaskedString& text) { text = "<b>{1}" + std::to_string(++count); }
    // Each step adds a millisecond beside its 1000 seconds, so the third value ends in .003 and a
    // lost fraction would show.
    void fill(DateTime& time) { time = DateTime(2026, 1, 31).plusSeconds(++count * 1000.001); }
    // A std::string is a range as well, but its own overload above wins, since a plain function is
    // preferred to a template that matches equally well.
    void fill(std::ranges::range auto& list) {
        // A list of fixed length has no resize and keeps its length.
        if constexpr (requires { list.resize(2); }) list.resize(2);
        for (auto& element : list) fill(element);
    }
    void fill(Data::SavedRecord auto& record) {
        forEachField(record, [this](std::string_view, auto& field) { this->fill(field); });
    }

    int count = 0;
};

struct SaveCodec : testing::Test {
    // Needs a running game, since slotsNeeded is taken from its PlayerSaveProgress.
    static Data::PlayerSaveData decode(std::string_view bytes) {
        return decodeSave(bytes, PlayerSaveProgress::single->slotsNeeded);
    }

    /// The live record's save, with some values of its player replaced.
    static std::string saveWith(const Json& changes) {
        Json root = Json::parse(writeJson(player()));
        // The keys are JSON pointers into the first record: /chengJiu/list/2 is the third entry of
        // that list. A member that does not exist yet is created, which is how an unknown field
        // gets in.
        for (const auto& change : changes.items())
            root["playerSaveDataList"][0][Json::json_pointer(change.key())] = change.value();
        return sealSave(root.dump());
    }

    static Json copies(std::size_t count, const Json& element) { return Json::array_t(count, element); }

    TestGame game;
};

TEST_F(SaveCodec, EveryFieldSurvivesARoundTrip) {
    Data::PlayerSaveData save;
    Filler().fill(save);
    EXPECT_TRUE(readJson(writeJson(save)).playerSaveDataList.at(0) == save);

    save = fullSave();
    // An empty text and an absent one are different values, and the format must keep them apart.
    save.wenDaoData.ZhiJie = "";
    const Data::PlayerSaveData read = decode(encodeSave(save));
    EXPECT_TRUE(read == save);
    EXPECT_TRUE(read.chengHao.absent());
    EXPECT_FALSE(read.wenDaoData.ZhiJie.absent());
}

TEST_F(SaveCodec, TheFormatIsTheDocumentedOne) {
    // The digits 1 to 9 are the customary check input of CRC-32 and cbf43926 is its result, so the
    // checksum covers the JSON alone, without the first line. Literals catch a change made alike
    // in writer and reader, which a round trip would miss.
    EXPECT_EQ(sealSave("123456789"), "morvane-save 1 cbf43926\n123456789");
    const Json saved = Json::parse(writeJson(player()))["playerSaveDataList"][0];
    EXPECT_EQ(saved["playerData"]["maxHP"], 2000);
    EXPECT_EQ(saved["createTimeFix"], "2026-03-02T12:00:00.000");
    EXPECT_EQ(saved["zhuangBeiLan"][0]["wuPinName"], "陨铁剑");
}

TEST_F(SaveCodec, NoFloatAndNoTextCostsTheSave) {
    using Limits = std::numeric_limits<float>;
    const auto roundTrip = [] { return decode(encodeSave(player())); };
    for (const float rate :
         {Limits::max(), -Limits::max(), Limits::denorm_min(), 7.038531e-26f, 16777216.0f}) {
        player().viper.vipSaoDangCnt = rate;
        EXPECT_EQ(roundTrip().viper.vipSaoDangCnt, rate);
    }
    player().viper.vipSaoDangCnt = -0.0f;
    // Negative zero equals zero, so only the sign bit can tell that it survived.
    EXPECT_TRUE(std::signbit(roundTrip().viper.vipSaoDangCnt.get()));

    // In turn: a byte that UTF-8 never uses, a stray continuation, an overlong form, a surrogate,
    // a code point past U+10FFFF and a character cut short. The text before the break must stay,
    // with a replacement character after it.
    for (const char* broken : {"\xFF", "\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE4\xB8"}) {
        player().name = std::string("甲") + broken;
        EXPECT_THAT(roundTrip().name.get(), testing::StartsWith("甲\uFFFD"));
    }
}

// Null or missing parts take the values of a fresh record, and unknown fields are ignored. A
// zhengFu of 100 entries is lengthened and keeps them, one of 160 is not cut, yet the next test
// has 149 refused.
TEST_F(SaveCodec, RepairsTheSavesOfOlderVersions) {
    const Data::PlayerSaveData repaired = decode(saveWith({{"/zhuangBeiLan2", nullptr},
                                                           {"/chengJiu/cnt", Json::array()},
                                                           {"/chengJiu/list/2", true},
                                                           {"/shenYou/zhengFu", copies(100, true)},
                                                           {"/fieldOfAnotherVersion", 1}}));
    Data::PlayerSaveData expected = player();
    expected.chengJiu.list[2] = true;
    std::fill_n(expected.shenYou.zhengFu.begin(), 100, true);
    EXPECT_TRUE(repaired == expected);
    EXPECT_TRUE(decode(saveWith({{"/chengJiu", nullptr}})) == player());
    EXPECT_EQ(decode(saveWith({{"/shenYou/zhengFu", copies(160, true)}})).shenYou.zhengFu.size(), 160u);
}

// Each edge changes one field of an otherwise sound record, so a refusal can only come from that
// field.
TEST_F(SaveCodec, TakesTheLastValueInRangeAndRefusesTheNext) {
    struct Edge {
        const char* field;
        Json sound, damaged;
    };
    const Json blank = Json::object();
    // Most pairs are neighbours, such as 2147483647 and one more for saoDangCnt. Others differ in
    // kind: 1.5 is no whole level, 1e308 fits a double but not a float, and 2026 has no 29
    // February while 2024 has.
    const std::vector<Edge> edges{
        {"/chiDanData", copies(7, blank), copies(6, blank)},
        {"/beiDongShuFaLv", copies(2, blank), copies(1, blank)},
        {"/beiDongShuFaLv/1/leiXi", 5, 6},
        {"/beiDongShuFaLv/0/shiJianXi", 0, -1},
        {"/shenYou/zhengFu", copies(150, false), copies(149, false)},
        {"/shenYou/shenYouArea", 150, 151},
        {"/shenYou/shenYouing", false, true},
        {"/worldData/maxAreaRecord", 151, 152},
        {"/worldData/maxMapRecord", 5, 6},
        {"/worldData/gongLueRecord", copies(201, 101), copies(200, 0)},
        {"/moTa/ciFuBuff", 12, 13},
        {"/qianDaoCnt", 30, -1},
        {"/logoutUptime", 0, -1},
        {"/zhuangBeiLan3", copies(11, blank), 11},
        {"/zhuangBeiLan/0/wuPinAtt", copies(2, 1), copies(1, 1)},
        {"/beiBaoLan", copies(70, {{"wuPinName", "无名"}}), copies(1, {{"wuPinName", "别云枪"}})},
        {"/chongWu/beiBaoLan", copies(40, blank), 40},
        {"/chongWuLan", copies(10, blank), 10},
        {"/chongWuLan/0/pinZhi", 11, 12},
        {"/chongWuData/moFa/2", 7, 8},
        {"/chongWuData/zhuanShuMoFa", 2, 3},
        {"/chongWuData/Lv", 0, -1},
        {"/chongWuData/jieDuan", 0, 1},
        {"/chongWuLan/0/jieDuan", 0, -1},
        {"/saoDangCnt", 2147483647, 2147483648},
        {"/money/xingShi", 9223372036854775807, 9223372036854775808u},
        {"/playerData/jingJie", 1000, 1.5},
        // A rate that is not finite would pay nothing, or everything, wherever a rule truncates it.
        {"/viper/vipXiuLianSuDu", 3.4028235e38, "inf"},
        {"/playerData/eWaiBaoJiShangHai", -3.4028235e38, "-inf"},
        {"/zhuanSheng/zhuanShengFinallyExp", 0.5, "nan"},
        {"/chongWuLan/0/chengZhang", 1.5, 1e308},
        {"/logoutTime", "2024-02-29T00:00:00.000", "2026-02-29T00:00:00.000"},
    };
    for (const Edge& edge : edges) {
        EXPECT_NO_THROW(decode(saveWith({{edge.field, edge.sound}}))) << edge.field;
        EXPECT_THROW(decode(saveWith({{edge.field, edge.damaged}})), DamagedSave) << edge.field;
    }
}

TEST_F(SaveCodec, RefusesWhatIsNoWholeSave) {
    const std::string bytes = encodeSave(player());
    // Covers the empty input and cuts inside the first line as well as inside the JSON.
    for (std::size_t length = 0; length < bytes.size(); ++length)
        ASSERT_THROW(decode(bytes.substr(0, length)), DamagedSave) << length;
    // Sealed properly, these pass the checksum and must fail in the reader. The last nests 100,000
    // lists, which must end in a refusal and not in an exhausted stack.
    for (const std::string& json : {std::string("{}"), std::string(R"({"playerSaveDataList":[{}]})"),
                                    std::string(100'000, '[') + std::string(100'000, ']')})
        EXPECT_THROW(decode(sealSave(json)), DamagedSave);
    // A higher format number is reported as newer even with no checksum behind it, and even when
    // it is too large for 32 bits.
    EXPECT_THROW(decode("morvane-save 2 anything"), NewerSave);
    EXPECT_THROW(decode("morvane-save 99999999999 anything"), NewerSave);
    EXPECT_THROW(decode("morvane-save -1 anything"), DamagedSave);
}

// A flip in the format number may make a newer format of it, which is refused as well.
TEST_F(SaveCodec, RefusesEverySaveWithOneBitFlipped) {
    const std::string bytes = encodeSave(player());
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string flipped = bytes;
            flipped[at] = static_cast<char>(flipped[at] ^ (1 << bit));
            try {
                // Reaching the next line means that the flip was accepted. Either refusal will do:
                // bit 1 turns the format's 1 into a 3, which counts as newer.
                decode(flipped);
                ADD_FAILURE() << "Taken with bit " << bit << " of byte " << at << " flipped";
            } catch (const DamagedSave&) {
            } catch (const NewerSave&) {
            }
        }
    }
}

// The checksum catches every mutation. Sealed anew, a mutation reaches the reader, and what that takes must
// then start and play.
TEST_F(SaveCodec, MutatedSavesAreRefusedOrPlayable) {
    const std::string json = writeJson(player());
    // The first line of the unchanged JSON, whose checksum no longer fits once the JSON is
    // mutated.
    const std::string firstLine = sealSave(json).substr(0, sealSave(json).size() - json.size());
    // A copy, since the game that owns it is killed below.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::string path = PlayerSaveProgress::single->savePath1();
    constexpr std::string_view alphabet = "0123456789-e.,:\"[]{}\\\xFF";
    SeededRandom chance(5);
    int taken = 0;
    for (int round = 0; round < 600; ++round) {
        std::string mutated = json;
        const int at = chance.range(0, static_cast<int>(json.size()));
        const int removed = chance.range(0, 4);
        mutated.replace(at, removed, 1, alphabet[chance.range(0, static_cast<int>(alphabet.size()))]);
        // A character replaced by itself changes nothing, and the old checksum would rightly
        // accept it.
        if (mutated == json) continue;
        ASSERT_THROW(decode(firstLine + mutated), DamagedSave);

        // The game has to be gone before the file is planted, or it could save over it.
        game.kill();
        game.files.write(path, sealSave(mutated));
        game.launch();
        game.play(0.1);
        taken += game.shown("PlayerSaveProgress.noticeGo") ? 0 : 1;
    }
    // Both bounds keep the test meaningful: if nearly all mutations were refused, or nearly all
    // taken, one half of the claim would go untested.
    EXPECT_GT(taken, 50);
    EXPECT_LT(taken, 550);
}

TEST(EncodeAndDecode, DisguisesADateUnderAKey) {
    using namespace EncodeAndDecode;
    const DateTime time(2026, 1, 31, 20, 15, 9);
    EXPECT_EQ(EncryptDateTime(time.plusSeconds(0.4), "钥k"), "26KXXcSilEbao4VZ2aiUXtOinA==");
    EXPECT_EQ(DecryptDateTime(EncryptDateTime(time, "钥k"), "钥k"), time);
    // A wrong key or a text that is no disguised date gives nullopt, not some other date.
    EXPECT_EQ(DecryptDateTime(EncryptDateTime(time, "钥k"), "other"), std::nullopt);
    EXPECT_EQ(DecryptDateTime("?", ""), std::nullopt);
}

} // namespace
} // namespace morvane
