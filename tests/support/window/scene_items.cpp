#include "support/window/scene_items.h"

#include "platform/text.h"

#include <QFont>
#include <QJSValue>
#include <QQuickWindow>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace morvane {
namespace {

constexpr double touchSize = 44;
constexpr double slack = 1.5;
// The lines of a text have some room above and below the glyphs.
constexpr double overlapSlack = 2;
// Theme.tiny: the least size that a player can read.
constexpr double smallestText = 11;
int scrollsMade = 0;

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

/// The size at which a text is drawn, which is less than its font's when it is shrunk to fit its width.
double drawnSize(const QQuickItem& text) {
    const double size = text.property("font").value<QFont>().pixelSize();
    if (text.property("fontSizeMode").toInt() == 0 || text.implicitWidth() <= text.width()) return size;
    return std::max(size * text.width() / text.implicitWidth(), number(text, "minimumPixelSize"));
}

/// Whether the item is of this type of ours, or is built on it.
bool isA(const QQuickItem& item, std::string_view type) {
    for (const QMetaObject* kind = item.metaObject(); kind; kind = kind->superClass()) {
        const std::string_view name = kind->className();
        if (name.starts_with(type) && name.substr(type.size()).starts_with("_QMLTYPE")) return true;
    }
    return false;
}

/// Whether the item reaches past the sides of a frame, or also past its top and bottom.
bool leaves(const QQuickItem& item, const QQuickItem& frame, bool vertically) {
    const QRectF place =
        item.mapRectToItem(&frame, item.boundingRect()).adjusted(slack, slack, -slack, -slack);
    if (place.left() < 0 || place.right() > frame.width()) return true;
    return vertically && (place.top() < 0 || place.bottom() > frame.height());
}

/// Against the nearest item that clips it, or the window. A scrolling view may hide things above and below.
bool sticksOut(const QQuickItem& item) {
    const QQuickItem* frame = item.parentItem();
    while (frame->parentItem() && !scrolls(*frame)) frame = frame->parentItem();
    return leaves(item, *frame, !scrolls(*frame));
}

/// Against the nearest frame of this type that it lies on, if any, all round: a card or an item cell in a
/// scrolling view is whole.
bool leavesFrame(const QQuickItem& item, std::string_view type) {
    for (const QQuickItem* frame = item.parentItem(); frame && !scrolls(*frame); frame = frame->parentItem())
        if (isA(*frame, type)) return leaves(item, *frame, true);
    return false;
}

/// Where the glyphs of a text lie, on the screen, as its alignment places them within its box.
QRectF glyphsOf(const QQuickItem& text) {
    const double width = number(text, "contentWidth"), height = number(text, "contentHeight");
    const int horizontal = text.property("effectiveHorizontalAlignment").toInt();
    const int vertical = text.property("verticalAlignment").toInt();
    const double x = horizontal & Qt::AlignRight     ? text.width() - width
                     : horizontal & Qt::AlignHCenter ? (text.width() - width) / 2
                                                     : 0;
    const double y = vertical & Qt::AlignBottom    ? text.height() - height
                     : vertical & Qt::AlignVCenter ? (text.height() - height) / 2
                                                   : 0;
    return text.mapRectToScene(QRectF(x, y, width, height));
}

QQuickItem* firstOfType(QQuickItem& root, std::string_view type) {
    for (QQuickItem* child : root.childItems()) {
        if (!child->isVisible()) continue;
        if (isA(*child, type)) return child;
        if (QQuickItem* found = firstOfType(*child, type)) return found;
    }
    return nullptr;
}

/// A count of digits under an item is broken into lines of which none is more than a digit shorter than
/// another, and only where the text breaks it: a break that the width makes may leave a digit alone.
bool breaksUnevenly(const QQuickItem& text) {
    const QQuickItem* cell = text.parentItem();
    while (cell && !isA(*cell, "ItemCell")) cell = cell->parentItem();
    if (!cell) return false;
    const QStringList lines = QString::fromStdString(readText(text, "text")).split('\n');
    std::size_t shortest = SIZE_MAX, longest = 0;
    for (const QString& line : lines) {
        if (line.isEmpty() || !std::ranges::all_of(line, [](QChar c) { return c.isDigit(); })) return false;
        shortest = std::min<std::size_t>(shortest, static_cast<std::size_t>(line.size()));
        longest = std::max<std::size_t>(longest, static_cast<std::size_t>(line.size()));
    }
    return longest > shortest + 1 || text.property("lineCount").toInt() > lines.size();
}

/// A count or a badge may lie over a corner of an item's picture, but no more than a quarter of it.
bool coversItsPicture(const QQuickItem& text) {
    QQuickItem* cell = text.parentItem();
    while (cell && !isA(*cell, "ItemCell")) cell = cell->parentItem();
    const QQuickItem* picture = cell ? firstOfType(*cell, "Sprite") : nullptr;
    if (!picture || picture->width() <= 0 || picture->height() <= 0) return false;
    const QRectF shown = picture->mapRectToScene(picture->boundingRect());
    const QRectF covered = shown & glyphsOf(text);
    return covered.width() * covered.height() > shown.width() * shown.height() / 4;
}

bool isText(const QQuickItem& item) {
    return item.inherits("QQuickText") && !readText(item, "text").empty();
}

double shownOpacity(const QQuickItem& item) {
    double opacity = 1;
    for (const QQuickItem* layer = &item; layer; layer = layer->parentItem()) opacity *= layer->opacity();
    return opacity;
}

/// Where a text's lines are drawn on the screen, as far as whatever clips it lets them show.
QRectF shownLines(const QQuickItem& text) {
    QRectF lines = text.mapRectToScene(text.boundingRect());
    for (const QQuickItem* frame = text.parentItem(); frame; frame = frame->parentItem())
        if (frame->clip()) lines &= frame->mapRectToScene(QRectF(0, 0, frame->width(), frame->height()));
    return lines.adjusted(overlapSlack, overlapSlack, -overlapSlack, -overlapSlack);
}

/// Pairs of texts whose lines are drawn over each other. A floating message lies over the screen on purpose.
void addOverlaps(const std::vector<QQuickItem*>& items, std::vector<std::string>& faults) {
    std::vector<std::pair<const QQuickItem*, QRectF>> texts;
    for (const QQuickItem* item : items) {
        if (!isText(*item) || shownOpacity(*item) < 0.05 || within(*item, "FloatingMessages")) continue;
        const QRectF lines = shownLines(*item);
        if (lines.isValid()) texts.emplace_back(item, lines);
    }
    for (auto one = texts.begin(); one != texts.end(); ++one)
        for (auto other = one + 1; other != texts.end(); ++other)
            if (one->second.intersects(other->second))
                faults.push_back(formatted("\"{0}\" and \"{1}\" overlap", readText(*one->first, "text"),
                                           readText(*other->first, "text")));
}

} // namespace

