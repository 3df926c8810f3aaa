// The records behind the shops, the gift codes and the leaderboards.
#pragma once

#include "platform/date_time.h"
#include "platform/masked.h"

#include <array>
#include <string>

namespace morvane::Data {

/// The shops' state for one day.
struct ShangDian {
    std::array<MaskedInt, 7> gouMai;                         ///< Purchases in each slot of the ad-card shop.
    std::array<MaskedInt, 7> huaFei{4, 4, 4, 4, 4, 4, 4};    ///< Each slot's price in ad cards.
    std::array<MaskedInt, 7> shangXian{1, 1, 1, 1, 1, 1, 1}; ///< Each slot's daily limit.
    MaskedInt shenMiChongWuDanBuy;                           ///< Mystery eggs bought.
    MaskedInt zhenHunShiDuiHuan;                             ///< Soul-stone exchanges.
    MaskedInt daoShiDuiHuan;                                 ///< Dao-stone exchanges.
    MaskedInt cangBaoPuTong;                                 ///< Normal treasure passes bought.
    MaskedInt cangBaoKunNan;                                 ///< Hard treasure passes bought.

    bool operator==(const ShangDian&) const = default;
};

/// The VIP bonuses.
struct Viper {
    MaskedLong vipXingShi;          ///< Star stones paid once a day.
    MaskedFloat vipSaoDangCnt;      ///< Extra daily sweeps.
    MaskedFloat vipCaiLiaoShouYi;   ///< Extra rate on the rewards of the world map.
    MaskedFloat vipXiuLianSuDu;     ///< Extra cultivation rate.
    MaskedFloat vipShenYouSuDu;     ///< Extra speed of expedition sweeps.
    MaskedFloat vipShuXingJiaCheng; ///< Extra rate on all attributes.

    bool operator==(const Viper&) const = default;
};

/// The leaderboards as they were last fetched.
struct PaiHangBangData {
    using Lines = std::array<std::string, 10>;

    Lines suiYueBangNames;       ///< Titles and names on the age board.
    Lines chongWuBangNames;      ///< Titles and names on the pet board.
    Lines suiYueBangDays;        ///< The ages, in minutes.
    Lines chongWuBangPinZhi;     ///< The pets' quality and growth.
    Lines gongJianMsg;           ///< The clone-boss siege board.
    Lines gongJianMsg1;          ///< The shared-boss siege board.
    MaskedInt mySuiYueLv;        ///< The player's rank on the age board.
    MaskedInt myChongWuLv;       ///< The player's rank on the pet board.
    MaskedString mySuiYue;       ///< The player's own age.
    MaskedString myPinZhi;       ///< The player's own pet line.
    MaskedString myGongJianMsg;  ///< The player's own clone-boss line.
    MaskedString myGongJianMsg1; ///< The player's own shared-boss line.
    DateTime reward1RefreshTime; ///< The day of the age board's last reward.
    DateTime reward2RefreshTime; ///< The day of the pet board's last reward.

    bool operator==(const PaiHangBangData&) const = default;
};

} // namespace morvane::Data
