import QtQuick
import Kit

Backdrop {
    objectName: "tint"
    visible: false
    fade: 1
}
