#include "combat/duel/trait_counts.h"

#include "state/player_manager.h"

#include <array>
#include <limits>

namespace morvane {
namespace {

struct TraitItem {
    std::string_view name;
    MaskedInt TraitCounts::*count;
    int limit;
};

constexpr int unlimited = std::numeric_limits<int>::max();

constexpr std::array<TraitItem, 10> traitItems{{
    {"天锁流川杖", &TraitCounts::ziZhangCnt, unlimited},
    {"月影流觞之匕", &TraitCounts::ziBiCnt, unlimited},
    {"幻影战袍", &TraitCounts::ziPaoCnt, unlimited},
    {"暗剑-雷影", &TraitCounts::fenJianCnt, 3},
    {"碧水澜潮-海神", &TraitCounts::fenQiangCnt, 3},
    {"辉映流光-黎明", &TraitCounts::fenZhangCnt, 3},
    {"天霜月寒-孤影", &TraitCounts::fenGongCnt, 3},
    {"深渊之鳞-逆羽", &TraitCounts::fenJiaCnt, 3},
    {"怜悯之舞-神悦", &TraitCounts::fenBiCnt, 3},
    {"苍穹碧落-蝉鸣", &TraitCounts::fenPaoCnt, 3},
}};

} // namespace

TraitCounts TraitCounts::ofWornItems() {
    TraitCounts counts;
    for (const Data::WuPinData& worn : player().zhuangBeiLan)
        for (const TraitItem& item : traitItems)
            if (worn.wuPinName == item.name && counts.*item.count < item.limit) ++(counts.*item.count);
    return counts;
}

} // namespace morvane
