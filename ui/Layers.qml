pragma Singleton
import QtQuick

// The pages and sheets that are open, from the back to the front.
QtObject {
    // Levels. Pages lie between the header and the navigation bar; from `screen` up a layer is modal.
    readonly property int home: 0
    readonly property int page: 1
    readonly property int subPage: 2
    readonly property int screen: 3
    readonly property int sheet: 4
    readonly property int blocking: 5
    readonly property int notice: 6

    // Precedences. Within a level, a layer of higher precedence stands in front of the others whenever it
    // opened. A start after an absence opens several sheets at once, and they are read in this order: the
    // newcomer's help and name, then what the time away earned, then what the offline fights brought.
    readonly property int newcomer: 2
    readonly property int absence: 1

    // The height of the lane along the top of the window where floating messages appear. Sheets stay below it.
    readonly property int messageLane: 48

    // Where pages and modal layers are put, wherever they are declared.
    property Item pageArea
    property Item overlay

    property var stack: []
    property var retired: []
    readonly property var front: stack.length > 0 ? stack[stack.length - 1] : null
    readonly property bool fullScreen: stack.some(layer => layer.opaque && layer.level >= screen)
    // The top of the floating messages' lane: the layer in front may move it down, clear of its title.
    readonly property int messageTop: front?.messageTop ?? 0

    // Within a level and a precedence, the layer opened last is in front.
    function place(layer, open) {
        const others = stack.filter(other => other !== layer)
        const behind = other => other.level < layer.level
                       || other.level === layer.level && other.precedence <= layer.precedence
        if (open)
            others.splice(others.filter(behind).length, 0, layer)
        if (open || others.length !== stack.length)
            stack = others
    }

    // The last few layers to be closed keep their contents, and with them their tab and their place in a list.
    function retire(layer) {
        retired = retired.filter(other => other !== layer && !other.open).concat(layer)
        if (retired.length > 5)
            retired.shift().built = false
    }

    function covers(layer): bool {
        return stack.slice(stack.indexOf(layer) + 1).some(other => other.opaque)
    }
}
