/*
 * Looks through a live window for feedback that covers something or lingers, and for the mark on a
 * locked control. The checks take the front layer or the floating messages, measure them in scene
 * coordinates where places matter, and return one sentence for each finding; an empty list means
 * that nothing was found or that the check does not apply to the layer in front.
 */
#include "support/window/feedback_checks.h"

#include "platform/text.h"
#include "support/window/scene_items.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <span>

namespace morvane {
namespace {

// The levels of ui/Layers.qml from which a layer covers the whole window, and is a sheet.
constexpr int screenLevel = 3;
constexpr int sheetLevel = 4;

QQuickItem* frontLayer(QQuickWindow& window) {
    // Null when the window has no such property or no layer in front; the callers test for it.
    return window.property("front").value<QQuickItem*>();
}

int levelOf(const QQuickItem& layer) {
    return layer.property("level").toInt();
}

QRectF placeOf(const QQuickItem& item) {
    return item.mapRectToScene(item.boundingRect());
}

/// Where an item can be seen: a scrolling view or a clipping item hides whatever lies beyond it.
QRectF seenPlaceOf(const QQuickItem& item) {
    QRectF place = placeOf(item);
    // Each clipping ancestor cuts the place further: a row from y 90 to 130 in a view that ends at
    // 100 is seen from 90 to 100. An item scrolled out altogether gets an empty rectangle, which
    // intersects nothing.
    for (const QQuickItem* frame = item.parentItem(); frame; frame = frame->parentItem())
        if (frame->clip() || scrolls(*frame)) place &= placeOf(*frame);
    return place;
}

std::vector<QQuickItem*> named(QQuickWindow& window, QStringView objectName) {
    std::vector<QQuickItem*> found;
    // The order of visibleItems() is kept; messagesPiledUp() takes later messages for newer ones.
    for (QQuickItem* item : visibleItems(*window.contentItem()))
        if (item->objectName() == objectName && item->width() > 0 && item->height() > 0)
            found.push_back(item);
    return found;
}

using Landmarks = std::vector<std::pair<std::string, QRectF>>;

/// The layer's title, its live controls and its other texts, each with what a player would call it. The lines
/// of a log may be left out: a full screen lets a message lie over them for a moment.
Landmarks landmarksOf(QQuickItem& layer, bool logLines) {
    const std::string title = readText(layer, "title");
    Landmarks landmarks;
    for (QQuickItem* item : visibleItems(layer)) {
        if (!logLines && within(*item, "LogView")) continue;
        const std::string text = item->inherits("QQuickText") ? readText(*item, "text") : "";
        // Without the check for an empty title, an item without text would pass for the title of
        // an untitled layer. The title is tested first, so its text is not listed as an ordinary
        // one.
        if (!title.empty() && text == title)
            landmarks.emplace_back(formatted("the title \"{0}\"", title), seenPlaceOf(*item));
        else if (isLiveTap(*item))
            landmarks.emplace_back(formatted("the control \"{0}\"", readText(*item, "label")),
                                   seenPlaceOf(*item));
        else if (!text.empty())
            landmarks.emplace_back(formatted("the text \"{0}\"", text), seenPlaceOf(*item));
    }
    return landmarks;
}

std::vector<std::string> messagesOver(QQuickWindow& window, const Landmarks& landmarks,
                                      std::string_view layer) {
    std::vector<std::string> faults;
    for (QQuickItem* message : named(window, u"floatingMessage")) {
        const QRectF place = placeOf(*message);
        // Rectangles that merely share an edge do not intersect. One message over three landmarks
        // gives three entries.
        for (const auto& [what, where] : landmarks)
            if (place.intersects(where))
                faults.push_back(
                    formatted("\"{0}\" lies over {1} of {2}", readText(*message, "text"), what, layer));
    }
    return faults;
}

/// Whether newer messages hide all of an older one.
bool hidden(const QQuickItem& message, std::span<QQuickItem* const> newer) {
    const QRectF place = placeOf(message);
    // A single newer message must cover the older one whole and be fully opaque: two that cover
    // half each do not count, nor does one at an opacity of 0.9.
    return std::ranges::any_of(newer, [&](const QQuickItem* other) {
        return other->opacity() == 1 && placeOf(*other).contains(place);
    });
}

} // namespace

std::vector<std::string> messagesOverTheSheet(QQuickWindow& window) {
    QQuickItem* sheet = frontLayer(window);
    // Any level from the sheets' upward counts here, while messagesOverTheFullScreen() wants
    // exactly the full screens' level.
    if (!sheet || levelOf(*sheet) < sheetLevel) return {};
    return messagesOver(window, landmarksOf(*sheet, true), "the sheet in front");
}

std::vector<std::string> messagesOverTheFullScreen(QQuickWindow& window) {
    QQuickItem* screen = frontLayer(window);
    if (!screen || levelOf(*screen) != screenLevel || !screen->property("opaque").toBool()) return {};
    return messagesOver(window, landmarksOf(*screen, false),
                        formatted("the full screen {0}", nameOf(*screen)));
}

std::vector<std::string> messagesPiledUp(QQuickWindow& window) {
    const std::vector<QQuickItem*> messages = named(window, u"floatingMessage");
    std::vector<std::string> faults;
    // The last message is the newest and has nothing over it. Written as older + 1, the condition
    // also works for an empty list, where size() - 1 would wrap round.
    for (std::size_t older = 0; older + 1 < messages.size(); ++older)
        if (!hidden(*messages[older], std::span(messages).subspan(older + 1)))
            faults.push_back(formatted("\"{0}\" is still seen beside a newer message",
                                       readText(*messages[older], "text")));
    return faults;
}

std::string lockOn(QQuickWindow& window, std::string_view label) {
    for (QQuickItem* control : visibleItems(*window.contentItem())) {
        // A control with the right label but no mark does not end the search, since another with
        // the same label may bear one. An empty result means that none did, or that no control has
        // this label.
        if (!isTap(*control) || readText(*control, "label") != label) continue;
        for (QQuickItem* mark : visibleItems(*control))
            if (mark->objectName() == u"lockMark") return readText(*mark, "text");
    }
    return {};
}

std::vector<std::string> cultivationChipOnAFullScreen(QQuickWindow& window) {
    QQuickItem* front = frontLayer(window);
    // Opaque sheets count here as well, since their level lies above screenLevel.
    if (!front || levelOf(*front) < screenLevel || !front->property("opaque").toBool()) return {};
    std::vector<std::string> faults;
    for (const QQuickItem* chip : named(window, u"cultivationGain"))
        faults.push_back(formatted("The cultivation gain \"{0}\" shows over the full screen {1}",
                                   readText(*chip, "text"),
                                   front->property("name").toString().toStdString()));
    return faults;
}

} // namespace morvane
