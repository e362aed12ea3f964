import QtQuick
import Kit

// The crystal balances over the upgrades that they pay for.
Item {
    objectName: "crystal_upgrades_page"
    anchors.fill: parent

    Cells {
        id: balances

        CrystalStock { objectName: "m_get_more_reality_crystals_button"; source: "reality_crystals"; tone: Theme.realityCrystal }
        CrystalStock { objectName: "m_get_more_power_crystals_button"; source: "power_crystals"; tone: Theme.powerCrystal }
    }
    ScrollList {
        objectName: "m_list"
        y: balances.height + 8
        width: parent.width
        height: parent.height - y

        Card {
            objectName: "m_info_reality_crystals"
            sunken: true

            Caption { textKey: "UPGRADES_REALITY_INFO"; size: 14 }
        }
        Card {
            objectName: "m_power_crystals_upgrade_item"
            visible: false
            highlight: Theme.powerCrystal
            color: Theme.raised
            padding: 16
            spacing: 10

            Heading { textKey: "UPGRADES_POWER_TITLE"; size: Theme.titleSize }
            Hero { sprite: "inline/power_crystal"; size: 112; glow: Theme.powerCrystal }
            Heading { objectName: "m_current_multiplier"; size: 48; color: Theme.powerCrystal }
            ProgressBar {
                objectName: "m_progress"
                tint: Theme.powerCrystal

                Rectangle { x: Math.round(parent.width / 3); width: 2; height: parent.height; color: Theme.line }
                Rectangle { x: Math.round(parent.width * 2 / 3); width: 2; height: parent.height; color: Theme.line }
            }
            Heading { objectName: "m_next_upgrade_info"; visible: text !== "" }
            Heading { objectName: "m_next_upgrade_info_2"; visible: text !== ""; color: Theme.affordable }
            PriceButton {
                objectName: "m_use_pc_button"
                labelName: "m_pc_price"
                icon: "inline/power_crystal"
                captionKey: "UPGRADES_EMPOWER"
                size: 22
            }
        }
        Card {
            objectName: "m_info_power_crystals"
            visible: false
            sunken: true

            Caption { textKey: "UPGRADES_POWER_INFO"; size: 14 }
        }
    }
}
