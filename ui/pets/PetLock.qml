import QtQuick
import QtQuick.Layouts
import Morvane

// The lock on the rerolls, beside a `hint` about those above it.
RowLayout {
    id: lock

    property string hint

    Hint { text: lock.hint + "<br>锁定后无法刷新，以免误触。" }
    // Without a pet there is nothing to lock.
    Button { name: "ChongWu.suoDingText"; icon: "图标/锁"; enabled: !Game.widget("ChongWu.noPetGo").visible; action: "ChongWu.suoDing" }
}
