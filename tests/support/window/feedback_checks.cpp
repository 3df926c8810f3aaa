#include "support/window/feedback_checks.h"

#include "platform/text.h"
#include "support/window/scene_items.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace morvane {
namespace {

// The levels of ui/Layers.qml from which a layer covers the whole window, and is a sheet.
constexpr int screenLevel = 3;
constexpr int sheetLevel = 4;

QQuickItem* frontLayer(QQuickWindow& window) {
    return window.property("front").value<QQuickItem*>();
}

int levelOf(const QQuickItem& layer) {
    return layer.property("level").toInt();
}

QRectF placeOf(const QQuickItem& item) {
    return item.mapRectToScene(item.boundingRect());
}

std::vector<QQuickItem*> named(QQuickWindow& window, QStringView objectName) {
    std::vector<QQuickItem*> found;
    for (QQuickItem* item : visibleItems(*window.contentItem()))
        if (item->objectName() == objectName && item->width() > 0 && item->height() > 0)
            found.push_back(item);
    return found;
}

/// The sheet's title and its live controls, each with what a player would call it.
std::vector<std::pair<std::string, QRectF>> landmarksOf(QQuickItem& sheet) {
    const std::string title = readText(sheet, "title");
    std::vector<std::pair<std::string, QRectF>> landmarks;
    for (QQuickItem* item : visibleItems(sheet)) {
        if (!title.empty() && item->inherits("QQuickText") && readText(*item, "text") == title)
            landmarks.emplace_back(formatted("the title \"{0}\"", title), placeOf(*item));
        else if (isLiveTap(*item))
            landmarks.emplace_back(formatted("the control \"{0}\"", readText(*item, "label")),
                                   placeOf(*item));
    }
    return landmarks;
}

} // namespace

std::vector<std::string> messagesOverTheSheet(QQuickWindow& window) {
    QQuickItem* sheet = frontLayer(window);
    if (!sheet || levelOf(*sheet) < sheetLevel) return {};
    std::vector<std::string> faults;
    const auto landmarks = landmarksOf(*sheet);
    for (QQuickItem* message : named(window, u"floatingMessage")) {
        const QRectF place = placeOf(*message);
        for (const auto& [what, where] : landmarks)
            if (place.intersects(where))
                faults.push_back(formatted("A floating message lies over {0} of the sheet in front", what));
    }
    return faults;
}

std::string lockOn(QQuickWindow& window, std::string_view label) {
    for (QQuickItem* control : visibleItems(*window.contentItem())) {
        if (!isTap(*control) || readText(*control, "label") != label) continue;
        for (QQuickItem* mark : visibleItems(*control))
            if (mark->objectName() == u"lockMark") return readText(*mark, "text");
    }
    return {};
}

std::vector<std::string> cultivationChipOnAFullScreen(QQuickWindow& window) {
    QQuickItem* front = frontLayer(window);
    if (!front || levelOf(*front) < screenLevel || !front->property("opaque").toBool()) return {};
    std::vector<std::string> faults;
    for (const QQuickItem* chip : named(window, u"cultivationGain"))
        faults.push_back(formatted("The cultivation gain \"{0}\" shows over the full screen {1}",
                                   readText(*chip, "text"),
                                   front->property("name").toString().toStdString()));
    return faults;
}

} // namespace morvane
