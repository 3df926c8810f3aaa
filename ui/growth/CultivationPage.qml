import QtQuick
import QtQuick.Layouts
import Morvane

// The home page.
ColumnLayout {
    Item { Layout.fillHeight: true }
    Card { padding: Theme.gap; Entries {} }
}
