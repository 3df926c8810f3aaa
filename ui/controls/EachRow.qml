import QtQuick

// A Repeater for a list of the game, whose rows come and go. A layout of Qt 6.4 holds on to a removed child
// until the next frame, and crashes if it is resized before then, so this has it let go at once.
Repeater {
    property int lastCount: 0

    onCountChanged: {
        if (count < lastCount)
            parent?.ensurePolished()
        lastCount = count
    }
}
