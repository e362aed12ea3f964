import QtQuick

// The motion of a refused tap: the `target` translation swings to both sides and settles.
SequentialAnimation {
    id: root

    property Translate target
    property real reach: 5

    NumberAnimation { target: root.target; property: "x"; to: root.reach; duration: 40; easing.type: Easing.OutQuad }
    NumberAnimation { target: root.target; property: "x"; to: -root.reach; duration: 80; easing.type: Easing.InOutQuad }
    NumberAnimation { target: root.target; property: "x"; to: root.reach * 0.6; duration: 70; easing.type: Easing.InOutQuad }
    NumberAnimation { target: root.target; property: "x"; to: 0; duration: 60; easing.type: Easing.InQuad }
}
