/*
 * Fills the live player record with a fixed late-game character. becomeVeteran() overwrites only
 * the fields named here, so the rest of the record stays as it was, and bestPiece() builds the
 * equipment from the game's own tables.
 */
#include "support/veteran.h"

#include "rules/items/equipment.h"
#include "rules/items/wu_pin_ku.h"
#include "state/player_manager.h"

namespace morvane {
namespace {

void raiseBase(Data::PlayerData& base) {
    base.jingJie = 237;
    base.getExp = 1190;
    // A float could not hold this: it would turn into 20,000,004, and the 90,000,007 below into
    // 90,000,008, so a calculation that passes through one gives a different result.
    base.Attack = 20'000'003;
    base.Def = 700'001;
    base.maxHP = 90'000'007;
    base.baoJiJiShu = 50'001;
    base.suDuJiShu = 60'002;
    base.shanBiJiShu = 70'003;
    base.yuanShenDmg = 901;
    base.yuanShenDef = 802;
    base.eWaiBaoJiShangHai = 0.25f;
    base.shiJianXi = 33;
    base.kongJianXi = 28;
    base.guangMingXi = 17;
    base.heiAnXi = 9;
    base.leiXi = 44;
}

/// Every counter differs, and those that stand for no pill are filled too.
void eatPills(std::vector<Data::ChiDanData>& tiers) {
    // Tier 0 holds 1 to 8 and tier 7 holds 71 to 78, so no value occurs twice. The list must
    // already have eight tiers.
    for (std::size_t tier = 0; tier < 8; ++tier) {
        const auto n = static_cast<Long>(10 * tier);
        tiers[tier] = {n + 1, n + 2, n + 3, n + 4, n + 5, n + 6, n + 7, n + 8};
    }
}

void beReborn(Data::ZhuanShengData& rebirth) {
    rebirth.zhuanShengFinallyExp = 0.6f;
    rebirth.gongJiLiAdd = 11;
    rebirth.fangYuLiAdd = 23;
    rebirth.shengMingAdd = 37;
    rebirth.baoJiJiShuAdd = 41;
    rebirth.suDuJiShuAdd = 53;
    rebirth.shanBiJiShuAdd = 67;
}

} // namespace

Data::WuPinData bestPiece(std::string_view name, Long level) {
    Data::WuPinData item;
    item.wuPinName = name;
    // The item carries only a name so far, so the look-up has nothing else to go by; the name must
    // be a known one.
    const Equipment& piece = *findEquipment(item);
    // make() replaces the whole item, so the level and the rolls have to be set after it.
    item = WuPinKu::single->make(piece.kind, piece.quality);
    item.wuPinQiangHuaLv = level;
    for (std::size_t i = 0; i < piece.slots.size(); ++i) item.wuPinAtt[i] = piece.slots[i].high;
    return item;
}

void becomeVeteran() {
    Data::PlayerSaveData& save = player();
    raiseBase(save.playerData);
    eatPills(save.chiDanData);
    beReborn(save.zhuanSheng);
    // One piece is worn twice, at levels 19 and 1, so a sum that takes each name once comes out
    // different.
    save.zhuangBeiLan = {bestPiece("暗剑-雷影", 20),     bestPiece("碧水澜潮-海神", 17),
                         bestPiece("天霜月寒-孤影", 16), bestPiece("辉映流光-黎明", 13),
                         bestPiece("深渊之鳞-逆羽", 3),  bestPiece("怜悯之舞-神悦", 19),
                         bestPiece("怜悯之舞-神悦", 1),  bestPiece("苍穹碧落-蝉鸣", 21),
                         bestPiece("月影流觞之匕", 2),   bestPiece("退魔双匕", 18)};
    save.xinFa = {7, 5, 3};
    save.beiDongShuFaLv[0] = {5, 4, 3, 2, 1};
    save.beiDongShuFaLv[1] = {1, 0, 2, 5, 3};
    save.viper.vipXiuLianSuDu = 0.35f;
    save.viper.vipShuXingJiaCheng = 0.15f;
    save.moTa.ciFuBuff = 12;
    save.wenDaoData.ZhiJie = "传说之境术士";
}

} // namespace morvane
