import QtQuick
import Kit

// The clock races forwards through the stars and leaves the energy of the skipped time.
FullScreenAnimation {
    id: root

    readonly property real race: span(0, 0.62)
    readonly property real afterwards: span(0.62, 1)

    objectName: "time_warp_animation"
    seconds: 2.1
    accent: Theme.energy
    captionKey: "ANIMATION_TIME_WARP"

    StarStreaks { tint: root.accent; travel: 2 * root.race * root.race + 0.5 * root.afterwards; speed: root.race - root.afterwards }
    ClockDial {
        anchors.centerIn: parent
        tint: root.accent
        turns: 5 * root.race * root.race
        scale: 0.7 + 0.4 * root.race + 4 * root.afterwards
        opacity: 1 - root.span(0.62, 0.72)
    }
    Reveal { sprite: "icons/energy"; tint: root.accent; progress: root.afterwards }
}
