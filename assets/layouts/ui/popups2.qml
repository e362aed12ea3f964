import QtQuick
import Kit

Item {
    objectName: "popups2"
    anchors.fill: parent

    Item { objectName: "m_layer_0"; anchors.fill: parent }
    Item { objectName: "m_layer_1"; anchors.fill: parent }
}
