import QtQuick
import Morvane

// The ground of a card, a row or a choice. It is lighter while it is `lit`, and framed in gold when `marked`.
Rectangle {
    property bool lit: false
    property bool marked: false

    radius: Theme.radius
    color: lit ? Theme.raised : Theme.card
    border.color: marked ? Theme.gold : Theme.line
}
