import QtQuick
import Kit
import "../main"

CentrePopup {
    objectName: "reality_crystals_creator_controller"
    titleKey: "REALITY_CREATOR_TITLE"
    hero: "inline/reality_crystal"
    heroSize: 96
    accent: Theme.realityCrystal
    spacing: 10

    // The whole tile takes the tap. The controller sets its figures.
    component Exchange: Pressable {
        id: offer

        property int crystals
        property int price
        property bool affordable
        property string currency

        width: parent.cellWidth
        height: 96

        Panel { anchors.fill: parent; color: Theme.mix(Theme.raised, Theme.realityCrystal, 0.1) }
        IconLabel { y: 8; width: parent.width; icon: "inline/reality_crystal"; iconSize: 30; size: 24; text: "+" + offer.crystals }
        Tag { x: parent.width - width + 4; y: -12; visible: offer.crystals > 1; text: "-10%" }
        Item {
            x: 6
            y: parent.height - height - 6
            width: parent.width - 2 * x
            height: 46

            ButtonFace { tone: Theme.affordableFace; rim: Theme.affordable; rimWidth: 2; lit: offer.affordable }
            IconLabel {
                width: parent.width
                height: parent.height - 3
                icon: "inline/" + offer.currency
                size: 20
                text: offer.price
                color: offer.affordable ? Theme.text : Theme.muted
            }
        }
    }

    Caption { textKey: "REALITY_CREATOR_TEXT"; size: 15 }
    ValueRow {
        titleKey: "CRYSTALS_OWNED"

        GlobalValue { anchors.fill: parent; source: "reality_crystals"; horizontalAlignment: Text.AlignRight }
    }
    // Each currency's balance over its two exchanges, side by side, so that the forge fits a short screen unscaled.
    Cells {
        spacing: 14

        Stack {
            spacing: 10

            CrystalStock { objectName: "m_get_more_power_crystals_button"; source: "power_crystals"; tone: Theme.powerCrystal }
            Cells {
                spacing: 8

                Exchange { objectName: "m_buy_1rc_using_pc_button"; currency: "power_crystal" }
                Exchange { objectName: "m_buy_10rc_using_pc_button"; currency: "power_crystal" }
            }
        }
        Stack {
            spacing: 10

            CrystalStock { objectName: "m_get_more_mind_crystals_button"; source: "mind_crystals"; tone: Theme.mindCrystal }
            Cells {
                spacing: 8

                Exchange { objectName: "m_buy_1rc_using_mc_button"; currency: "mind_crystal" }
                Exchange { objectName: "m_buy_10rc_using_mc_button"; currency: "mind_crystal" }
            }
        }
    }
}
