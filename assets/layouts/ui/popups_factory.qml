import QtQuick
import Kit

Item {
    objectName: "popups_factory"
    anchors.fill: parent
}
