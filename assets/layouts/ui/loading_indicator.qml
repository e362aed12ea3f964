import QtQuick
import Kit

Backdrop {
    objectName: "loading_indicator"

    Spinner { anchors.centerIn: parent; size: 64 }
}