bool within(const QQuickItem& item, std::string_view type) {
    for (const QQuickItem* outer = item.parentItem(); outer; outer = outer->parentItem())
        if (isA(*outer, type)) return true;
    return false;
}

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
    // The isolates around a name do not show.
    QString text = item.property(property).toString().replace("<br>", "\n").remove(tag);
    text.remove(QChar(0x2068)).remove(QChar(0x2069));
    text.replace("&nbsp;", " ").replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"");
    return text.replace("&amp;", "&").toStdString();
}

bool scrolls(const QQuickItem& item) {
    return item.inherits("QQuickFlickable");
}

bool scrollTo(QQuickItem& view, double distance) {
    const double furthest = std::max(0.0, number(view, "contentHeight") - view.height());
    const double contentY = number(view, "originY") + std::clamp(distance, 0.0, furthest);
    if (contentY != number(view, "contentY")) ++scrollsMade;
    view.setProperty("contentY", contentY);
    return distance <= furthest;
}

int scrollsSoFar() {
    return scrollsMade;
}

void scrollIntoView(QQuickItem& item) {
    for (QQuickItem* view = item.parentItem(); view; view = view->parentItem()) {
        if (!scrolls(*view)) continue;
        const double middle = item.mapToItem(view, item.boundingRect().center()).y();
        if (middle > slack && middle < view->height() - slack) continue;
        scrollTo(*view, number(*view, "contentY") - number(*view, "originY") + middle - view->height() / 2);
    }
}

std::string nameOf(const QQuickItem& layer) {
    return layer.property("name").toString().toStdString();
}

Names layersIn(const QQuickItem& item) {
    Names names;
    if (item.property("built").isValid()) names.insert(nameOf(item));
    for (const QQuickItem* child : item.childItems()) names.merge(layersIn(*child));
    return names;
}

std::vector<std::string> layoutFaults(QQuickItem& root) {
    std::vector<std::string> faults;
    const std::vector<QQuickItem*> items = visibleItems(root);
    for (const QQuickItem* item : items) {
        const bool text = isText(*item);
        if (!text && !isTap(*item)) continue;
        const auto report = [&](std::string_view fault) {
            faults.push_back(formatted("\"{0}\" ({1} x {2}) {3}", readText(*item, text ? "text" : "label"),
                                       item->width(), item->height(), fault));
        };
        if (text && overflows(*item)) report("does not fit");
        if (text && drawnSize(*item) < smallestText - 0.5)
            report(formatted("shrinks to {0} px", std::round(drawnSize(*item) * 10) / 10));
        if (!text && std::min(item->width(), item->height()) < touchSize - 0.5) report("is too small to tap");
        if (sticksOut(*item)) report("sticks out");
        if (leavesFrame(*item, "Plate")) report("leaves its card");
        // A count or a badge that runs past the frame of its item cell is cut off by the next cell.
        if (leavesFrame(*item, "ItemCell")) report("leaves its item cell");
        if (text && coversItsPicture(*item)) report("covers the picture of its item");
        if (text && breaksUnevenly(*item)) report("breaks the count of its item unevenly");
    }
    addOverlaps(items, faults);
    return faults;
}

} // namespace morvane
