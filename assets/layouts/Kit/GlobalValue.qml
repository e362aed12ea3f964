import QtQuick

// A balance that keeps itself current: "mind_crystals", "power_crystals", "reality_crystals", "permanent_multiplier"
// or "accelerators". Crystals come with their mark while `sprites` is on.
Heading {
    property string component: "global_value_text_controller"
    property string source
    property bool sprites: true
}
