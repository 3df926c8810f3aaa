/*
 * Ties each stock to its name, icon folder and counter in the live record through one table,
 * indexed by the enum's value. Reading, paying and granting all go through `held`, which gives the
 * counter itself and not a copy. Price lists are checked in full before `tryPay` takes anything,
 * whereas `pay` and `grant` go straight through their lists.
 */
#include "rules/stocks.h"

#include "platform/text.h"
#include "state/player_manager.h"

#include <array>

namespace morvane {
namespace {

using enum Stock;

struct StockInfo {
    Stock stock;
    std::string_view name, spriteFolder;
    // A function and not a pointer to the counter, so that each call asks `player()` afresh and
    // the table can be built at compile time.
    MaskedLong& (*count)();
};

// The field is a template argument because a lambda that captured it could not become a plain
// function pointer. `material` and `petItem` work the same way.
template <MaskedLong Data::Money::*field>
constexpr StockInfo money(Stock stock, std::string_view name) {
    return {stock, name, "货币", []() -> MaskedLong& { return player().money.*field; }};
}

template <MaskedLong Data::CaiLiaoData::*field>
constexpr StockInfo material(Stock stock, std::string_view name) {
    return {stock, name, "材料", []() -> MaskedLong& { return player().caiLiao.*field; }};
}

template <MaskedLong Data::ChongWu::*field>
constexpr StockInfo petItem(Stock stock, std::string_view name) {
    return {stock, name, "宠物/宠物道具", []() -> MaskedLong& { return player().chongWu.*field; }};
}

// Keep the order of `Stock`, and add a new stock at the same place in both. The name is also the
// icon's file name in `spriteOf`, so changing one changes the resource path too.
constexpr std::array stockTable{
    money<&Data::Money::xingShi>(starStones, "星石"),
    money<&Data::Money::xingJing>(starCrystals, "星晶"),
    money<&Data::Money::zhenHunShiSuiPian>(soulFragments, "镇魂石碎片"),
    money<&Data::Money::zhenHunShi>(soulStones, "镇魂石"),
    money<&Data::Money::daoShi>(daoStones, "道石"),
    money<&Data::Money::xingShenSuiPian>(starGodFragments, "星神碎片"),
    money<&Data::Money::wuJinSuiPian>(endlessFragments, "无尽碎片"),
    money<&Data::Money::guangGaoKa>(adCards, "广告卡"),
    money<&Data::Money::guangGaoKaGouMai>(keptAdCards, "广告卡"),
    material<&Data::CaiLiaoData::xingYunHua>(starFlower, "星陨花"),
    material<&Data::CaiLiaoData::shuiYouTeng>(waterVine, "水幽藤"),
    material<&Data::CaiLiaoData::liuLiCao>(glassGrass, "琉璃草"),
    material<&Data::CaiLiaoData::tieKuangYuanshi>(ironOre, "铁矿原石"),
    material<&Data::CaiLiaoData::duanZaoShuiJing>(forgeCrystal, "锻造水晶"),
    material<&Data::CaiLiaoData::yunTieYuanShi>(meteorOre, "陨铁原石"),
    material<&Data::CaiLiaoData::qiangZheZhiZheng>(championTokens, "强者之征"),
    material<&Data::CaiLiaoData::moWuZhiXue>(monsterBlood, "魔物之血"),
    material<&Data::CaiLiaoData::jingJiGuoShi>(thornFruit, "荆棘果实"),
    material<&Data::CaiLiaoData::shengQuanZhiShui>(holyWater, "圣泉之水"),
    material<&Data::CaiLiaoData::zhuangBeiChongZhuChui>(recastHammers, "装备重铸锤"),
    petItem<&Data::ChongWu::puTongSiLiao>(normalFeed, "普通宠物饲料"),
    petItem<&Data::ChongWu::gaoJiSiLiao>(advancedFeed, "高级宠物饲料"),
    petItem<&Data::ChongWu::moFaShuaXinShu>(magicBooks, "魔法刷新书"),
    petItem<&Data::ChongWu::pinZhiShuaXinShu>(qualityBooks, "品质刷新书"),
    petItem<&Data::ChongWu::chengZhangXinShu>(growthBooks, "成长刷新书"),
};

constexpr bool everyStockIsInItsPlace() {
    for (std::size_t i = 0; i < stockTable.size(); ++i)
        if (static_cast<std::size_t>(stockTable[i].stock) != i) return false;
    return true;
}
// Two swapped entries stop the build here; otherwise each would silently count as the other.
static_assert(everyStockIsInItsPlace());

const StockInfo& infoOf(Stock stock) {
    return stockTable.at(static_cast<std::size_t>(stock));
}

} // namespace

std::string_view nameOf(Stock stock) {
    return infoOf(stock).name;
}

// The first match wins. Both kinds of ad card are called "广告卡", so that name gives `adCards` and
// never `keptAdCards`.
std::optional<Stock> stockNamed(std::string_view name) {
    for (const StockInfo& info : stockTable)
        if (info.name == name) return info.stock;
    return std::nullopt;
}

std::string spriteOf(Stock stock) {
    return formatted("{0}/{1}", infoOf(stock).spriteFolder, nameOf(stock));
}

// The reference belongs to the record that `player()` gives now; fetch it again rather than keep
// it.
MaskedLong& held(Stock stock) {
    return infoOf(stock).count();
}

Long adCardsHeld() {
    return held(adCards) + held(keptAdCards);
}

std::string holdingText(Stock stock) {
    return formatted("{0} {1}", nameOf(stock), held(stock));
}

std::string shortAmount(Long amount) {
    // The rest is dropped, not rounded: 19,999 shows as "1万", while 9,999 shows in full.
    return amount >= 10'000 ? formatted("{0}万", amount / 10'000) : formatted("{0}", amount);
}

std::string Amount::text() const {
    return formatted("{0}x{1}", nameOf(stock), count);
}

// Each amount is compared with the full holding, without regard to the others. This is why a price
// may name a stock only once: two amounts of 3 would both pass with 5 held.
std::optional<Stock> firstLacking(std::span<const Amount> price) {
    for (const Amount& amount : price)
        if (!amount.affordable()) return amount.stock;
    return std::nullopt;
}

bool affordable(std::span<const Amount> price) {
    return !firstLacking(price);
}

void pay(std::span<const Amount> price) {
    for (const Amount& amount : price) amount.pay();
}

bool tryPay(std::span<const Amount> price) {
    // The whole price is checked before the first payment, so a shortage in the last amount leaves
    // the earlier stocks untouched.
    if (!affordable(price)) return false;
    pay(price);
    return true;
}

void grant(std::span<const Amount> reward) {
    for (const Amount& amount : reward) amount.grant();
}

} // namespace morvane
