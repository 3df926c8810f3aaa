import QtQuick
import QtQuick.Layouts
import Morvane

// The rebirth pool, which offers rebirth and meditation.
ColumnLayout {
    spacing: Theme.gap

    Tabs { id: tabs; labels: ["转生", "冥想"] }
    Loader {
        Layout.fillWidth: true
        Layout.fillHeight: true
        source: tabs.current === 0 ? "RebirthView.qml" : "MeditationView.qml"
    }
}
