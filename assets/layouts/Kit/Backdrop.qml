import QtQuick

// Dims and blocks what lies behind a window. A press that does not turn into a drag is a tap.
Blocker {
    id: root

    property alias fade: shade.opacity
    property real maximumFade: 0.75
    property point pressedAt
    property bool dragged
    readonly property real dragThreshold: 10

    signal tapped

    onPressed: mouse => {
        pressedAt = Qt.point(mouse.x, mouse.y)
        dragged = false
    }
    onPositionChanged: mouse => dragged = dragged || Math.hypot(mouse.x - pressedAt.x, mouse.y - pressedAt.y) > dragThreshold
    onReleased: if (!dragged) tapped()

    Rectangle { id: shade; objectName: "shade"; anchors.fill: parent; color: "black"; opacity: root.maximumFade }
}
