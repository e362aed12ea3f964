import QtQuick
import Kit

// A tab with a badge for what has become affordable on its page.
TabButton {
    property alias changesName: badge.changesName

    ChangesBadge { id: badge; anchors.topMargin: -7; anchors.rightMargin: -3 }
}
