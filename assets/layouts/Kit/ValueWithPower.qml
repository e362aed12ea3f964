import QtQuick
import Kit

// An amount as a mantissa times ten with a raised exponent, for value_with_power_ui_controller. Items put in it follow
// the exponent on its line.
Item {
    id: root

    default property alias trailing: line.data
    property alias valueName: value.objectName
    property alias powerName: power.objectName
    property alias icon: picture.sprite
    property alias iconTint: picture.tint
    property int size: Theme.headingSize
    property color color: Theme.text
    property bool centered: true

    width: parent?.cellWidth
    implicitWidth: 140
    implicitHeight: Math.ceil(size * 1.3)

    Row {
        id: line

        x: root.centered ? Math.round((root.width - width * scale) / 2) : 0
        spacing: 1
        scale: Math.min(1, root.width / Math.max(1, width))
        transformOrigin: Item.Left

        Sprite { id: picture; width: sprite ? size + 8 : 0; size: Math.round(root.size * 1.2) }
        Label { id: value; objectName: "m_value"; height: root.height; size: root.size; bold: true; color: root.color }
        Label { id: power; objectName: "m_power"; y: -1; size: Math.max(12, root.size * 0.62); bold: true; color: root.color }
    }
}
