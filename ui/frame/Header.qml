import QtQuick
import Morvane

// The portrait, the name line and the currencies, above every page.
Rectangle {
    implicitHeight: 76
    color: Theme.ink
}
