import QtQuick
import Kit

// A boost for mind crystals, or free from time to time.
BoostPopup {
    TimerPlate { objectName: "m_timer" }
    BodyText { objectName: "m_desc" }
    Cells {
        PrimaryButton { objectName: "m_free_boost_button"; labelName: "m_free_remaining"; height: 58 }
        PriceButton {
            objectName: "m_use_crystals_button"
            labelName: "m_crystals_price"
            icon: "inline/mind_crystal"
            size: 20
        }
    }
}
