import QtQuick

// An amount over the name of its magnitude, for number_with_name_ui_controller and its rich variant. A name too long
// for its line takes a second one rather than shrink out of reading.
Stack {
    id: root

    property alias icon: number.icon
    property alias iconTint: number.iconTint
    property alias size: number.size
    property alias color: number.color
    property alias centered: number.centered
    property alias nameSize: name.size
    property alias nameColor: name.color

    spacing: -2

    IconLabel { id: number; labelName: "m_number"; size: Theme.titleSize }
    Item {
        objectName: "m_name_holder"
        width: root.cellWidth
        height: Math.ceil(name.size * 1.25) * Math.max(1, name.lineCount)

        Label {
            id: name
            objectName: "m_name"
            anchors.fill: parent
            size: Math.max(Theme.smallestSize, Math.round(root.size * 0.5))
            wrapMode: Text.Wrap
            maximumLineCount: 2
            fontSizeMode: Text.FixedSize
            lineHeight: 0.9
            color: root.color
            centered: root.centered
        }
    }
}
