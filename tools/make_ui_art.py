#!/usr/bin/python3
"""Draws the interface's pictures into assets/:

- the skin every screen shares: button (and its action, success and danger colours), panel,
  menu/panel, menu/frame, menu/highlight, menu/glow, the controls' toggle, slider_track,
  dropdown and input_field, the full-screen black and panel_shade, the loading bar and gauges;
- the logo, the splash, the menu and loading backgrounds;
- the icons under ui/icons/ (128 x 128): glyphs of the Fork Awesome icon font (Debian package
  fonts-fork-awesome, SIL OFL 1.1) in white on transparent, so an image colour tints them, and
  coin, diamond, star, trophy, wheel, steering wheel and pedals drawn here in their own colours;
- the reward and menu pictures (rewards/*, menu/padlock, menu/tick, menu/swatch, ...).

Frames are drawn at twice the size they usually take on a 1280 x 720 canvas and stretched as
nine-slice pictures (see the border table in content/widgets.cpp), so rounded corners and edges
keep their shape at any size. Every picture is a function of this script alone: the same script
gives the same bytes.

Run: /usr/bin/python3 tools/make_ui_art.py (writes next to itself, in ../assets)
"""

import math
import re
from pathlib import Path

import cairo
from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"
ICON_FONT = Path("/usr/share/fonts/truetype/fork-awesome/forkawesome-webfont.ttf")
ICON_CSS = Path("/usr/share/fonts-fork-awesome/css/fork-awesome.css")
DISPLAY_FONT = ASSETS / "fonts" / "Lato-Black.ttf"

ICON = 128

# The palette (the same as content/menu_scenes/menu_style.hpp).
NIGHT = (0.07, 0.10, 0.18)
PANEL_TOP = (0.20, 0.27, 0.43)
PANEL_BOTTOM = (0.12, 0.16, 0.29)
EDGE = (0.50, 0.66, 0.95)
SECONDARY = ((0.40, 0.62, 0.98), (0.20, 0.38, 0.80))
ACTION = ((1.00, 0.68, 0.22), (0.93, 0.40, 0.06))
SUCCESS = ((0.44, 0.86, 0.44), (0.18, 0.60, 0.24))
DANGER = ((0.98, 0.42, 0.38), (0.76, 0.14, 0.14))
GOLD = ((1.00, 0.90, 0.42), (0.93, 0.62, 0.08), (0.62, 0.36, 0.02))
CYAN = ((0.75, 0.97, 1.00), (0.30, 0.78, 0.98), (0.08, 0.42, 0.72))


# --- drawing helpers ---------------------------------------------------------------------------


def surface(width, height):
    s = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    return s, cairo.Context(s)


def to_image(s):
    """Cairo's premultiplied BGRA as a PIL RGBA picture."""
    s.flush()
    return Image.frombuffer("RGBA", (s.get_width(), s.get_height()), bytes(s.get_data()), "raw", "BGRa",
                            s.get_stride(), 1).copy()


def save(picture, name):
    if isinstance(picture, cairo.ImageSurface):
        picture = to_image(picture)
    path = ASSETS / (name + ".png")
    path.parent.mkdir(parents=True, exist_ok=True)
    picture.save(path, "PNG", optimize=True)


