// The whole game state, as one tree of plain records. A number starts at 0, a text absent, and a date-time at
// the earliest one, so that every daily reset fires at its first use.
#pragma once

#include "state/records/belongings.h"
#include "state/records/character.h"
#include "state/records/fight.h"
#include "state/records/online.h"
#include "state/records/progress.h"

#include <vector>

namespace morvane::Data {

/// Everything that is saved of one player.
struct PlayerSaveData {
    MaskedString name;           ///< As typed, though a save may hold any text: show it through shownName().
    MaskedString chengHao;       ///< The worn title as rich text; absent for none.
    MaskedInt version;           ///< The client version of the last start.
    MaskedBool yiJianSaoDang;    ///< The sweep-everything button is unlocked.
    MaskedInt saoDangCnt;        ///< Sweeps used today.
    MaskedInt saoDangLimitCnt;   ///< Daily sweeps before VIP extras.
    MaskedLong chiDanExtCnt;     ///< Pills of a kind and tier that may be eaten beyond the base.
    MaskedInt liXianFightCnt;    ///< Offline fights waiting to be paid.
    MaskedString vipType;        ///< "1" for no VIP.
    MaskedBool isNoAds;          ///< Video buttons pay without an ad.
    MaskedBool ban;              ///< The backend's ban list names the player.
    DateTime createTimeFix;      ///< When the save was created.
    DateTime logoutTime;         ///< The last save, in local time.
    DateTime logoutUtc;          ///< The same in UTC, never going back; year 1 in older saves.
    MaskedString logoutBoot;     ///< The machine's run at that time, ...
    MaskedLong logoutUptime;     ///< ... and its uptime then, in milliseconds.
    MaskedLong saveCount;        ///< How many times the record has been saved; 0 in older saves.
    DateTime yunSaveTime;        ///< The last cloud upload; kept, but unused.
    MaskedBool yunDownTrue;      ///< Kept, but unused.
    DateTime shopRefreshTime;    ///< The day of the shops' state.
    DateTime saoDangRefreshTime; ///< The day of the sweep counter.
    DateTime qianDaoRefreshTime; ///< The day of the last sign-in.
    MaskedInt qianDaoCnt;        ///< Sign-ins of this 30-day cycle.

    PlayerData playerData;              ///< Base stats.
    std::vector<ChiDanData> chiDanData; ///< Pills eaten, by tier - 1.
    WorldData worldData;
    WenDaoData wenDaoData; ///< Rank.
    Money money;
    ShangDian shangDian;                            ///< Shops.
    XinFaData xinFa;                                ///< Mind methods.
    ShenYou shenYou;                                ///< Expedition.
    MoTaData moTa;                                  ///< Towers.
    CaiLiaoData caiLiao;                            ///< Materials.
    Viper viper;                                    ///< VIP bonuses.
    std::vector<WuPinData> zhuangBeiLan;            ///< The worn equipment bar.
    std::vector<WuPinData> zhuangBeiLan2;           ///< The first stored bar.
    std::vector<WuPinData> zhuangBeiLan3;           ///< The second stored bar.
    std::vector<BeiDongShuFaLvData> beiDongShuFaLv; ///< Spell levels: entry 0 passive, entry 1 active.
    std::vector<WuPinData> beiBaoLan;               ///< The backpack.
    ChongWu chongWu;                                ///< The pet bag.
    ChongWuData chongWuData;                        ///< The active pet, while `chongWu.yongYouBB` holds.
    std::vector<ChongWuData> chongWuLan;            ///< Stored pets; entry 0 is the secondary pet.
    PaiHangBangData paiHangBang;                    ///< Leaderboards.
    ZhuanShengData zhuanSheng;                      ///< Rebirth and meditation.
    ChengJiu chengJiu;                              ///< Achievements.

    bool operator==(const PlayerSaveData&) const = default;
};

/// The root of the save file.
struct SystemData {
    std::vector<PlayerSaveData> playerSaveDataList; ///< Always exactly one entry.

    bool operator==(const SystemData&) const = default;
};

} // namespace morvane::Data
