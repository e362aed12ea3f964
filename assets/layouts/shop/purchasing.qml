import QtQuick
import Kit

Blocker {
    objectName: "purchasing"

    Rectangle { anchors.fill: parent; color: Theme.alpha(Theme.ground, 0.8) }
    Spinner { anchors.centerIn: parent }
    Heading { objectName: "m_wait_time"; y: parent.height / 2 + 40; width: parent.width; textKey: "PLEASE_WAIT" }
}
