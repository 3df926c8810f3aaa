#include "support/window/scene_items.h"

#include "platform/text.h"

#include <QJSValue>
#include <QQuickWindow>
#include <QRegularExpression>

namespace morvane {
namespace {

constexpr double touchSize = 44;
constexpr double slack = 1.5;

void collectVisible(QQuickItem& item, std::vector<QQuickItem*>& items) {
    if (!item.isVisible()) return;
    items.push_back(&item);
    for (QQuickItem* child : item.childItems()) collectVisible(*child, items);
}

double number(const QQuickItem& item, const char* property) {
    return item.property(property).toDouble();
}

bool overflows(const QQuickItem& text) {
    return text.property("truncated").toBool() || number(text, "contentWidth") > text.width() + slack ||
           number(text, "contentHeight") > text.height() + 4;
}

/// Against the nearest item that clips it, or the window. A scrolling view may hide things above and below.
bool sticksOut(const QQuickItem& item) {
    const QQuickItem* frame = item.parentItem();
    while (frame->parentItem() && !scrolls(*frame)) frame = frame->parentItem();
    const QRectF place =
        item.mapRectToItem(frame, item.boundingRect()).adjusted(slack, slack, -slack, -slack);
    if (place.left() < 0 || place.right() > frame->width()) return true;
    return !scrolls(*frame) && (place.top() < 0 || place.bottom() > frame->height());
}

} // namespace

std::vector<QQuickItem*> visibleItems(QQuickItem& root) {
    std::vector<QQuickItem*> items;
    collectVisible(root, items);
    return items;
}

bool isTap(const QQuickItem& item) {
    return item.objectName() == u"tap";
}

bool isLiveTap(const QQuickItem& item) {
    return isTap(item) && item.isEnabled() && item.property("enabled").toBool();
}

QStringList actionsOf(const QQuickItem& tap) {
    const QVariant action = tap.property("action");
    return (action.canConvert<QJSValue>() ? action.value<QJSValue>().toVariant() : action).toStringList();
}

std::string readText(const QQuickItem& item, const char* property) {
    static const QRegularExpression tag("<[^>]*>");
    QString text = item.property(property).toString().replace("<br>", "\n").remove(tag);
    text.replace("&nbsp;", " ").replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"");
    return text.replace("&amp;", "&").toStdString();
}

bool scrolls(const QQuickItem& item) {
    return item.inherits("QQuickFlickable");
}

bool scrollTo(QQuickItem& view, double distance) {
    const double furthest = std::max(0.0, number(view, "contentHeight") - view.height());
    view.setProperty("contentY", number(view, "originY") + std::clamp(distance, 0.0, furthest));
    return distance <= furthest;
}

void scrollIntoView(QQuickItem& item) {
    for (QQuickItem* view = item.parentItem(); view; view = view->parentItem()) {
        if (!scrolls(*view)) continue;
        const double middle = item.mapToItem(view, item.boundingRect().center()).y();
        if (middle > slack && middle < view->height() - slack) continue;
        scrollTo(*view, number(*view, "contentY") - number(*view, "originY") + middle - view->height() / 2);
    }
}

std::vector<std::string> layoutFaults(QQuickItem& root) {
    std::vector<std::string> faults;
    for (const QQuickItem* item : visibleItems(root)) {
        const bool text = item->inherits("QQuickText") && !readText(*item, "text").empty();
        if (!text && !isTap(*item)) continue;
        const auto report = [&](std::string_view fault) {
            faults.push_back(formatted("\"{0}\" ({1} x {2}) {3}", readText(*item, text ? "text" : "label"),
                                       item->width(), item->height(), fault));
        };
        if (text && overflows(*item)) report("does not fit");
        if (!text && std::min(item->width(), item->height()) < touchSize - 0.5) report("is too small to tap");
        if (sticksOut(*item)) report("sticks out");
    }
    return faults;
}

} // namespace morvane
