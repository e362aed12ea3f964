import QtQuick
import Kit
import "../widgets"

BoostPopup {
    objectName: "disaster_boost_controller"
    titleKey: "DISASTER_BOOST_TITLE"
    hero: "icons/speed_boost"
    heroName: "m_icon"
    effectName: "m_desc"

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        Sprite { sprite: "icons/speed_boost"; size: 48 }
        Heading { objectName: "m_multiplier"; height: 48; size: Theme.hugeSize; color: Theme.gold }
    }
    Stack {
        objectName: "m_show_ad_object"

        AdButton { objectName: "m_show_ad_button"; textKey: "WATCH"; height: 58 }
    }
    Stack {
        objectName: "m_progress_bar_object"

        ProgressBar { objectName: "m_progress_current"; labelName: "m_timer"; height: 40; font.pixelSize: Theme.headingSize }
    }
}
