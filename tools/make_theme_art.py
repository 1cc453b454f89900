#!/usr/bin/python3
"""Makes the neutral faces of the skin frames that follow the interface theme.

Each face under assets/ui/theme/ is the grey of a frame drawn by tools/make_ui_art.py: its
brightness relative to the night theme's main colour, so that tinting the face with that colour
gives back (nearly) the original frame, and tinting it with another theme's colour gives the same
frame in that colour. Alpha is kept, so rounded corners and nine-slice borders stay as they were.

Keep NIGHT_MAIN equal to the night theme's main colour in game/menus/ui_color_themes.cpp.

Run after tools/make_ui_art.py: /usr/bin/python3 tools/make_theme_art.py
"""

from pathlib import Path

from PIL import Image

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"
NIGHT_MAIN = (0.36, 0.58, 1.0)

# Source frame (under assets/) -> neutral face (under assets/ui/theme/).
FACES = {
    "button": "button",
    "panel": "panel",
    "menu/panel": "menu_panel",
    "menu/frame": "frame",
    "toggle": "toggle",
    "dropdown": "dropdown",
    "input_field": "input_field",
}


def luminance(r, g, b):
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def neutral(source):
    reference = luminance(*(c * 255.0 for c in NIGHT_MAIN))
    out = Image.new("RGBA", source.size)
    pixels = []
    for r, g, b, a in source.getdata():
        grey = min(255, round(255.0 * luminance(r, g, b) / reference))
        pixels.append((grey, grey, grey, a))
    out.putdata(pixels)
    return out


def main():
    target = ASSETS / "ui" / "theme"
    target.mkdir(parents=True, exist_ok=True)
    for source, face in FACES.items():
        picture = Image.open(ASSETS / (source + ".png")).convert("RGBA")
        neutral(picture).save(target / (face + ".png"), optimize=True)


if __name__ == "__main__":
    main()
