import QtQuick
import Kit

Panel {
    objectName: "statistics_item"
    height: 62

    Sprite { objectName: "m_icon"; x: 12; anchors.verticalCenter: parent.verticalCenter; size: 40 }
    Label { objectName: "m_title"; x: 64; y: 9; width: parent.width - x - 10; size: 14; color: Theme.muted }
    Label { objectName: "m_text"; x: 64; y: 29; width: parent.width - x - 10; height: 24; size: 18; bold: true }
}
