#!/usr/bin/python3
"""Draws the play HUD's own pictures into assets/hud/: the steering arrows of the on-screen
button scheme (steer_left, steer_right), 128 x 128, white on transparent so that an image colour
tints them. They are the arrow glyphs of the Fork Awesome icon font (Debian package
fonts-fork-awesome, SIL OFL 1.1), the source of the interface's other glyph icons.

Run: /usr/bin/python3 tools/make_hud_art.py (writes next to itself, in ../assets/hud)
"""

from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "assets" / "hud"
ICON_FONT = Path("/usr/share/fonts/truetype/fork-awesome/forkawesome-webfont.ttf")
SIZE = 128
GLYPHS = {"steer_left": 0xF060, "steer_right": 0xF061}  # arrow-left, arrow-right


def glyph_icon(code):
    font = ImageFont.truetype(str(ICON_FONT), int(SIZE * 0.72))
    mask = Image.new("L", (SIZE, SIZE), 0)
    draw = ImageDraw.Draw(mask)
    left, top, right, bottom = draw.textbbox((0, 0), chr(code), font=font)
    draw.text(((SIZE - (right - left)) / 2 - left, (SIZE - (bottom - top)) / 2 - top), chr(code),
              font=font, fill=255)
    icon = Image.new("RGBA", (SIZE, SIZE), (255, 255, 255, 0))
    icon.putalpha(mask)
    return icon


def main():
    if not ICON_FONT.is_file():
        raise SystemExit(f"missing {ICON_FONT}: install fonts-fork-awesome")
    OUT.mkdir(parents=True, exist_ok=True)
    for name, code in GLYPHS.items():
        glyph_icon(code).save(OUT / f"{name}.png", optimize=True)


if __name__ == "__main__":
    main()
