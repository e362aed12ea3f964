import QtQuick
import Kit

Blocker {
    objectName: "ui_block"
}
