import QtQuick
import Kit
import "../screens/widgets"

CentrePopup {
    objectName: "free_reward_controller"
    titleKey: "FREE_REWARD_TITLE"
    hero: "icons/gift"
    heroName: "m_reward_image"
    heroSize: 132
    accent: Theme.gold
    celebrate: true

    Card {
        highlight: Theme.gold
        color: Theme.well
        padding: 16

        Heading { objectName: "m_name"; size: 28; color: Theme.gold }
    }
    BodyText { textKey: watchButton.playsAd ? "FREE_REWARD_FOR_AD" : "FREE_REWARD_WITH_PASS" }
    TimerPlate { objectName: "m_time_remain"; running: false }
    AdButton { id: watchButton; objectName: "m_watch_button"; labelName: "m_watch_button_text"; height: 58 }
}
