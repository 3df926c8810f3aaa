/*
 * Holds the table of gifts and hands them out. findGift() looks an activity id up in the settings
 * and returns the gift at the same index, and Gift::grant() then gives its reward, assigns its
 * overrides and sets the VIP marker. The table is constant, and what a gift changes is the live
 * player. The short constexpr functions build the entries that share a shape, and the remaining
 * entries are written out by member name.
 */
#include "online/gifts/gifts.h"

#include "platform/settings.h"
#include "state/player_manager.h"

#include <algorithm>

namespace morvane {
namespace {

using enum Stock;
using enum Consumable;
using enum EquipmentClass;

/// Gift sets end with true defence and then true damage, the other way round from the shop's.
constexpr std::array giftPills{PillKind::attack,      PillKind::defence,   PillKind::health,
                               PillKind::critical,    PillKind::dodge,     PillKind::speed,
                               PillKind::trueDefence, PillKind::trueDamage};
/// Follows the other arguments of a gift that also marks its player as a VIP.
constexpr bool vip = true;

// The text is given twice because it serves as the message and as the log line too; the other
// builders leave the log line at its default.
constexpr Gift book(int row, Consumable kind, std::string_view text, bool marksVip = false) {
    return {row, {.items = Stacks{kind}}, {}, marksVip, text, text};
}

constexpr Gift pills(int row, std::span<const PillKind> kinds, int tier, std::string_view text,
                     bool marksVip = false) {
    return {row, {.items = PillSet{kinds, tier, 10}}, {}, marksVip, text};
}

// Takes no VIP argument, so these gifts leave the mark at its default. The pink pieces can set it,
// but carry no message.
constexpr Gift purple(int row, EquipmentClass kind, std::string_view text) {
    return {.row = row, .reward = {.items = Piece{kind, Quality::advanced}}, .text = text};
}

constexpr Gift pink(int row, EquipmentClass kind, bool marksVip = false) {
    return {row, {.items = Piece{kind, Quality::rare}}, {}, marksVip};
}

// For gifts that go through the reward, on top of what the player holds. A gift that must fix a
// balance to a number uses sets() with a balance instead.
constexpr Gift adds(int row, Amount amount, bool marksVip = false) {
    return {row, {{amount}}, {}, marksVip};
}

// The reward stays empty, so such a gift works through apply() alone, apart from the VIP mark.
constexpr Gift sets(int row, Overrides values, bool marksVip = false) {
    return {row, {}, values, marksVip};
}

// Which rows mark a VIP follows no rule, and the highest VIP levels do not spare the ads.
// clang-format off
constexpr std::array<Gift, settings::activityIds.size()> gifts{{
    {.row = 1, .sets = {.noAds = true}, .text = "领取成功", .logLine = "喜提"},
    book(2, basicBook, "喜提初级心法书x1"),
    book(3, advancedBook, "喜提高级心法书x1", vip),
    book(4, masterBook, "喜提大师级心法书x1", vip),
    pills(5, giftPills, 5, "喜提五阶药丸礼包\n一套五阶丹"),
    pills(6, giftPills, 4, "喜提四阶药丸礼包\n一套四阶丹"),
    pills(7, giftPills, 3, "喜提三阶药丸礼包\n一套三阶丹"),
    pills(8, basicPills, 2, "喜提二阶药丸礼包\n一套二阶丹"),
    pills(9, basicPills, 1, "喜提一阶药丸礼包\n", vip),
    {.row = 10, .reward = {.items = Stacks{sweepPotion, 2}}, .marksVip = true, .text = "喜提振奋药水礼包\n"},
    purple(11, bow, "喜提紫弓礼包\n"),
    purple(12, armour, "喜提紫甲礼包\n"),
    purple(13, staff, "喜提紫杖礼包\n"),
    pink(14, sword),
    pink(15, spear),
    pink(16, bow, vip),
    pink(17, staff, vip),
    pink(18, armour, vip),
    sets(19, {.realmLevel = 21}),
    sets(20, {.balance = Amount{starStones, 9'999'999'999}}, vip),
    sets(21, {.vip = VipLevel{50'000, 1, 0.05f, 0.05f, 0.05f, 0.05f}}, vip),
    sets(22, {.vip = VipLevel{100'000, 2, 0.1f, 0.1f, 0.1f, 0.1f}}, vip),
    sets(23, {.vip = VipLevel{200'000, 3, 0.2f, 0.2f, 0.2f, 0.15f}, .noAds = true}, vip),
    sets(24, {.vip = VipLevel{500'000, 5, 0.4f, 0.5f, 0.3f, 0.3f}, .noAds = true}, vip),
    sets(25, {.vip = VipLevel{1'200'000, 7, 1, 0.8f, 0.5f, 0.5f}, .noAds = true}, vip),
    sets(26, {.vip = VipLevel{14'000'000, 40, 6.5f, 8.5f, 8.5f, 2.1f}}, vip),
    sets(27, {.vip = VipLevel{16'000'000, 100, 9, 11, 12, 3.5f}}, vip),
    sets(28, {.vip = VipLevel{18'000'000, 150, 10.5f, 13, 14, 4.5f}}, vip),
    sets(29, {.vip = VipLevel{20'000'000, 220, 15, 17, 18, 6.5f}, .balance = Amount{daoStones, 9'999'999'999'999}}, vip),
    adds(30, {advancedFeed, 3500}, vip),
    sets(31, {.vip = VipLevel{2'600'000, 10, 1.5f, 2, 2, 0.7f}, .noAds = true}, vip),
    sets(32, {.vip = VipLevel{6'000'000, 15, 2.8f, 4, 4, 1}, .noAds = true}, vip),
    sets(33, {.vip = VipLevel{12'000'000, 25, 4.5f, 6, 6, 1.5f}}, vip),
    adds(34, {daoStones, 10'000'000'000}, vip),
    adds(35, {qualityBooks, 500}, vip),
    adds(36, {qualityBooks, 5000}, vip),
    adds(37, {starStones, 200'000}),
    {.row = 38, .reward = {{{starStones, 500'000}}, Stacks{advancedBook}}},
    adds(39, {championTokens, 100}),
    adds(40, {starGodFragments, 500}),
    sets(41, {.petQuality = 6}, vip),
    sets(42, {.petQuality = 7}, vip),
    sets(43, {.petQuality = 8}, vip),
    sets(44, {.petQuality = 9}, vip),
    sets(45, {.petQuality = 10}, vip),
    sets(46, {.petQuality = 11}, vip),
    sets(47, {.sweepAll = true}),
    {.row = 48, .reward = {.items = Stacks{.kind = petEgg, .stacks = 10}}},
    {.row = 49, .reward = {{{daoStones, 2000}, {starGodFragments, 200}}, Stacks{.kind = advancedBook, .stacks = 2}},
     .text = "领取成功\n高级心法书x2,道石x2000,星神碎片x200"},
    adds(50, {magicBooks, 100}, vip),
}};
// clang-format on

static_assert(std::ranges::all_of(gifts,
                                  [](const Gift& gift) { return gift.row == &gift - gifts.data() + 1; }));
// grant() copies the marker into vipType, so with "1" a marked player could not be told from an
// unmarked one.
static_assert(settings::vipMarker != "1", "1 stands for a player who is no VIP");

// Builds a whole new record, which replaces the old one in apply(). Levels therefore do not add
// up: a player who redeems gift 25 and then gift 21 is left with the bonuses of 21.
Data::Viper bonusesOf(const VipLevel& level) {
    return {.vipXingShi = level.dailyStarStones,
            .vipSaoDangCnt = level.sweeps,
            .vipCaiLiaoShouYi = level.materials,
            .vipXiuLianSuDu = level.cultivation,
            .vipShenYouSuDu = level.expedition,
            .vipShuXingJiaCheng = level.attributes};
}

// Only the values that a gift names are touched, and those are assigned, not added: gift 20 leaves
// exactly 9,999,999,999 star stones whatever was there before. The two flags are only ever
// switched on, so a player who has no ads from gift 25 keeps that after gift 26, which does not
// name it.
void apply(const Overrides& values) {
    if (values.vip) player().viper = bonusesOf(*values.vip);
    if (values.balance) held(values.balance->stock) = values.balance->count;
    if (values.realmLevel) player().playerData.jingJie = *values.realmLevel;
    if (values.petQuality) player().chongWuData.pinZhi = *values.petQuality;
    if (values.noAds) player().isNoAds = true;
    if (values.sweepAll) player().yiJianSaoDang = true;
}

} // namespace

// The overrides come after the reward, so an assigned balance would win over an amount of the same
// stock. No entry in the table has both at present. A gift without the mark leaves vipType alone,
// so an earlier mark stays.
void Gift::grant() const {
    reward.grant();
    apply(sets);
    if (marksVip) player().vipType = settings::vipMarker;
}

// The table has as many entries as there are ids, so one index fits both. The assertion above ties
// each row number to its position, but not to its id: moving an id in the settings moves it to
// another gift. Null means that no gift has this id. The result points into the constant table, so
// it stays valid and the caller does not own it.
const Gift* findGift(std::string_view activityId) {
    for (std::size_t i = 0; i < gifts.size(); ++i)
        if (settings::activityIds[i] == activityId) return &gifts[i];
    return nullptr;
}

} // namespace morvane
