import QtQuick
import Morvane

// The time to the next tick, as a row of lights. The game idles on this page for hours, and a bar that crept
// pixel by pixel would cost five times the repaints. Behind another page the lights rest, since a light that
// changes unseen still costs the window a frame.
Row {
    id: bar

    readonly property int lights: 20
    readonly property WidgetView timer: Game.widget("XiuLian.ExpSlider")
    readonly property int lit: visible ? Math.ceil(timer.value * lights) : 0

    spacing: 2

    Repeater {
        model: bar.lights

        Rectangle {
            required property int index

            width: 7
            height: 6
            radius: 2
            color: index < bar.lit ? Theme.azure : Theme.line
        }
    }
}
