// The records of the character: its stats, and everything that has raised them for good.
#pragma once

#include "platform/masked.h"

#include <array>

namespace morvane::Data {

/// The character's base stats. The same record carries the attribute totals.
struct PlayerData {
    MaskedLong jingJie; ///< Realm level, from 1.
    MaskedLong Exp;     ///< Experience toward the next breakthrough.
    MaskedLong getExp;  ///< Experience for each cultivation tick.
    MaskedLong Attack;
    MaskedLong Def;
    MaskedLong maxHP;
    MaskedLong HP;
    MaskedLong baoJiJiShu;          ///< Critical base.
    MaskedLong shanBiJiShu;         ///< Dodge base.
    MaskedLong suDuJiShu;           ///< Speed base.
    MaskedLong yuanShenDmg;         ///< Soul (true) damage.
    MaskedLong yuanShenDef;         ///< Soul (true) defence.
    MaskedFloat eWaiBaoJiShangHai;  ///< Extra critical damage, added to the factor 2.
    MaskedLong mingWang;            ///< Fame.
    MaskedLong xingYunZhi;          ///< Luck.
    MaskedFloat mingWangAttackAdd;  ///< The attack factor that fame earns.
    MaskedFloat xingYunZhiBaoLvAdd; ///< The drop-rate factor that luck earns.
    MaskedLong shiJianXi;           ///< Level of the time path.
    MaskedLong kongJianXi;          ///< Level of the space path.
    MaskedLong guangMingXi;         ///< Level of the light path.
    MaskedLong heiAnXi;             ///< Level of the dark path.
    MaskedLong leiXi;               ///< Level of the thunder path.

    bool operator==(const PlayerData&) const = default;
};

/// The pills eaten of one tier.
struct ChiDanData {
    MaskedLong zhanHunDan; ///< Attack.
    MaskedLong huTiDan;    ///< Defence.
    MaskedLong guiSuDan;   ///< Health.
    MaskedLong moXueDan;   ///< Critical.
    MaskedLong miZongDan;  ///< Dodge.
    MaskedLong poKongDan;  ///< Speed.
    MaskedLong moXinDan;   ///< Soul damage.
    MaskedLong zhenHunDan; ///< Soul defence.

    bool operator==(const ChiDanData&) const = default;
};

/// The rank that the element paths have earned.
struct WenDaoData {
    MaskedString ZhiJie;       ///< The rank's title.
    MaskedFloat shuFaJiaCheng; ///< Its spell bonus rate.

    bool operator==(const WenDaoData&) const = default;
};

/// The levels of the mind methods.
struct XinFaData {
    MaskedLong chuJiXinFaLv;   ///< Basic.
    MaskedLong gaoJiXinFaLv;   ///< Advanced.
    MaskedLong daShiJiXinFaLv; ///< Master.

    bool operator==(const XinFaData&) const = default;
};

/// One spell level, 0 to 5, for each element.
struct BeiDongShuFaLvData {
    MaskedLong shiJianXi;   ///< Time.
    MaskedLong kongJianXi;  ///< Space.
    MaskedLong guangMingXi; ///< Light.
    MaskedLong heiAnXi;     ///< Dark.
    MaskedLong leiXi;       ///< Thunder.

    bool operator==(const BeiDongShuFaLvData&) const = default;
};

/// What the rebirths have earned, and the meditations of this life.
struct ZhuanShengData {
    MaskedLong zhuanShengCnt;             ///< Rebirths done.
    MaskedFloat zhuanShengFinallyExp;     ///< Extra cultivation rate.
    MaskedLong zhuanShengChiDanExt;       ///< Scales the extra pill allowance.
    MaskedLong zhuanShengTianFuExt;       ///< Raises the cap of the element paths.
    MaskedLong zhuanShengJingJieYaZhiExt; ///< Weakens realm suppression.
    MaskedLong zhuanShengTeShuFuBenExt;   ///< Extra daily entries of the special dungeons.
    MaskedLong minXiangCnt;               ///< Meditations done.
    MaskedLong minXiangLimitCnt;          ///< Meditations allowed.
    MaskedLong gongJiLiAdd;               ///< Attack bonus in percent.
    MaskedLong fangYuLiAdd;               ///< Defence bonus in percent.
    MaskedLong shengMingAdd;              ///< Health bonus in percent.
    MaskedLong baoJiJiShuAdd;             ///< Critical-base bonus in percent.
    MaskedLong suDuJiShuAdd;              ///< Speed-base bonus in percent.
    MaskedLong shanBiJiShuAdd;            ///< Dodge-base bonus in percent.

    bool operator==(const ZhuanShengData&) const = default;
};

/// Achievements, by slot.
struct ChengJiu {
    std::array<MaskedBool, 100> list; ///< Reached.
    std::array<MaskedLong, 100> cnt;  ///< The tier, which only rises.

    bool operator==(const ChengJiu&) const = default;
};

} // namespace morvane::Data
