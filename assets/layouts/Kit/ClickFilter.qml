import QtQuick

// Covers the screen and lets taps through to one control only.
Blocker {
    property string component: "click_filter_helper"
    property bool interactable: true
}
