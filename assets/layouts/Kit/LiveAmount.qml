import QtQuick

// The universe's "energy", "dark_energy" or "atoms", which keeps itself current in the chosen format.
NumberFormats {
    id: root

    property string source: "energy"
    property string icon: source === "atoms" ? "icons/atom" : "icons/" + source
    property int size: Theme.headingSize
    property color color: Theme.text
    property bool centered: true

    ValueWithPower {
        property string component: "value_with_power_updater_controller"
        property string source: root.source

        icon: root.icon
        size: root.size
        color: root.color
        centered: root.centered
    }
    NumberLine {
        property string component: "big_number_ui_updater_controller"
        property string source: root.source

        icon: root.icon
        size: root.size
        color: root.color
        centered: root.centered
    }
}
