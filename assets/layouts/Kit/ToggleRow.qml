import QtQuick

// A setting that is on or off. Its controller sets `checked`.
MenuRow {
    id: root

    property bool checked

    arrow: false
    trailingRoom: 74

    Rectangle {
        x: parent.width - width - 12
        anchors.verticalCenter: parent.verticalCenter
        width: 52
        height: 30
        radius: 15
        color: root.checked ? Theme.affordableFace : Theme.well
        border.color: root.checked ? Theme.affordable : Theme.line

        Rectangle {
            objectName: root.checked ? "m_enabled_object" : "m_disabled_object"
            x: root.checked ? 26 : 4
            y: 4
            width: 22
            height: 22
            radius: 11
            color: root.checked ? Theme.affordable : Theme.muted

            Behavior on x { NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }
        }
    }
}
