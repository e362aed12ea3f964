import QtQuick
import Kit

// The clock spins backwards and swallows the stars, and dark energy bursts out on the sound's chord.
FullScreenAnimation {
    id: root

    readonly property real arrival: 1.65 / seconds
    readonly property real rewind: span(0, arrival)
    readonly property real collapse: span(arrival - 0.08, arrival)
    readonly property real afterwards: span(arrival, 1)

    objectName: "time_travel_animation"
    seconds: 3.7
    accent: Theme.darkEnergy
    captionKey: afterwards > 0 ? "ANIMATION_TIME_TRAVEL_ARRIVED" : "ANIMATION_TIME_TRAVEL"

    StarStreaks {
        tint: root.accent
        travel: 0.3 * root.afterwards - 2.2 * root.rewind * root.rewind
        speed: root.afterwards > 0 ? Math.pow(1 - root.afterwards, 4) : root.rewind
    }
    ClockDial {
        anchors.centerIn: parent
        visible: root.collapse < 1
        tint: root.accent
        turns: -6 * root.rewind * root.rewind
        scale: (0.85 + 0.25 * root.rewind) * (1 - root.collapse * root.collapse)
    }
    Vortex { sprites: ["icons/energy", "icons/atom"]; progress: root.rewind }
    Reveal { sprite: "icons/dark_energy"; tint: root.accent; progress: root.afterwards }
}
