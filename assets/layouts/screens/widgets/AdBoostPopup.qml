import QtQuick
import Kit

// A boost for an ad. Its items are further buttons, in line with the ad's.
BoostPopup {
    default property alias buttons: buttonLine.data

    items: [
        TimerPlate { objectName: "m_timer" },
        BodyText { objectName: "m_desc" },
        Cells {
            id: buttonLine

            AdButton { objectName: "m_show_ad_button"; labelName: "m_button_text"; height: 58 }
        },
        Caption { objectName: "m_num_remain_text"; size: 14 }
    ]
}
