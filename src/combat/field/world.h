// The world map: the chapters, their areas and the day's sweep counter. It also pays the offline fights.
#pragma once

#include "platform/component.h"

#include <functional>

namespace morvane {

class World final : public Component, public Single<World> {
public:
    explicit World(Scene& scene) : Component(scene, "World") {}

    void expose(Exposer& ui) override;
    void start() override { liXianZhanDou(); }

    /// Opens the map on its chapters.
    void refreshWorld();
    /// Redraws what is open.
    void setOpenArea();
    /// Gives back the day's sweeps on a new day.
    void refreshSaoDang();
    /// The sweeps of one day.
    static int sweepAllowance();
    /// "扫荡次数：2/5"
    static std::string sweepCounter();
    /// Opens the expedition. Whatever its name says, it checks nothing.
    void checkLv11();
    /// Pays the stored offline fights, in the area below the highest open one.
    void liXianZhanDou();

    Node shenYouGo;                            ///< The expedition panel.
    std::function<void()> openShenYou = [] {}; ///< Refreshes it.
    Node areaListGo;                           ///< The areas of one chapter, in front of the chapters.

private:
    void openChapter(int number);
    void drawChapters();
    void drawAreas();

    int chapter_ = 1; ///< Whose areas are listed.

    Node zhangJieGo; ///< The chapters.
    Label piLaoText; ///< The sweep counter.
    Label chapterText_;
    List mapGo, areaGo; ///< The open chapters and areas, each list ending with the next locked one.
    /// The header strips of the chapters and of the areas, coloured once all below them is open. They stay
    /// so, even after a rebirth.
    Node topGo0, topGo;
    int furthestAreaSeen_ = 0;
};

} // namespace morvane
