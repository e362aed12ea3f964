import QtQuick
import Kit

// A booster whose price is covered while the player has some in stock.
BoosterTile {
    id: root

    buttonItems: Item {
        objectName: "m_free_panel_holder"
        anchors.fill: parent
        visible: false

        ButtonFace { tone: Theme.affordable }
        Heading { width: parent.width; height: parent.height - 3; textKey: "SHOP_USE"; color: Theme.ink }
    }

    Item {
        objectName: "m_free_use_holder"
        x: root.width - 6
        y: 6
        visible: false

        Tag { objectName: "m_free_count_text"; x: -width; size: 14; tone: Theme.affordable }
    }
}
