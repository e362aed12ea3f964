import QtQuick

// Dims and blocks what lies behind a window. A press that does not turn into a drag is a tap. A window's backdrop
// `stacks`: over another window's backdrop it dims much less, since the screen beneath is dark already.
Blocker {
    id: root

    property real fade: maximumFade
    property real maximumFade: 0.75
    property bool stacks
    property point pressedAt
    property bool dragged
    readonly property real dragThreshold: 10
    readonly property bool covering: stacks && BackdropStack.shown.indexOf(root) > 0
    readonly property real coveringShare: 0.45
    // How much of its fade it shows: it eases when a window below it leaves, but starts at once at what it should be.
    property real share: 1
    property bool switching

    signal tapped

    onPressed: mouse => {
        pressedAt = Qt.point(mouse.x, mouse.y)
        dragged = false
    }
    onPositionChanged: mouse => dragged = dragged || Math.hypot(mouse.x - pressedAt.x, mouse.y - pressedAt.y) > dragThreshold
    onReleased: if (!dragged) tapped()

    onVisibleChanged: {
        if (!stacks)
            return
        switching = true
        if (visible)
            BackdropStack.enter(root)
        else
            BackdropStack.leave(root)
        switching = false
    }
    onCoveringChanged: share = covering ? coveringShare : 1
    Component.onDestruction: BackdropStack.leave(root)

    Behavior on share {
        enabled: !root.switching

        NumberAnimation { duration: 250; easing.type: Easing.InOutQuad }
    }

    Rectangle { anchors.fill: parent; color: "black"; opacity: root.fade * root.share }
}
