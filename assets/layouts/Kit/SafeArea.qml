import QtQuick

// Fills the part of the stage that no notch or system bar covers.
Item {
    property string component: "adaptive_rect"
    property bool adaptiveWidth: true
    property bool adaptiveHeight: true
    property real leftInset
    property real rightInset
    property real topInset
    property real bottomInset

    anchors.fill: parent
    anchors.leftMargin: adaptiveWidth ? leftInset : 0
    anchors.rightMargin: adaptiveWidth ? rightInset : 0
    anchors.topMargin: adaptiveHeight ? topInset : 0
    anchors.bottomMargin: adaptiveHeight ? bottomInset : 0
}
