import QtQuick
import Kit

// A tile that is paid in mind crystals, with its short amount in the corner.
ShopTile {
    id: root

    currency: "inline/mind_crystal"

    Tag { objectName: "m_small_amount_text"; x: 5; y: 5; tone: root.accent; visible: text !== "" }
}
