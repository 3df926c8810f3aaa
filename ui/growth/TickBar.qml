import QtQuick
import Morvane

// The time to the next tick, as a row of lights, one a second. The game idles on this page for hours, and
// the window then wakes once a second, on the second counted from the tick: a bar that crept pixel by pixel
// would cost it sixty frames a second. So the lights count the timer's seconds to the nearest, which a wake
// that comes a step or two late still shows alike. Behind another page they rest, since a light that changes
// unseen still costs the window a frame.
Row {
    id: bar

    readonly property int lights: 5
    readonly property WidgetView timer: Game.widget("XiuLian.ExpSlider")
    readonly property int lit: visible ? Math.round(timer.value * lights) : 0

    spacing: 3

    Repeater {
        model: bar.lights

        Rectangle {
            required property int index

            width: 32
            height: 6
            radius: 2
            color: index < bar.lit ? Theme.azure : Theme.line
        }
    }
}
