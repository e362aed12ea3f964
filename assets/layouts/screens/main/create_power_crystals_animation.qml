import QtQuick
import Kit

CrystalForge {
    objectName: "create_power_crystals_animation"
    accent: Theme.powerCrystal
    ingredients: ["icons/energy"]
    crystal: "inline/power_crystal"
    captionKey: "ANIMATION_POWER_CRYSTALS"
}
