import QtQuick
import Kit

CentrePopup {
    objectName: "using_time_stone_controller"
    titleKey: "TIME_STONE_TITLE"
    hero: "icons/time_stone"
    accent: Theme.darkEnergy

    Card {
        sunken: true
        spacing: 2

        Caption { textKey: "TIME_STONE_GAIN" }
        NumberFormats {
            ValueWithPower { objectName: "m_dark_energy_result"; icon: "icons/dark_energy"; size: 26; color: Theme.darkEnergy }
            NumberLine { objectName: "m_dark_energy_result2"; icon: "icons/dark_energy"; size: 26; color: Theme.darkEnergy }
        }
    }
    Card {
        BodyText { textKey: "TIME_STONE_RESTART"; size: 15 }
        PrimaryButton { objectName: "m_use_button"; textKey: "TIME_STONE_TRAVEL" }
    }
    Card {
        highlight: Theme.mindCrystal

        BodyText { textKey: "TIME_STONE_KEEP"; size: 15 }
        PriceButton { objectName: "m_use_crystals_button"; labelName: "m_crystals_to_use"; captionKey: "TIME_STONE_TRAVEL_AND_KEEP"; icon: "inline/mind_crystal"; size: 20 }
    }
    Cells {
        Stack {
            spacing: 0

            Caption { textKey: "TIME_STONE_BALANCE" }
            IconLabel { objectName: "m_your_crystals"; icon: "inline/mind_crystal" }
        }
        SecondaryButton { objectName: "m_shop_button"; height: Theme.touchSize; textKey: "MAIN_SHOP"; icon: "icons/shop" }
    }
}
