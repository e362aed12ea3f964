import QtQuick
import Kit

CentrePopup {
    component Prize: Hero {
        height: 200
        size: 136
        celebrate: true
    }

    objectName: "reward_receive_controller"
    titleKey: "REWARD_TITLE"
    closable: false
    windowWidth: 370

    Prize { objectName: "m_crystals"; sprite: "inline/mind_crystal"; glow: Theme.mindCrystal }
    Prize { objectName: "m_warp"; sprite: "icons/time_warp"; glow: Theme.energy }
    Prize { objectName: "m_multiplier"; sprite: "icons/multiplier"; glow: Theme.gold }
    Prize { objectName: "m_power_crystals"; sprite: "inline/power_crystal"; glow: Theme.powerCrystal }
    Prize { objectName: "m_reality_crystals"; sprite: "inline/reality_crystal"; glow: Theme.realityCrystal }
    Prize {
        objectName: "m_time_warps_days"
        sprite: "icons/time_warp_" + days.text
        glow: Theme.energy

        Tag { id: days; objectName: "m_time_warps_days_lable"; x: parent.width / 2 + 34; y: 26; text: "1d"; size: 18 }
    }
    Heading { objectName: "m_name"; size: 26 }
    PrimaryButton { objectName: "m_ok"; textKey: "OK" }
}
