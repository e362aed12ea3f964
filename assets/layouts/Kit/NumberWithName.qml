import QtQuick

// An amount over the name of its magnitude, for number_with_name_ui_controller and its rich variant. A name too long
// for its line draws its letters closer rather than shrink out of reading or break inside the word.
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
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            fontSizeMode: Text.FixedSize
            font.letterSpacing: tightened.spacing
            color: root.color
            centered: root.centered

            WordSpacing { id: tightened; target: name }
        }
    }
}
