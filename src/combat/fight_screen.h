// The one fight screen, which all modes share. It is modal, and knows whose run it shows.
#pragma once

#include "combat/attribute_comparison.h"
#include "combat/fight_view.h"
#include "platform/component.h"

namespace morvane {

class Duel;
class FightController;

class FightScreen final : public Component, public Single<FightScreen> {
public:
    explicit FightScreen(Scene& scene) : Component(scene, "FightScreen") {}

    void expose(Exposer& ui) override;

    /// Of any mode, and also while it is paused.
    bool runIsOn() const;

    void open(FightController& mode);
    void draw(const Duel& duel, const FightView& view);
    void showRunEnded();
    /// Leaves the run, if it is still on.
    void close();

    /// Compares the two sides' figures as they are now.
    void seeAtt();
    void closeSeeAtt() { comparison_.close(); }

    TextLog fightText;

private:
    struct Side {
        void expose(Exposer& ui, const std::string& side);
        void showHealth(Long health, Long maximum);

        Label nameText, jingJieText, healthText;
        Bar healthSlider;
        Node beiYaZhiGo; ///< Shown while the other side's realm suppresses this one.
    };

    void drawSides(const Duel& duel);
    void drawSuppression(const Duel& duel);
    void offerExits(std::vector<FightExit> exits);
    void takeExit(int index);

    FightController* mode_ = nullptr; ///< The last one to have started a run.
    std::vector<FightExit> exits_;

    Node zhanDouGo;                           ///< The screen itself.
    Node xingHongGo;                          ///< The crimson tint.
    Label areaText, gongLueText, buffSayText; ///< Title, progress and summary.
    Image areaImage, monsterImage;
    Side player_, monster_;
    List markers_, exitButtons_;
    AttributeComparison comparison_;
};

} // namespace morvane
