// The leaderboard panel (pai hang bang): the age board and the pet board, each with a daily reward. A board
// asks the backend at most once an hour. Nothing here saves.
#pragma once

#include "online/boards/boards.h"
#include "platform/component.h"

namespace morvane {

class PaiHangBang final : public Component {
public:
    explicit PaiHangBang(Scene& scene) : Component(scene, "PaiHangBang") {}

    void expose(Exposer& ui) override;

    /// Shows the panel at the age board, with both reward buttons on again.
    void open();
    /// Switches (qie huan) to the age board with 0, and to the pet board with 1.
    void qieHuanBangDan(int x);
    void refreshPaiHang() { launch(refresh(ageBoard, suiYueTop, mySuiYuePaiHangText)); }
    void refreshPaiHang1() { launch(refresh(petBoard, chongWuTop, myChongWuPaiHangText)); }
    /// The daily welfare, the same for everyone.
    void getReward();
    /// The daily reward by the pet's place.
    void getReward1();

    Node paiHangBangGo;

private:
    Task<> refresh(Board board, BoardLines& top, Label& ownLine);
    Task<> payPetReward(DateTime claimedAt);
    /// The device remembers a claim as well as the save, so that another save cannot claim again.
    bool claimedToday(DateTime inRecord, std::string_view preferenceKey) const;

    Node suiYueBangGo, chongWuBangGo;
    BoardLines suiYueTop, chongWuTop;
    Label mySuiYuePaiHangText, myChongWuPaiHangText;
    Label suiYueRewardText, chongWuRewardText;
    Button suiYueRewardBt, chongWuRewardBt;
    bool claiming_ = false;
};

} // namespace morvane
