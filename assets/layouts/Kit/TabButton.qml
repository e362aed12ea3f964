import QtQuick

// One tab of a TabBar. Its controller shows `page` while it is selected.
Pressable {
    id: root

    property Item page
    property bool selected
    property color accent: Theme.accent
    property alias text: label.text
    property alias textKey: label.textKey
    property alias icon: label.icon
    property alias iconTint: label.iconTint

    width: parent?.cellWidth
    pressedScale: 0.97

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius - 3
        color: Theme.mix(Theme.raised, root.accent, 0.22)
        border.color: root.accent
        opacity: root.selected ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: 120 } }
    }
    IconLabel {
        id: label
        x: 6
        width: parent.width - 2 * x
        height: parent.height
        size: 15
        color: root.selected ? Theme.text : Theme.muted
    }
}
