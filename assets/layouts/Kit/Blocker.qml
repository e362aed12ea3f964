import QtQuick

// Takes every touch that would reach what lies beneath it.
MouseArea {
    anchors.fill: parent
    preventStealing: true
    onWheel: wheel => wheel.accepted = true
}
