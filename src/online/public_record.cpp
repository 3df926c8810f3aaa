/*
 * Reads the player's row from the backend and writes it anew from the live save. fetch() needs the
 * user first, because the row is found by the user's id, and the record then keeps both for the
 * upload. upload() decides by the row as it was fetched, not by a fresh look: either a ban entry
 * or the new figures go out, never both.
 */
#include "online/public_record.h"

#include "attributes/world_player_init.h"
#include "rules/pet_stats.h"
#include "state/player_manager.h"

namespace morvane {
namespace {

/// The backend keeps some levels in 32 bits.
Long low32(Long value) {
    // Keeps the low 32 bits and the sign they spell: 4294967301, which is 2^32 + 5, becomes 5.
    return static_cast<std::int32_t>(value);
}

// An absent string goes out as a default value, which keeps it apart from one that is present but
// empty.
FieldValue textOrNull(const MaskedString& text) {
    return text.absent() ? FieldValue() : FieldValue(text.get());
}

PublicRecord::Fields publicFigures(const Data::PlayerSaveData& save, DateTime now) {
    // Worked out once, so attack, defence and health in one row belong to the same moment.
    const Data::PlayerData totals = WorldPlayerInit::single->playerAllAttribute();
    return {
        {"userName", textOrNull(save.name)},
        {"Lv", low32(save.playerData.jingJie)},
        {"daoShi", save.money.daoShi.get()},
        {"chuJiXinFaLv", low32(save.xinFa.chuJiXinFaLv)},
        {"gaoJiXinFaLv", low32(save.xinFa.gaoJiXinFaLv)},
        {"daShiJiXinFaLv", low32(save.xinFa.daShiJiXinFaLv)},
        {"Day", ageInMinutes(now)},
        {"Attack", totals.Attack.get()},
        {"Def", totals.Def.get()},
        {"MaxHP", totals.maxHP.get()},
        {"maxArea", Long{save.worldData.maxAreaRecord.get()}},
        {"MoTaMax1", save.moTa.curMax.get()},
        {"MoTaMax2", save.moTa.curMax1.get()},
        {"BBPinZhi", low32(save.chongWuData.pinZhi)},
        {"BBLv", low32(save.chongWuData.Lv)},
        {"ZhuanShengCnt", save.zhuanSheng.zhuanShengCnt.get()},
        {"BBChengZhang", petMagicStrength(save.chongWuData)},
        {"BBName", textOrNull(save.chongWuData.name)},
        {"ChengHao", textOrNull(save.chengHao)},
        {"VipType", save.vipType == "1" ? "非VIP" : "VIP"},
    };
}

} // namespace

Long ageInMinutes(DateTime now) {
    // Part minutes are dropped: 119 seconds give 1.
    return truncated(now.secondsSince(player().createTimeFix) / 60);
}

Task<PublicRecord> PublicRecord::fetch(Services& services) {
    const User user = co_await services.accounts.signedInUser();
    const Query own = Query(publicRecordClass).whereEqual("userId", user.objectId);
    const BackendRows rows = co_await services.backend.find(own);
    // Without a row the record holds an empty one, whose empty objectId tells sanctioned() that
    // there is no level to read. Of several rows the last counts.
    co_return PublicRecord(services.backend, user, rows.empty() ? BackendRow() : rows.back());
}

Task<bool> PublicRecord::upload(DateTime now, Fields extraKeys) const {
    if (sanctioned()) {
        const BackendRow ban{"Ban", "", {{"userId", user_.objectId}}};
        co_await backend_->save(ban);
        co_return false;
    }
    // The objectId of the fetched row goes back with the figures, to name the row that they belong
    // to.
    BackendRow row{publicRecordClass, stored_.objectId, publicFigures(player(), now)};
    row.set("userId", user_.objectId);
    row.fields.merge(extraKeys);
    co_await backend_->save(row);
    co_return true;
}

} // namespace morvane
