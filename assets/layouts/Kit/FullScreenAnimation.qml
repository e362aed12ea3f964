import QtQuick

// The layout of a `full_screen_animation`. Its items lie around the middle of the screen and derive their looks from
// `progress` and `span`.
Item {
    id: root

    default property alias items: player.data
    property real seconds
    property color accent: Theme.accent
    property alias captionKey: caption.textKey
    readonly property alias progress: player.progress

    function span(from: real, to: real): real {
        return player.span(from, to)
    }

    anchors.fill: parent
    visible: false

    Backdrop {
        objectName: "m_background"

        Rectangle { anchors.fill: parent; color: Theme.mix(Theme.ground, root.accent, 0.04) }
    }
    Item {
        objectName: "m_window"
        anchors.fill: parent

        ClipPlayer {
            id: player
            objectName: "m_animator"
            x: parent.width / 2
            y: parent.height * 0.45
            clips: ({ show: root.seconds })
        }
        Heading { id: caption; x: 20; y: player.y + 220; width: parent.width - 2 * x; size: 26 }
    }
}
