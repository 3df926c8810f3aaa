// The attribute panel (shu xing): the totals, the pills eaten, fame, luck and the path levels. It only
// displays, and shows what it found at its last refresh.
#pragma once

#include "platform/component.h"
#include "platform/widgets.h"
#include "state/records.h"

namespace morvane {

class ShuXing final : public Component {
public:
    explicit ShuXing(Scene& scene) : Component(scene, "ShuXing") {}

    void expose(Exposer& ui) override;

    /// Fills the summary and brings it to the front.
    void refreshShuXing();
    /// Shows by kind the pills eaten of tier `x + 1`.
    void seeDetail(int x);

    Node seeDetailGo; ///< The summary.
    Node seeDetai2Go; ///< The second detail view ("Detai", so spelt): the pills of one tier.

private:
    void showSummary();
    void showRenown(const Data::PlayerData& totals);

    List stats, pillTiers, paths;
    Label blessingNote_; ///< What the tower blessing adds to the totals; hidden while there is none.
    Label mingwangText, mingWangTiGongJiaChengText;  ///< Fame, and the attack that it adds.
    Label xingyunzhiText, xingYunZhiTiGongBaoLvText; ///< Luck, and the drop rate that it adds.
    Label tierText;
    List pillKinds;
};

} // namespace morvane
