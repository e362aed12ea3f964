import QtQuick
import Kit

// What went wrong, and what to do about it.
BodyText {
    size: 14
    color: Qt.lighter(Theme.danger, 1.15)
}