def rounded(ctx, x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def vertical(y0, y1, *stops):
    g = cairo.LinearGradient(0, y0, 0, y1)
    for i, colour in enumerate(stops):
        g.add_color_stop_rgba(i / max(1, len(stops) - 1), *colour, 1.0) if len(colour) == 3 else \
            g.add_color_stop_rgba(i / max(1, len(stops) - 1), *colour)
    return g


def shadow(picture, offset=(0, 6), blur=6, opacity=0.55):
    """`picture` over a soft shadow of itself."""
    alpha = picture.getchannel("A").point(lambda a: int(a * opacity))
    shade = Image.new("RGBA", picture.size, (0, 0, 0, 0))
    shade.putalpha(alpha)
    shade = ImageChops.offset(shade, *offset).filter(ImageFilter.GaussianBlur(blur))
    return Image.alpha_composite(shade, picture)


def framed_box(width, height, radius, top, bottom, edge, inset=10, lip=0, edge_alpha=0.75, sheen=0.28):
    """A rounded box with a gradient body, a light top edge, an outline, an optional darker lip
    under it (a pressable look) and a drop shadow, inside a transparent margin of `inset`."""
    s, ctx = surface(width, height)
    x, y, w, h = inset, inset, width - 2 * inset, height - 2 * inset - lip
    if lip:
        rounded(ctx, x, y + lip, w, h, radius)
        ctx.set_source_rgb(*(c * 0.55 for c in bottom))
        ctx.fill()
    rounded(ctx, x, y, w, h, radius)
    ctx.set_source(vertical(y, y + h, top, bottom))
    ctx.fill_preserve()
    ctx.set_source_rgba(*edge, edge_alpha)
    ctx.set_line_width(3)
    ctx.stroke()
    # The light top edge: a thin bright band inside the top of the outline.
    ctx.save()
    rounded(ctx, x + 3, y + 3, w - 6, h - 6, radius - 3)
    ctx.clip()
    g = cairo.LinearGradient(0, y, 0, y + min(h * 0.5, 2.2 * radius))
    g.add_color_stop_rgba(0, 1, 1, 1, sheen)
    g.add_color_stop_rgba(1, 1, 1, 1, 0)
    ctx.set_source(g)
    ctx.paint()
    ctx.restore()
    return shadow(to_image(s), offset=(0, 4), blur=max(2, inset // 2))


def white_square(name, colour=(1, 1, 1), size=8, opacity=1.0):
    save(Image.new("RGBA", (size, size), tuple(round(c * 255) for c in colour) + (round(opacity * 255),)), name)


# --- glyph icons --------------------------------------------------------------------------------


def icon_codes():
    """Fork Awesome's names and code points, from the package's style sheet."""
    codes = {}
    text = ICON_CSS.read_text()
    for names, code in re.findall(r"((?:\.fa-[a-z0-9-]+:before,?\s*)+)\{\s*content:\s*\"\\(f[0-9a-f]+)\"", text):
        for name in re.findall(r"\.fa-([a-z0-9-]+):before", names):
            codes[name] = chr(int(code, 16))
    return codes


def glyph_mask(font_path, char, box, size=None):
    """The glyph `char` as an alpha mask fitted into a square of `box` pixels, centred."""
    font = ImageFont.truetype(str(font_path), size or box * 4)
    left, top, right, bottom = font.getbbox(char)
    big = Image.new("L", (right - left + 8, bottom - top + 8), 0)
    ImageDraw.Draw(big).text((4 - left, 4 - top), char, fill=255, font=font)
    scale = box / max(big.size)
    small = big.resize((max(1, round(big.size[0] * scale)), max(1, round(big.size[1] * scale))), Image.LANCZOS)
    mask = Image.new("L", (box, box), 0)
    mask.paste(small, ((box - small.size[0]) // 2, (box - small.size[1]) // 2))
    return mask


def white_icon(mask, size=ICON, margin=12):
    """A white icon with a soft dark shadow (the shadow stays dark under any tint: depth)."""
    picture = Image.new("RGBA", (size, size), (255, 255, 255, 0))
    inner = mask.resize((size - 2 * margin, size - 2 * margin), Image.LANCZOS)
    full = Image.new("L", (size, size), 0)
    full.paste(inner, (margin, margin))
    picture.putalpha(full)
    return shadow(picture, offset=(0, 3), blur=3, opacity=0.45)


GLYPH_ICONS = {
    "ring": "circle-o",
    "clock": "clock-o",
    "speed": "tachometer",
    "nitro": "bolt",
    "pause": "pause",
    "reset": "refresh",
    "play": "play",
    "back": "arrow-left",
    "settings": "cog",
    "garage": "car",
    "profile": "user",
    "gift": "gift",
    "star_empty": "star-o",
    "lock": "lock",
    "lock_open": "unlock",
    "tick": "check",
    "sound_on": "volume-up",
    "sound_off": "volume-off",
    "music": "music",
    "info": "info-circle",
    "exit": "power-off",
    "cart": "shopping-cart",
    "video": "video-camera",
    "paint": "paint-brush",
    "arrow": "arrow-up",
    "camera": "camera",
    "close": "times",
    "plus": "plus",
    "minus": "minus",
    "flag": "flag-checkered",
    "share": "share-alt",
    "rate": "thumbs-up",
    "level": "map",
    "map_pin": "map-marker",
    "upgrade": "arrow-circle-up",
    "engine": "cogs",
    "brakes": "stop-circle",
    "handling": "random",
}


def make_glyph_icons():
    codes = icon_codes()
    for name, glyph in GLYPH_ICONS.items():
        save(white_icon(glyph_mask(ICON_FONT, codes[glyph], ICON)), "ui/icons/" + name)
    save(white_icon(glyph_mask(ICON_FONT, codes["volume-up"], ICON)), "menu/sound_on")
    save(white_icon(glyph_mask(ICON_FONT, codes["volume-off"], ICON)), "menu/sound_off")


# --- coloured icons -----------------------------------------------------------------------------


def radial(cx, cy, r, inner, outer):
    g = cairo.RadialGradient(cx - r * 0.3, cy - r * 0.35, r * 0.1, cx, cy, r)
    g.add_color_stop_rgb(0, *inner)
    g.add_color_stop_rgb(1, *outer)
    return g


def star_path(ctx, cx, cy, outer, inner, points=5, turn=-math.pi / 2):
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = turn + i * math.pi / points
        (ctx.move_to if i == 0 else ctx.line_to)(cx + r * math.cos(a), cy + r * math.sin(a))
    ctx.close_path()


def coin(ctx, cx, cy, r):
    light, mid, dark = GOLD
    ctx.arc(cx, cy + r * 0.08, r, 0, 2 * math.pi)
    ctx.set_source_rgb(*dark)
    ctx.fill()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.set_source(radial(cx, cy, r, light, mid))
    ctx.fill()
    ctx.arc(cx, cy, r * 0.74, 0, 2 * math.pi)
    ctx.set_source_rgba(*dark, 0.55)
    ctx.set_line_width(r * 0.07)
    ctx.stroke()
    star_path(ctx, cx, cy + r * 0.03, r * 0.48, r * 0.2)
    ctx.set_source_rgba(*dark, 0.8)
    ctx.fill_preserve()
    ctx.set_source_rgba(1, 0.97, 0.75, 0.7)
    ctx.set_line_width(r * 0.03)
    ctx.stroke()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.set_source_rgba(*dark, 0.9)
    ctx.set_line_width(r * 0.06)
    ctx.stroke()


def diamond(ctx, cx, cy, r):
    light, mid, dark = CYAN
    top, girdle, bottom = cy - r * 0.62, cy - r * 0.18, cy + r * 0.85
    left, right = cx - r, cx + r
    # Crown facets, then the pavilion, each shaded from a light above left.
    facets = [
        ([(left, girdle), (cx - r * 0.55, top), (cx - r * 0.2, girdle)], light),
        ([(cx - r * 0.55, top), (cx, top), (cx - r * 0.2, girdle)], (0.9, 1.0, 1.0)),
        ([(cx, top), (cx + r * 0.55, top), (cx + r * 0.2, girdle)], light),
        ([(cx, top), (cx + r * 0.2, girdle), (cx - r * 0.2, girdle)], mid),
        ([(cx + r * 0.55, top), (right, girdle), (cx + r * 0.2, girdle)], mid),
        ([(left, girdle), (cx - r * 0.2, girdle), (cx, bottom)], mid),
        ([(cx - r * 0.2, girdle), (cx + r * 0.2, girdle), (cx, bottom)], light),
        ([(cx + r * 0.2, girdle), (right, girdle), (cx, bottom)], dark),
    ]
    for points, colour in facets:
        ctx.move_to(*points[0])
        for p in points[1:]:
            ctx.line_to(*p)
        ctx.close_path()
        ctx.set_source_rgb(*colour)
        ctx.fill_preserve()
        ctx.set_source_rgba(1, 1, 1, 0.5)
        ctx.set_line_width(r * 0.025)
        ctx.stroke()
    ctx.move_to(left, girdle)
    for p in [(cx - r * 0.55, top), (cx + r * 0.55, top), (right, girdle), (cx, bottom)]:
        ctx.line_to(*p)
    ctx.close_path()
    ctx.set_source_rgb(0.04, 0.22, 0.42)
    ctx.set_line_width(r * 0.06)
    ctx.stroke()


def gold_star(ctx, cx, cy, r):
    light, mid, dark = GOLD
    star_path(ctx, cx, cy + r * 0.06, r, r * 0.45)
    ctx.set_source_rgb(*dark)
    ctx.fill()
    star_path(ctx, cx, cy, r, r * 0.45)
    ctx.set_source(radial(cx, cy, r, light, mid))
    ctx.fill_preserve()
    ctx.set_source_rgb(*dark)
    ctx.set_line_width(r * 0.06)
    ctx.stroke()
    star_path(ctx, cx - r * 0.05, cy - r * 0.08, r * 0.5, r * 0.22)
    ctx.set_source_rgba(1, 1, 0.9, 0.45)
    ctx.fill()


def trophy(ctx, cx, cy, r):
    light, mid, dark = GOLD
    ctx.set_line_width(r * 0.1)
    ctx.set_source_rgb(*mid)
    for side in (-1, 1):  # handles
        ctx.arc(cx + side * r * 0.58, cy - r * 0.35, r * 0.26, 0, 2 * math.pi)
        ctx.stroke()
    ctx.move_to(cx - r * 0.62, cy - r * 0.75)
    ctx.line_to(cx + r * 0.62, cy - r * 0.75)
    ctx.curve_to(cx + r * 0.62, cy + r * 0.05, cx + r * 0.25, cy + r * 0.2, cx + r * 0.1, cy + r * 0.28)
    ctx.line_to(cx + r * 0.1, cy + r * 0.55)
    ctx.line_to(cx - r * 0.1, cy + r * 0.55)
    ctx.line_to(cx - r * 0.1, cy + r * 0.28)
    ctx.curve_to(cx - r * 0.25, cy + r * 0.2, cx - r * 0.62, cy + r * 0.05, cx - r * 0.62, cy - r * 0.75)
    ctx.close_path()
    g = cairo.LinearGradient(cx - r * 0.6, 0, cx + r * 0.6, 0)
    g.add_color_stop_rgb(0, *mid)
    g.add_color_stop_rgb(0.35, *light)
    g.add_color_stop_rgb(1, *dark)
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.set_source_rgb(*dark)
    ctx.set_line_width(r * 0.05)
    ctx.stroke()
    rounded(ctx, cx - r * 0.42, cy + r * 0.55, r * 0.84, r * 0.3, r * 0.06)
    ctx.set_source(vertical(cy + r * 0.55, cy + r * 0.85, (0.55, 0.32, 0.12), (0.32, 0.17, 0.06)))
    ctx.fill()
    star_path(ctx, cx, cy - r * 0.32, r * 0.22, r * 0.1)
    ctx.set_source_rgba(1, 1, 0.85, 0.8)
    ctx.fill()


def wheel(ctx, cx, cy, r):
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.set_source_rgb(1, 1, 1)
    ctx.fill()
    ctx.arc(cx, cy, r * 0.66, 0, 2 * math.pi)
    ctx.set_operator(cairo.OPERATOR_CLEAR)
    ctx.fill()
    ctx.set_operator(cairo.OPERATOR_OVER)
    ctx.set_source_rgb(1, 1, 1)
    ctx.set_line_width(r * 0.12)
    for i in range(5):
        a = -math.pi / 2 + i * 2 * math.pi / 5
        ctx.move_to(cx, cy)
        ctx.line_to(cx + r * 0.62 * math.cos(a), cy + r * 0.62 * math.sin(a))
        ctx.stroke()
    ctx.arc(cx, cy, r * 0.2, 0, 2 * math.pi)
    ctx.fill()


def steering_wheel(ctx, cx, cy, r):
    ctx.set_source_rgb(1, 1, 1)
    ctx.set_line_width(r * 0.18)
    ctx.arc(cx, cy, r * 0.88, 0, 2 * math.pi)
    ctx.stroke()
    ctx.arc(cx, cy, r * 0.26, 0, 2 * math.pi)
    ctx.fill()
    ctx.set_line_width(r * 0.16)
    for a in (math.pi, 0, math.pi / 2):
        ctx.move_to(cx, cy)
        ctx.line_to(cx + r * 0.85 * math.cos(a), cy + r * 0.85 * math.sin(a))
        ctx.stroke()


def pedal(ctx, cx, cy, r, width):
    w, h = r * width, r * 1.7
    rounded(ctx, cx - w / 2, cy - h / 2, w, h, r * 0.2)
    ctx.set_source_rgb(1, 1, 1)
    ctx.fill()
    ctx.set_operator(cairo.OPERATOR_CLEAR)
    ctx.set_line_width(r * 0.09)
    for i in range(4):
        y = cy - h * 0.3 + i * h * 0.2
        ctx.move_to(cx - w * 0.32, y)
        ctx.line_to(cx + w * 0.32, y)
        ctx.stroke()
    ctx.set_operator(cairo.OPERATOR_OVER)


def drawn_icon(name, draw, shade=True, *args):
    s, ctx = surface(ICON, ICON)
    draw(ctx, ICON / 2, ICON / 2, ICON * 0.4, *args)
    picture = to_image(s)
    save(shadow(picture, offset=(0, 4), blur=3, opacity=0.5) if shade else picture, name)


def make_drawn_icons():
    drawn_icon("ui/icons/coin", coin)
    drawn_icon("ui/icons/diamond", diamond)
    drawn_icon("ui/icons/star", gold_star)
    drawn_icon("ui/icons/trophy", trophy)
    drawn_icon("ui/icons/wheel", wheel)
    drawn_icon("ui/icons/steering_wheel", steering_wheel)
    drawn_icon("ui/icons/pedal_gas", pedal, True, 0.8)
    drawn_icon("ui/icons/pedal_brake", pedal, True, 1.3)


# --- reward and menu pictures -------------------------------------------------------------------


def make_rewards():
    size = 192
    s, ctx = surface(size, size)
    for dx, dy, r in ((-34, 28, 40), (30, 34, 40), (-2, -6, 46)):
        coin(ctx, size / 2 + dx, size / 2 + dy, r)
    save(shadow(to_image(s), blur=4), "rewards/coins")
    s, ctx = surface(size, size)
    for dx, dy, r in ((-40, 30, 34), (40, 30, 34), (0, -8, 48)):
        diamond(ctx, size / 2 + dx, size / 2 + dy, r)
    save(shadow(to_image(s), blur=4), "rewards/diamonds")
    # A gift box: a red box, a lid, a gold ribbon and bow.
    s, ctx = surface(size, size)
    rounded(ctx, 36, 82, 120, 86, 10)
    ctx.set_source(vertical(82, 168, (0.95, 0.30, 0.30), (0.65, 0.10, 0.14)))
    ctx.fill()
    rounded(ctx, 28, 62, 136, 30, 8)
    ctx.set_source(vertical(62, 92, (1.0, 0.45, 0.42), (0.80, 0.18, 0.20)))
    ctx.fill()
    ctx.set_source(vertical(60, 170, GOLD[0], GOLD[1]))
    ctx.rectangle(86, 62, 20, 106)
    ctx.fill()
    for side in (-1, 1):
        ctx.save()
        ctx.translate(96 + side * 22, 48)
        ctx.scale(1.6, 1.0)
        ctx.arc(0, 0, 14, 0, 2 * math.pi)
        ctx.restore()
        ctx.set_source_rgb(*GOLD[1])
        ctx.set_line_width(8)
        ctx.stroke()
    save(shadow(to_image(s), blur=4), "rewards/product")


def make_padlock():
    s, ctx = surface(ICON, ICON)
    ctx.set_line_width(13)
    ctx.arc(64, 52, 26, math.pi, 2 * math.pi)
    ctx.line_to(90, 64)
    ctx.move_to(38, 64)
    ctx.line_to(38, 52)
    ctx.set_source(vertical(20, 64, (0.92, 0.94, 0.98), (0.55, 0.60, 0.68)))
    ctx.stroke()
    rounded(ctx, 26, 60, 76, 56, 12)
    ctx.set_source(vertical(60, 116, GOLD[0], GOLD[1], GOLD[2]))
    ctx.fill_preserve()
    ctx.set_source_rgb(*GOLD[2])
    ctx.set_line_width(3)
    ctx.stroke()
    ctx.arc(64, 82, 8, 0, 2 * math.pi)
    ctx.set_source_rgb(0.25, 0.14, 0.02)
    ctx.fill()
    ctx.rectangle(61, 84, 6, 16)
    ctx.fill()
    save(shadow(to_image(s), blur=3), "menu/padlock")


def make_tick():
    s, ctx = surface(ICON, ICON)
    ctx.arc(64, 64, 50, 0, 2 * math.pi)
    ctx.set_source(radial(64, 64, 50, SUCCESS[0], SUCCESS[1]))
    ctx.fill_preserve()
    ctx.set_source_rgba(1, 1, 1, 0.9)
    ctx.set_line_width(5)
    ctx.stroke()
    ctx.move_to(38, 66)
    ctx.line_to(56, 84)
    ctx.line_to(90, 46)
    ctx.set_line_width(13)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_source_rgb(1, 1, 1)
    ctx.stroke()
    save(shadow(to_image(s), blur=3), "menu/tick")


def make_swatches():
    """Near-white, so the image colour shows the paint's own colour. Gloss: a bright reflection
    band over the top; matte: soft even shading."""
    for name, gloss in (("menu/swatch", True), ("ui/swatch_matte", False)):
        s, ctx = surface(ICON, ICON)
        rounded(ctx, 8, 8, 112, 112, 18)
        ctx.set_source(vertical(8, 120, (1.0, 1.0, 1.0), (0.86, 0.86, 0.86)) if not gloss else
                       vertical(8, 120, (1.0, 1.0, 1.0), (0.93, 0.93, 0.93), (0.78, 0.78, 0.78)))
        ctx.fill()
        if gloss:
            ctx.save()
            rounded(ctx, 8, 8, 112, 112, 18)
            ctx.clip()
            ctx.move_to(8, 8)
            ctx.line_to(120, 8)
            ctx.line_to(120, 42)
            ctx.curve_to(80, 62, 40, 66, 8, 70)
            ctx.close_path()
            ctx.set_source_rgba(1, 1, 1, 0.65)
            ctx.fill()
            ctx.restore()
        rounded(ctx, 8, 8, 112, 112, 18)
        ctx.set_source_rgba(0, 0, 0, 0.35)
        ctx.set_line_width(3)
        ctx.stroke()
        save(s, name)


def make_glow():
    size = 256
    s, ctx = surface(size, size)
    g = cairo.RadialGradient(size / 2, size / 2, 0, size / 2, size / 2, size / 2)
    g.add_color_stop_rgba(0, 1, 1, 1, 0.9)
    g.add_color_stop_rgba(0.4, 1, 1, 1, 0.45)
    g.add_color_stop_rgba(1, 1, 1, 1, 0)
    ctx.set_source(g)
    ctx.paint()
    save(s, "menu/glow")


def make_highlight():
    """A selection frame: a bright outline with a glow outside and in (tinted by the screens)."""
    size = 128
    s, ctx = surface(size, size)
    rounded(ctx, 10, 10, size - 20, size - 20, 20)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.set_line_width(6)
    ctx.stroke()
    picture = to_image(s)
    glow = picture.filter(ImageFilter.GaussianBlur(5))
    save(Image.alpha_composite(Image.alpha_composite(glow, glow), picture), "menu/highlight")


# --- the skin -----------------------------------------------------------------------------------


def make_skin():
    save(framed_box(128, 128, 26, PANEL_TOP, PANEL_BOTTOM, EDGE, inset=12), "panel")
    save(framed_box(128, 128, 26, (0.22, 0.30, 0.48), (0.13, 0.17, 0.31), (0.62, 0.76, 1.0), inset=12,
                    sheen=0.22), "menu/panel")
    save(framed_box(96, 96, 16, (0.27, 0.36, 0.56), (0.18, 0.24, 0.40), (0.70, 0.82, 1.0), inset=6,
                    edge_alpha=0.55, sheen=0.18), "menu/frame")
    for name, (top, bottom) in (("button", SECONDARY), ("ui/button_action", ACTION),
                                ("ui/button_success", SUCCESS), ("ui/button_danger", DANGER)):
        save(framed_box(128, 96, 22, top, bottom, (0.04, 0.07, 0.16), inset=8, lip=6, edge_alpha=0.6,
                        sheen=0.45), name)
    save(framed_box(128, 96, 22, (0.18, 0.23, 0.36), (0.12, 0.16, 0.26), EDGE, inset=8, lip=4, edge_alpha=0.6),
         "toggle")
    save(framed_box(128, 96, 22, (0.20, 0.27, 0.43), (0.14, 0.19, 0.32), EDGE, inset=8, lip=4, edge_alpha=0.7),
         "dropdown")
    save(framed_box(128, 96, 18, (0.06, 0.08, 0.14), (0.11, 0.14, 0.22), EDGE, inset=8, edge_alpha=0.7,
                    sheen=0.0), "input_field")
    save(framed_box(128, 48, 14, (0.05, 0.07, 0.12), (0.10, 0.13, 0.20), EDGE, inset=6, edge_alpha=0.4,
                    sheen=0.0), "slider_track")
    # Bars shown partly (fill amount): the colour runs along them.
    for name, colours in (("loading_bar", (ACTION[0], ACTION[1])),
                          ("nitro_gauge", ((0.35, 0.90, 1.0), (0.20, 0.45, 1.0)))):
        s, ctx = surface(512, 40)
        rounded(ctx, 2, 2, 508, 36, 16)
        ctx.set_source(vertical(2, 38, colours[0], colours[1]))
        ctx.fill()
        rounded(ctx, 8, 5, 496, 12, 6)
        ctx.set_source_rgba(1, 1, 1, 0.35)
        ctx.fill()
        save(s, name)
    # The fades' black keeps a trace of the screen behind it (as the old stand-in did), so a fade
    # reads as a dip rather than a cut to nothing.
    white_square("black", (0, 0, 0), opacity=0.94)
    white_square("menu/black", (0, 0, 0))
    white_square("panel_shade")


# --- logo and backgrounds -----------------------------------------------------------------------


def make_logo():
    width, height = 1024, 320
    text = "RINGWAY"
    emblem = 250
    size = 200
    font = ImageFont.truetype(str(DISPLAY_FONT), size)
    while font.getbbox(text)[2] - font.getbbox(text)[0] > width - emblem - 80:
        size -= 4
        font = ImageFont.truetype(str(DISPLAY_FONT), size)
    mask = Image.new("L", (width, height), 0)
    box = font.getbbox(text)
    tw, th = box[2] - box[0], box[3] - box[1]
    x0 = emblem + (width - emblem - 40 - tw) // 2 - box[0]
    y0 = (height - th) // 2 - box[1]
    ImageDraw.Draw(mask).text((x0, y0), text, fill=255, font=font)
    # Lean the word forward: speed.
    mask = mask.transform(mask.size, Image.AFFINE, (1, 0.22, -0.22 * height / 2, 0, 1, 0), Image.BICUBIC)
    outline = mask.filter(ImageFilter.MaxFilter(15))
    fill = Image.new("RGBA", (width, height))
    draw = ImageDraw.Draw(fill)
    for y in range(height):
        t = y / height
        top, bottom = (255, 226, 90), (245, 110, 20)
        draw.line([(0, y), (width, y)], fill=tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)) + (255,))
    picture = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    dark = Image.new("RGBA", (width, height), (28, 18, 40, 255))
    picture.paste(dark, (0, 0), outline)
    picture.paste(fill, (0, 0), mask)
    # A light band across the upper half of the letters.
    shine = Image.new("RGBA", (width, height), (255, 255, 255, 0))
    band = Image.new("L", (width, height), 0)
    ImageDraw.Draw(band).rectangle([0, 0, width, y0 + box[1] + th * 0.38], fill=70)
    shine.putalpha(ImageChops.multiply(band, mask))
    picture = Image.alpha_composite(picture, shine)
    # The emblem: a gold ring with a checkered flag through it.
    s, ctx = surface(width, height)
    cx, cy, r = 120, height / 2, 96
    ctx.arc(cx, cy + 6, r, 0, 2 * math.pi)
    ctx.set_source_rgb(0.11, 0.07, 0.16)
    ctx.set_line_width(40)
    ctx.stroke()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    g = cairo.LinearGradient(cx - r, cy - r, cx + r, cy + r)
    g.add_color_stop_rgb(0, *GOLD[0])
    g.add_color_stop_rgb(0.5, *GOLD[1])
    g.add_color_stop_rgb(1, *GOLD[2])
    ctx.set_source(g)
    ctx.set_line_width(28)
    ctx.stroke()
    cell = 22
    for row in range(4):
        for col in range(5):
            ctx.rectangle(cx - 2.5 * cell + col * cell, cy - 2 * cell + row * cell, cell, cell)
            ctx.set_source_rgb(*((1, 1, 1) if (row + col) % 2 == 0 else (0.1, 0.1, 0.14)))
            ctx.fill()
    ctx.rectangle(cx - 2.5 * cell, cy - 2 * cell, 5 * cell, 4 * cell)
    ctx.set_source_rgb(0.11, 0.07, 0.16)
    ctx.set_line_width(4)
    ctx.stroke()
    picture = Image.alpha_composite(picture, to_image(s))
    save(shadow(picture, offset=(0, 10), blur=10, opacity=0.6), "ui/logo")
    return picture


def background(width, height, road=True, dim=1.0):
    """A night-blue sky over a road sweeping into the distance, checkered flags fading at the corners."""
    s, ctx = surface(width, height)
    ctx.set_source(vertical(0, height, (0.16 * dim, 0.28 * dim, 0.52 * dim), (0.05 * dim, 0.08 * dim, 0.17 * dim)))
    ctx.paint()
    # Sun glow at the horizon.
    g = cairo.RadialGradient(width * 0.5, height * 0.58, 0, width * 0.5, height * 0.58, width * 0.55)
    g.add_color_stop_rgba(0, 1.0, 0.62, 0.25, 0.45 * dim)
    g.add_color_stop_rgba(1, 1.0, 0.62, 0.25, 0.0)
    ctx.set_source(g)
    ctx.paint()
    horizon = height * 0.58
    # Distant hills.
    ctx.move_to(0, horizon)
    for i in range(0, 13):
        x = width * i / 12
        ctx.line_to(x, horizon - height * (0.05 + 0.04 * math.sin(i * 1.7) + 0.03 * math.sin(i * 0.6)))
    ctx.line_to(width, horizon)
    ctx.close_path()
    ctx.set_source_rgb(0.08 * dim, 0.14 * dim, 0.26 * dim)
    ctx.fill()
    ctx.rectangle(0, horizon, width, height - horizon)
    ctx.set_source(vertical(horizon, height, (0.06 * dim, 0.16 * dim, 0.16 * dim), (0.03 * dim, 0.07 * dim, 0.09 * dim)))
    ctx.fill()
    if road:
        # A road curving from the bottom left to the horizon.
        def edge(t, side):
            y = horizon + (height - horizon) * t
            centre = width * (0.52 + 0.28 * (1 - t) ** 2 - 0.1 * t)
            half = width * (0.012 + 0.42 * t ** 1.3)
            return centre + side * half, y
        steps = 48
        ctx.move_to(*edge(0, -1))
        for i in range(1, steps + 1):
            ctx.line_to(*edge(i / steps, -1))
        for i in range(steps, -1, -1):
            ctx.line_to(*edge(i / steps, 1))
        ctx.close_path()
        ctx.set_source(vertical(horizon, height, (0.20 * dim, 0.22 * dim, 0.28 * dim), (0.12 * dim, 0.13 * dim, 0.17 * dim)))
        ctx.fill()
        # Kerbs and centre dashes.
        for side in (-1, 1):
            for i in range(steps):
                a, b = edge(i / steps, side), edge((i + 1) / steps, side)
                ctx.move_to(*a)
                ctx.line_to(*b)
                ctx.set_source_rgba(*((0.95, 0.25, 0.2) if i % 2 == 0 else (0.95, 0.95, 0.95)), 0.85 * dim)
                ctx.set_line_width(1 + 10 * (i / steps))
                ctx.stroke()
        for i in range(0, steps, 4):
            a = [(edge(i / steps, -1)[0] + edge(i / steps, 1)[0]) / 2, edge(i / steps, 1)[1]]
            t = (i + 2) / steps
            b = [(edge(t, -1)[0] + edge(t, 1)[0]) / 2, edge(t, 1)[1]]
            ctx.move_to(*a)
            ctx.line_to(*b)
            ctx.set_source_rgba(1.0, 0.85, 0.3, 0.8 * dim)
            ctx.set_line_width(1 + 8 * t)
            ctx.stroke()
    # Checkered flags fading in from the top corners.
    cell = width / 24
    for row in range(6):
        for col in range(24):
            if (row + col) % 2:
                continue
            corner = min(col, 23 - col)
            alpha = max(0.0, 0.16 - corner * 0.03 - row * 0.025) * dim
            if alpha <= 0:
                continue
            ctx.rectangle(col * cell, row * cell, cell, cell)
            ctx.set_source_rgba(1, 1, 1, alpha)
            ctx.fill()
    # A vignette keeps the eye in the middle.
    g = cairo.RadialGradient(width / 2, height / 2, height * 0.3, width / 2, height / 2, width * 0.7)
    g.add_color_stop_rgba(0, 0, 0, 0, 0)
    g.add_color_stop_rgba(1, 0, 0, 0, 0.55)
    ctx.set_source(g)
    ctx.paint()
    return to_image(s)


def make_backgrounds(logo):
    width, height = 960, 540
    menu = background(width, height)
    save(menu.convert("RGB").convert("RGBA"), "ui/menu_background")
    save(background(width, height, road=True, dim=0.7).convert("RGB").convert("RGBA"), "loading_background")
    splash = menu.copy()
    shown = logo.resize((720, 225), Image.LANCZOS)
    splash.alpha_composite(shadow(shown, offset=(0, 8), blur=8), ((width - 720) // 2, 110))
    save(splash.convert("RGB").convert("RGBA"), "splash")


def main():
    make_skin()
    make_glyph_icons()
    make_drawn_icons()
    make_rewards()
    make_padlock()
    make_tick()
    make_swatches()
    make_glow()
    make_highlight()
    logo = make_logo()
    make_backgrounds(logo)


if __name__ == "__main__":
    main()
