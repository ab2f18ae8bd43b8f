"""Shared colours of the office art: warm daylight room, wooden desk, blue-grey computer."""

OUTLINE = "#3b2a20"
OUTLINE_SOFT = "#5a463a"

WALL = {"small": ("#efe2c8", "#e2d1b2", "#d3bf9c"),
        "medium": ("#e9e0cf", "#dbcfb9", "#cbbda3"),
        "large": ("#d9cbb3", "#cdbb9f", "#b9a483")}
FLOOR = ("#a8805a", "#8f6947", "#7a5638")
WOOD = {"small": ("#c99a62", "#b0824e", "#8e653a"),
        "medium": ("#b5814f", "#9a6a3f", "#7b5230"),
        "large": ("#7e4a2b", "#683b21", "#512c17")}
METAL = ("#d9dde2", "#b7bec6", "#8d96a1")
PLASTIC_DARK = ("#4a5058", "#383d44", "#2a2e33")
PLASTIC_LIGHT = ("#f2f0ea", "#dcd8cf", "#c2bdb2")
SCREEN = ("#3f6f96", "#2f5a7d", "#24475f")
SKY = ("#bfe0f2", "#9fd0ea", "#f7f3d9")
RED = ("#e0443a", "#b8322b", "#8e241f")
GREEN = ("#6aa84f", "#548a3d", "#3f6b2d")
PAPER = ("#fbf8f0", "#ece6d6", "#d8cfb9")
GOLD = ("#e7c35a", "#c9a13c", "#a07c25")
BLUE = ("#3d7cc9", "#2f63a6", "#244d82")
