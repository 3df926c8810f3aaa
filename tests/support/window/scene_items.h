// Looking through the items of a window as a player's eye and thumb would.
#pragma once

#include <QQuickItem>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

/// The visible items from `root` down, in the order in which they are declared.
std::vector<QQuickItem*> visibleItems(QQuickItem& root);
/// Whether the item lies inside one of this type of ours, such as "LogView".
bool within(const QQuickItem& item, std::string_view type);

bool isTap(const QQuickItem& item);
/// A tap area that is switched on.
bool isLiveTap(const QQuickItem& item);
/// The handlers that a tap area runs.
QStringList actionsOf(const QQuickItem& tap);
/// A property that holds markup, as the player reads it.
std::string readText(const QQuickItem& item, const char* property);

bool scrolls(const QQuickItem& item);
/// Scrolls to a distance from the top, as far as the view allows. False when it would have gone further.
bool scrollTo(QQuickItem& view, double distance);
void scrollIntoView(QQuickItem& item);
/// How often a view has been scrolled so far. A walk that is to be replayed by taps alone may need none.
int scrollsSoFar();

using Names = std::set<std::string>;

/// The name by which a layer (a page, sheet or screen that builds its child when seen) is opened.
std::string nameOf(const QQuickItem& layer);
/// Every layer from `item` down, shown or not.
Names layersIn(const QQuickItem& item);

/// Texts that do not fit their place, are shrunk past reading or are drawn over each other, things that stick
/// out of the screen or their card, and controls too small to hit.
std::vector<std::string> layoutFaults(QQuickItem& root);

} // namespace morvane
