import QtQuick
import Morvane

// What every rebirth gives for good.
Card {
    title: "永久获得"
    padding: Theme.gap
    spacing: 4

    Hint { text: "星力获取+20%，天赋等级上限+12，服丹上限提高<br>境界压制减轻10级，副本与冥想次数各+1"; color: Theme.text }
}
