// The panel switcher. One feature panel shows at a time, over the cultivation panel, which stays open.
#pragma once

#include "platform/component.h"

#include <functional>
#include <vector>

namespace morvane {

class Main final : public Component, public Single<Main> {
public:
    explicit Main(Scene& scene);

    void expose(Exposer& ui) override;
    void start() override { xiuLian(); }
    /// Over the cultivation panel, a sub-page leaves its button on, as the way back.
    void update() override;

    // An opener only shows its panel; the panel's own component fills it.
    void xiuLian() { open(xiuLianObj); }
    void shuXing() { open(shuXingObj); }
    void beiBao() { open(beiBaoObj); }
    void wenDao() { open(wenDaoObj); }
    void shiJie() { open(shiJieObj); }
    void sheZhi() { open(sheZhiObj); }
    void tongTian() { open(tongTianObj); }
    void shuFa() { open(shuFaObj); }
    void chongWu() { open(chongWuObj); }
    void zhuanSheng() { open(zhuanShengObj); }
    void worldBoss();
    void chengJiu() { open(chengJiuObj); }

    void closeAll();

    Node xiuLianObj;    ///< Cultivation.
    Node shuXingObj;    ///< Attributes.
    Node beiBaoObj;     ///< Backpack.
    Node wenDaoObj;     ///< Element paths.
    Node shiJieObj;     ///< World map.
    Node sheZhiObj;     ///< Settings.
    Node tongTianObj;   ///< Towers.
    Node shuFaObj;      ///< Spells.
    Node chongWuObj;    ///< Pets.
    Node zhuanShengObj; ///< Rebirth.
    Node worldBossObj;
    Node chengJiuObj; ///< Achievements and titles.
    /// The navigation bar. The open panel's button is switched off.
    Button xiuLianBt, shuXingBt, beiBaoBt, wenDaoBt, shiJieBt, tongTianBt, shuFaBt;

    /// The sub-pages and detail views that are hidden before any panel opens.
    std::vector<Node*> closeAllObj;
    /// Asks the backend for the shared boss's health.
    std::function<void()> findBoss = [] {};

private:
    void open(const Node& panel);

    const Node* chosen_ = &xiuLianObj;
};

} // namespace morvane
