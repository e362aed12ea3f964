import QtQuick
import Kit

// The balances, the energy, and the shortcuts to whatever is on offer.
Item {
    height: shortcuts.y + Math.max(shortcuts.height, 58) + 4

    // The balances share what the menu button leaves of the width, the mind crystals taking the most.
    Row {
        id: balances

        readonly property real unit: (parent.width - x - 56 - 3 * spacing) / 378

        objectName: "m_indicators_holder"
        x: 6; y: 4
        spacing: 4

        Indicator { objectName: "m_button_crystals"; width: 110 * balances.unit; source: "mind_crystals"; icon: "inline/mind_crystal" }
        Indicator { objectName: "m_button_power_crystals"; width: 96 * balances.unit; source: "power_crystals"; icon: "inline/power_crystal" }
        Indicator { objectName: "m_button_reality_crystals"; width: 86 * balances.unit; source: "reality_crystals"; icon: "inline/reality_crystal" }
        Indicator { objectName: "m_button_multipliers"; width: 86 * balances.unit; source: "permanent_multiplier"; icon: "icons/multiplier" }
    }
    IconButton {
        objectName: "m_menu_button"
        x: parent.width - 52; y: 2; width: 48; height: 48
        icon: "ui/menu"

        CloudBadge {}
    }

    Pressable {
        objectName: "m_equivalent_button"
        x: 6; y: 56; width: 66; height: 76

        Panel { anchors.fill: parent; color: Theme.alpha(Theme.panel, 0.85) }
        Sprite { objectName: "m_equivalent_icon"; x: 7; y: 5; size: 52 }
        ProgressBar { objectName: "m_equivalent_progress"; x: 7; y: 60; width: 52; height: 10 }
    }
    Pressable {
        objectName: "m_energy_info_button"
        x: 78; y: 48; width: parent.width - 2 * x; height: 96
        pressedScale: 0.97

        Glow { size: 230; opacity: 0.3; anchors.verticalCenterOffset: -12 }
        Item {
            width: parent.width
            height: 74

            ValueWithPower {
                property string component: "value_with_power_updater_controller"
                property string source: "energy"

                objectName: "m_old_numbers_format_holder"
                anchors.centerIn: parent
                width: parent.width
                icon: "icons/energy"
                size: 38
            }
            NumberWithName {
                property string component: "big_number_ui_updater_controller"
                property string source: "energy"

                objectName: "m_new_numbers_format_holder"
                y: Math.round((parent.height - height) / 2)
                width: parent.width
                icon: "icons/energy"
                size: 40
                nameColor: Qt.lighter(Theme.energy, 1.4)
            }
        }
        LiveAmount { objectName: "m_dark_energy"; y: 76; width: parent.width; source: "dark_energy"; size: 14; color: "#D3B8FF" }
    }
    Pressable {
        objectName: "m_shop_button"
        x: parent.width - 72; y: 56; width: 66; height: 76

        Panel { anchors.fill: parent; color: Theme.alpha(Theme.panel, 0.85) }
        Sprite { x: 8; y: 4; size: 50; sprite: "icons/shop" }
        Heading { x: 3; y: 55; width: 60; size: Math.max(13, Theme.smallestSize); textKey: "MAIN_SHOP" }
        ChangesBadge { changesName: "shop" }
    }

    Shortcuts { id: shortcuts; x: 6; y: 146; width: infoButton.x - x }
    IconButton { id: infoButton; objectName: "m_disasters_button"; x: buyMode.x - width - 2; y: buyMode.y + 6; icon: "ui/info" }
    Pressable {
        id: buyMode
        objectName: "m_upgrade_type_button"
        x: parent.width - width - 6; y: parent.height - height - 6; width: 70; height: 56

        ButtonFace { tone: Theme.high; rim: Theme.accent }
        Heading { x: 4; y: 5; width: parent.width - 8; height: 18; size: Theme.smallestSize; textKey: "MAIN_BUY_MODE" }
        Heading { objectName: "m_upgrade_type_text"; y: 24; width: parent.width; height: 26; size: 19 }
    }
}
