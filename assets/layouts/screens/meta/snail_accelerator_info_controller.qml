import QtQuick
import Kit

CentrePopup {
    objectName: "snail_accelerator_info_controller"
    titleKey: "INFO_ACCELERATOR_TITLE"
    hero: "icons/accelerator"
    accent: Theme.affordable

    Fact { icon: "icons/all_disasters"; textKey: "INFO_ACCELERATOR_EFFECT" }
    Fact { icon: "icons/accelerator_pack"; textKey: "INFO_ACCELERATOR_STACKING" }
    Fact { icon: "icons/tab_time_travel"; textKey: "INFO_KEPT_FOR_GOOD" }
}
