import QtQuick

// A picture, a title over a description, and its items at the right end: usually one button.
Panel {
    id: root

    default property alias trailing: trailingRow.data
    // More kit items under the description, such as a bar.
    property alias details: lines.data
    property alias icon: avatar.sprite
    property alias iconName: avatar.objectName
    property alias iconSize: avatar.size
    property alias framed: avatar.framed
    property alias title: heading.text
    property alias titleKey: heading.textKey
    property alias titleName: heading.objectName
    property alias description: body.text
    property alias descriptionKey: body.textKey
    property alias descriptionName: body.objectName

    implicitHeight: Math.max(avatar.size, lines.height, trailingRow.height) + 20

    Avatar { id: avatar; x: 10; anchors.verticalCenter: parent.verticalCenter; opacity: sprite ? 1 : 0 }
    Stack {
        id: lines
        x: root.icon ? avatar.size + 20 : 14
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - x - trailingRow.width - 18
        spacing: 3

        Label { id: heading; bold: true }
        Caption { id: body; centered: false; lineHeight: 1; visible: text !== "" }
    }
    Row {
        id: trailingRow
        x: parent.width - width - 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
    }
}
