import QtQuick

// Dims and blocks what lies behind a window. A press that does not turn into a drag is a tap. A window's backdrop
// `stacks`: it knows when another window's backdrop lies over it, so that its window can step aside.
Blocker {
    id: root

    property alias fade: shade.opacity
    property real maximumFade: 0.75
    property bool stacks
    property point pressedAt
    property bool dragged
    readonly property real dragThreshold: 10
    // Another window's backdrop lies over this one's window.
    readonly property bool covered: stacks && BackdropStack.stacked.indexOf(root) >= 0
        && BackdropStack.stacked.indexOf(root) < BackdropStack.stacked.length - 1
    // Dimmed less than this, a window beneath still reads as part of the screen, so nothing on top may cover it.
    readonly property bool seeThrough: fade < 0.5
    // How dark it makes what lies behind it, which the sky beside the stage of a wide window takes on as well.
    readonly property real darkness: fade * opacity * (parent?.opacity ?? 1)

    signal tapped

    onPressed: mouse => {
        pressedAt = Qt.point(mouse.x, mouse.y)
        dragged = false
    }
    onPositionChanged: mouse => dragged = dragged || Math.hypot(mouse.x - pressedAt.x, mouse.y - pressedAt.y) > dragThreshold
    onReleased: if (!dragged) tapped()

    onVisibleChanged: {
        if (visible)
            BackdropStack.enter(root)
        else
            BackdropStack.leave(root)
    }
    Component.onCompleted: if (visible) BackdropStack.enter(root)
    Component.onDestruction: BackdropStack.leave(root)

    Rectangle { id: shade; objectName: "shade"; anchors.fill: parent; color: "black"; opacity: root.maximumFade }
}
