// The records of what the player owns: currencies, materials, items and pets.
#pragma once

#include "platform/masked.h"

#include <array>
#include <vector>

namespace morvane::Data {

/// The currencies.
struct Money {
    MaskedLong xingShi;           ///< Star stones.
    MaskedLong xingJing;          ///< Star crystals.
    MaskedLong zhenHunShiSuiPian; ///< Soul-stone fragments.
    MaskedLong zhenHunShi;        ///< Soul stones.
    MaskedLong daoShi;            ///< Dao stones.
    MaskedLong xingShenSuiPian;   ///< Star-god fragments.
    MaskedLong wuJinSuiPian;      ///< Endless fragments.
    MaskedLong guangGaoKa;        ///< Ad cards, cleared at the first start of each day.
    MaskedLong guangGaoKaGouMai;  ///< A second pool of ad cards, spent last and never cleared.

    bool operator==(const Money&) const = default;
};

/// The crafting materials.
struct CaiLiaoData {
    MaskedLong xingYunHua;            ///< Starfall flower, a herb.
    MaskedLong shuiYouTeng;           ///< Water vine, a herb.
    MaskedLong liuLiCao;              ///< Glaze grass, a herb.
    MaskedLong tieKuangYuanshi;       ///< Iron ore.
    MaskedLong duanZaoShuiJing;       ///< Forging crystal.
    MaskedLong yunTieYuanShi;         ///< Meteoric iron ore.
    MaskedLong qiangZheZhiZheng;      ///< Strong-one token.
    MaskedLong moWuZhiXue;            ///< Monster blood.
    MaskedLong jingJiGuoShi;          ///< Thorn fruit.
    MaskedLong shengQuanZhiShui;      ///< Holy spring water.
    MaskedLong zhuangBeiChongZhuChui; ///< Recast hammer.

    bool operator==(const CaiLiaoData&) const = default;
};

/// One item or stack.
struct WuPinData {
    MaskedString wuPinType;           ///< Type: equipment, pill, book, potion, pass or egg.
    MaskedString wuPinType1;          ///< Subtype: the class of equipment, otherwise mostly the name.
    MaskedString wuPinName;           ///< Items are told apart by their names.
    MaskedString wuPinMiaoShu;        ///< Description.
    MaskedString wuPinPinZhi;         ///< Quality.
    MaskedLong wuPinShuLiang;         ///< Count in the stack.
    MaskedLong wuPinDengJie;          ///< Tier.
    std::vector<MaskedLong> wuPinAtt; ///< Attribute values; what a slot means depends on the item.
    MaskedLong wuPinQiangHuaLv;       ///< Enhancement level.
    MaskedLong chiXuShiChang;         ///< Duration; kept, but unused.

    bool operator==(const WuPinData&) const = default;
};

/// The pet bag and the pet supplies.
struct ChongWu {
    MaskedBool suoDing;               ///< The active pet is locked against rerolls.
    MaskedBool chuShiBB;              ///< The starting egg was given; kept, but unused.
    MaskedBool yongYouBB;             ///< There is an active pet.
    MaskedLong puTongSiLiao;          ///< Normal feed.
    MaskedLong gaoJiSiLiao;           ///< Advanced feed.
    MaskedLong moFaShuaXinShu;        ///< Magic reroll books.
    MaskedLong pinZhiShuaXinShu;      ///< Quality reroll books.
    MaskedLong chengZhangXinShu;      ///< Growth reroll books.
    std::vector<WuPinData> beiBaoLan; ///< The bag of unhatched eggs.

    bool operator==(const ChongWu&) const = default;
};

/// One pet.
struct ChongWuData {
    MaskedString name; ///< Its kind.
    MaskedLong Lv;
    MaskedLong jieDuan;            ///< Stage, which picks the portrait.
    MaskedFloat shuXingZengFu;     ///< Attribute gain for each quality point.
    MaskedLong Exp;                ///< Experience toward the next level.
    MaskedLong allExp;             ///< All the experience it was ever fed.
    MaskedLong pinZhi;             ///< Quality, 0 to 11.
    MaskedFloat chengZhang;        ///< Growth.
    MaskedFloat chengZhangMin;     ///< Lower bound of a growth roll.
    MaskedFloat chengZhangMax;     ///< Upper bound of a growth roll.
    MaskedFloat chengZhangZengFu;  ///< Growth gain for each quality point.
    std::array<MaskedInt, 3> moFa; ///< Its magics, each an id from 1 to 7.
    MaskedInt zhuanShuMoFa;        ///< Exclusive magic: 0 none, 1 soul blast, 2 siphon barrier.

    bool operator==(const ChongWuData&) const = default;
};

} // namespace morvane::Data
