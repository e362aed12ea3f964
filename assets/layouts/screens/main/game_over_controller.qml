import QtQuick
import Kit

CentrePopup {
    objectName: "game_over_controller"
    titleKey: "GAME_OVER_TITLE"
    hero: "icons/game_over"
    heroSize: 140
    accent: Theme.gold
    celebrate: true

    BodyText { objectName: "m_final_text" }
    Card {
        sunken: true

        Caption { textKey: "GAME_OVER_REWARD" }
        IconLabel { objectName: "m_crystal_reward"; icon: "inline/mind_crystal"; size: Theme.hugeSize; color: Theme.mindCrystal }
    }
    PrimaryButton { objectName: "m_reset_button"; textKey: "RESET_UNIVERSE"; icon: "ui/reset" }
}
