// The one list of each saved record's fields, which both writing and reading walk:
//
//     forEachField(record, [](std::string_view name, auto& field) { ... });
//
// A field that is added to a record and not to its list here does not compile.
#pragma once

#include "state/records.h"

#include <concepts>
#include <type_traits>

// Applies MORVANE_VISIT to each of up to 64 names.
#define MORVANE_VISIT(name, ...)                                                                             \
    visit(#name, record.name);                                                                               \
    __VA_OPT__(MORVANE_VISIT_REST MORVANE_PARENS(__VA_ARGS__))
#define MORVANE_VISIT_REST() MORVANE_VISIT
#define MORVANE_PARENS ()
#define MORVANE_SCAN_64(...) MORVANE_SCAN_16(MORVANE_SCAN_16(MORVANE_SCAN_16(MORVANE_SCAN_16(__VA_ARGS__))))
#define MORVANE_SCAN_16(...) MORVANE_SCAN_4(MORVANE_SCAN_4(MORVANE_SCAN_4(MORVANE_SCAN_4(__VA_ARGS__))))
#define MORVANE_SCAN_4(...) MORVANE_SCAN(MORVANE_SCAN(MORVANE_SCAN(MORVANE_SCAN(__VA_ARGS__))))
#define MORVANE_SCAN(...) __VA_ARGS__

// The structured binding is what checks that the list names every field, each once.
#define MORVANE_FIELDS(Name, ...)                                                                            \
    void forEachField(MaybeConst<Name> auto& record, auto visit) {                                           \
        [[maybe_unused]] auto& [__VA_ARGS__] = record;                                                       \
        MORVANE_SCAN_64(MORVANE_VISIT(__VA_ARGS__))                                                          \
    }

namespace morvane::Data {

template <class T, class Record>
concept MaybeConst = std::same_as<std::remove_const_t<T>, Record>;

MORVANE_FIELDS(PlayerData, jingJie, Exp, getExp, Attack, Def, maxHP, HP, baoJiJiShu, shanBiJiShu, suDuJiShu,
               yuanShenDmg, yuanShenDef, eWaiBaoJiShangHai, mingWang, xingYunZhi, mingWangAttackAdd,
               xingYunZhiBaoLvAdd, shiJianXi, kongJianXi, guangMingXi, heiAnXi, leiXi)
MORVANE_FIELDS(ChiDanData, zhanHunDan, huTiDan, guiSuDan, moXueDan, miZongDan, poKongDan, moXinDan,
               zhenHunDan)
MORVANE_FIELDS(WenDaoData, ZhiJie, shuFaJiaCheng)
MORVANE_FIELDS(XinFaData, chuJiXinFaLv, gaoJiXinFaLv, daShiJiXinFaLv)
MORVANE_FIELDS(BeiDongShuFaLvData, shiJianXi, kongJianXi, guangMingXi, heiAnXi, leiXi)
MORVANE_FIELDS(ZhuanShengData, zhuanShengCnt, zhuanShengFinallyExp, zhuanShengChiDanExt, zhuanShengTianFuExt,
               zhuanShengJingJieYaZhiExt, zhuanShengTeShuFuBenExt, minXiangCnt, minXiangLimitCnt, gongJiLiAdd,
               fangYuLiAdd, shengMingAdd, baoJiJiShuAdd, suDuJiShuAdd, shanBiJiShuAdd)
MORVANE_FIELDS(ChengJiu, list, cnt)
MORVANE_FIELDS(Money, xingShi, xingJing, zhenHunShiSuiPian, zhenHunShi, daoShi, xingShenSuiPian, wuJinSuiPian,
               guangGaoKa, guangGaoKaGouMai)
MORVANE_FIELDS(CaiLiaoData, xingYunHua, shuiYouTeng, liuLiCao, tieKuangYuanshi, duanZaoShuiJing,
               yunTieYuanShi, qiangZheZhiZheng, moWuZhiXue, jingJiGuoShi, shengQuanZhiShui,
               zhuangBeiChongZhuChui)
MORVANE_FIELDS(WuPinData, wuPinType, wuPinType1, wuPinName, wuPinMiaoShu, wuPinPinZhi, wuPinShuLiang,
               wuPinDengJie, wuPinAtt, wuPinQiangHuaLv, chiXuShiChang)
MORVANE_FIELDS(ChongWu, suoDing, chuShiBB, yongYouBB, puTongSiLiao, gaoJiSiLiao, moFaShuaXinShu,
               pinZhiShuaXinShu, chengZhangXinShu, beiBaoLan)
MORVANE_FIELDS(ChongWuData, name, Lv, jieDuan, shuXingZengFu, Exp, allExp, pinZhi, chengZhang, chengZhangMin,
               chengZhangMax, chengZhangZengFu, moFa, zhuanShuMoFa)
MORVANE_FIELDS(WorldData, mapRecord, areaRecord, maxMapRecord, maxAreaRecord, teShuFuBen1Cnt, teShuFuBen2Cnt,
               teShuFuBen3Cnt, teShuFuBen4Cnt, worldBoss1Cnt, worldBoss2Cnt, worldBoss1Reward,
               worldBoss2Reward, worldBossDeath2Reward, teShuRefreshTime, worldBossRefreshTime,
               worldBossRewardRefreshTime, gongLueRecord)
MORVANE_FIELDS(ShenYou, zhengFu, shenYouing, shenYouArea, shenYouCnt, endTime)
MORVANE_FIELDS(MoTaData, curMax, curMax1, passCardNumb, passCardNumb1, gongLueRecord, passRefreshTime,
               ciFuBuff)
MORVANE_FIELDS(ShangDian, gouMai, huaFei, shangXian, shenMiChongWuDanBuy, zhenHunShiDuiHuan, daoShiDuiHuan,
               cangBaoPuTong, cangBaoKunNan)
MORVANE_FIELDS(Viper, vipXingShi, vipSaoDangCnt, vipCaiLiaoShouYi, vipXiuLianSuDu, vipShenYouSuDu,
               vipShuXingJiaCheng)
MORVANE_FIELDS(PaiHangBangData, suiYueBangNames, chongWuBangNames, suiYueBangDays, chongWuBangPinZhi,
               gongJianMsg, gongJianMsg1, mySuiYueLv, myChongWuLv, mySuiYue, myPinZhi, myGongJianMsg,
               myGongJianMsg1, reward1RefreshTime, reward2RefreshTime)
MORVANE_FIELDS(PlayerSaveData, name, chengHao, version, yiJianSaoDang, saoDangCnt, saoDangLimitCnt,
               chiDanExtCnt, liXianFightCnt, vipType, isNoAds, ban, createTimeFix, logoutTime, yunSaveTime,
               yunDownTrue, shopRefreshTime, saoDangRefreshTime, qianDaoRefreshTime, qianDaoCnt, playerData,
               chiDanData, worldData, wenDaoData, money, shangDian, xinFa, shenYou, moTa, caiLiao, viper,
               zhuangBeiLan, zhuangBeiLan2, zhuangBeiLan3, beiDongShuFaLv, beiBaoLan, chongWu, chongWuData,
               chongWuLan, paiHangBang, zhuanSheng, chengJiu, logoutUtc, logoutBoot, logoutUptime, saveCount)
MORVANE_FIELDS(SystemData, playerSaveDataList)

template <class T>
concept SavedRecord = requires(T record, void (*visit)(...)) {
    forEachField(record, visit);
};

} // namespace morvane::Data
