import QtQuick
import Kit

// Energy spirals into the black hole, which swells, collapses and bursts.
Item {
    objectName: "black_hole_animation"
    anchors.fill: parent
    visible: false

    Backdrop { objectName: "m_background" }
    Item {
        objectName: "m_window"
        anchors.fill: parent

        // Larger than the screen, so that it still covers it while the window is scaled down.
        Rectangle { anchors.fill: parent; anchors.margins: -parent.height; color: Theme.ground; opacity: 0.85 }
        ClipPlayer {
            id: player

            readonly property real swell: span(0, 0.6)
            readonly property real collapse: span(0.6, 0.72)
            readonly property real burst: span(0.72, 1)

            objectName: "m_animator"
            anchors.centerIn: parent
            clips: ({ show: 2.4 })

            Glow { size: 620; tint: Theme.darkEnergy; scale: 0.5 + 0.5 * player.swell; opacity: 0.8 * (1 - player.burst) }
            Repeater {
                model: 18

                Sprite {
                    required property int index
                    readonly property real fall: player.span(index * 0.015, 0.35 + index * 0.015)
                    readonly property real angle: index * 2.4 + fall * fall * 4
                    readonly property real distance: 330 * (1 - fall)

                    x: Math.cos(angle) * distance - size / 2
                    y: Math.sin(angle) * distance - size / 2
                    size: 36
                    sprite: "icons/energy"
                    scale: 1 - 0.6 * fall
                    opacity: Math.sin(fall * Math.PI)
                }
            }
            Sprite {
                anchors.centerIn: parent
                size: 300
                sprite: "icons/black_hole"
                scale: (0.6 + 0.4 * player.swell) * (1 - player.collapse)
                rotation: 25 * player.swell + 200 * player.collapse
            }
            Glow { sprite: "ui/rays"; size: 640; tint: Theme.darkEnergy; scale: player.burst; rotation: 50 * player.burst; opacity: 1 }
            Glow { size: 520; tint: Theme.darkEnergy; scale: Math.sqrt(player.burst); opacity: 1 - 0.5 * player.burst }
            Sprite { anchors.centerIn: parent; size: 160; sprite: "icons/energy"; scale: Math.sqrt(player.burst) }
            Sparks { count: 16; reach: 240; tint: Theme.text; looping: false; progress: player.burst }
        }
    }
}
