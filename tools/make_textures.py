#!/usr/bin/python3
"""Writes the world's tiling textures to assets/textures/: ground, road, kerb, banner, bark,
leaves, rock, wall, roof and sign faces, and the sky pictures.

Every texture tiles (value noise on a wrapped lattice) and comes from a fixed seed, so a run
rebuilds the same bytes. Sizes stay modest (256 or 512 pixels): they repeat across the ground
and roads, and the software renderer pays for every texel it samples.

Run from the repository root: /usr/bin/python3 tools/make_textures.py
"""

import math
import random
from pathlib import Path

from PIL import Image, ImageDraw, ImageFilter

OUT = Path(__file__).resolve().parent.parent / "assets" / "textures"


def lattice_noise(size, cells, seed):
    """Tiling value noise in 0..1: a cells x cells lattice of random values, smoothly blended."""
    rng = random.Random(seed)
    grid = [[rng.random() for _ in range(cells)] for _ in range(cells)]
    small = Image.new("L", (cells, cells))
    small.putdata([int(grid[y][x] * 255) for y in range(cells) for x in range(cells)])
    # Tile 3 x 3 before resizing so the bicubic blend wraps at the edges, then cut the middle.
    tiled = Image.new("L", (cells * 3, cells * 3))
    for ty in range(3):
        for tx in range(3):
            tiled.paste(small, (tx * cells, ty * cells))
    big = tiled.resize((size * 3, size * 3), Image.BICUBIC)
    return big.crop((size, size, size * 2, size * 2))


def fractal(size, seed, octaves=(4, 8, 16, 32, 64), weights=(0.4, 0.25, 0.17, 0.1, 0.08)):
    """Several octaves of lattice noise summed into one tiling greyscale image."""
    layers = [lattice_noise(size, cells, seed * 31 + i) for i, cells in enumerate(octaves)]
    total = sum(weights)
    data = [0.0] * (size * size)
    for layer, weight in zip(layers, weights):
        for i, value in enumerate(layer.getdata()):
            data[i] += value * weight / total
    out = Image.new("L", (size, size))
    out.putdata([int(v) for v in data])
    return out


def colourise(noise, dark, light):
    """Maps greyscale noise onto the gradient from `dark` to `light` (RGB 0..255)."""
    lut = []
    for channel in range(3):
        lut += [int(dark[channel] + (light[channel] - dark[channel]) * i / 255) for i in range(256)]
    return Image.merge("RGB", (noise, noise, noise)).point(lut)


def speckle(image, seed, count, colours, radius=(1, 2)):
    """Small dots scattered over the image, wrapping at the edges."""
    rng = random.Random(seed)
    draw = ImageDraw.Draw(image)
    w, h = image.size
    for _ in range(count):
        x, y = rng.randrange(w), rng.randrange(h)
        r = rng.uniform(*radius)
        colour = rng.choice(colours)
        for ox in (-w, 0, w):
            for oy in (-h, 0, h):
                draw.ellipse((x + ox - r, y + oy - r, x + ox + r, y + oy + r), fill=colour)
    return image


def grass():
    size = 512
    base = colourise(fractal(size, 1), (52, 92, 34), (118, 160, 62))
    # Blades: short strokes of lighter and darker green.
    rng = random.Random(11)
    draw = ImageDraw.Draw(base)
    for _ in range(9000):
        x, y = rng.randrange(size), rng.randrange(size)
        length = rng.uniform(2, 5)
        angle = rng.uniform(-0.5, 0.5) - math.pi / 2
        shade = rng.choice([(70, 118, 40), (132, 172, 74), (92, 140, 50), (60, 100, 36)])
        x2 = (x + math.cos(angle) * length)
        y2 = (y + math.sin(angle) * length)
        draw.line((x, y, x2, y2), fill=shade)
    return base


def dirt():
    size = 256
    base = colourise(fractal(size, 2), (96, 74, 50), (160, 130, 92))
    return speckle(base, 21, 900, [(80, 62, 44), (176, 150, 112), (130, 104, 76)], (0.6, 1.6))


def sand():
    size = 256
    base = colourise(fractal(size, 3), (186, 160, 112), (226, 204, 150))
    return speckle(base, 31, 1200, [(170, 146, 100), (236, 220, 176)], (0.5, 1.0))


def snow():
    size = 256
    base = colourise(fractal(size, 4), (200, 210, 226), (248, 250, 255))
    return speckle(base, 41, 400, [(255, 255, 255), (190, 200, 220)], (0.5, 1.2))


def asphalt_base(size, seed):
    base = colourise(fractal(size, seed, (8, 16, 32, 64, 128), (0.2, 0.2, 0.2, 0.2, 0.2)), (62, 62, 66), (88, 88, 92))
    return speckle(base, seed * 7, size * 5, [(54, 54, 58), (100, 100, 104), (74, 74, 78)], (0.3, 0.7))


def asphalt():
    return asphalt_base(256, 5)


def road():
    """A road across the texture's width (u across, v along): asphalt, white edge lines and a
    dashed centre line. One copy of the texture covers one dash and one gap along the road."""
    width, height = 256, 512
    image = asphalt_base(256, 6).resize((256, 256))
    tile = Image.new("RGB", (width, height))
    tile.paste(image, (0, 0))
    tile.paste(image.transpose(Image.FLIP_TOP_BOTTOM), (0, 256))
    draw = ImageDraw.Draw(tile)
    paint = (232, 232, 226)
    edge = 14
    draw.rectangle((edge, 0, edge + 6, height), fill=paint)
    draw.rectangle((width - edge - 7, 0, width - edge - 1, height), fill=paint)
    # Dashes in the middle third of the length.
    draw.rectangle((width // 2 - 4, height // 4, width // 2 + 3, height * 3 // 4), fill=paint)
    # Wear: a little asphalt noise over the paint.
    worn = Image.blend(tile, asphalt_base(256, 7).resize((width, height)), 0.12)
    return worn


def kerb():
    """Red and white blocks along v; u runs across the kerb."""
    width, height = 64, 256
    image = Image.new("RGB", (width, height))
    draw = ImageDraw.Draw(image)
    for i in range(4):
        colour = (208, 36, 32) if i % 2 == 0 else (236, 236, 232)
        draw.rectangle((0, i * 64, width, i * 64 + 63), fill=colour)
    noise = colourise(fractal(64, 8, (4, 8, 16), (0.4, 0.3, 0.3)), (0, 0, 0), (255, 255, 255))
    return Image.blend(image, noise.resize((width, height)), 0.08)


def chequer():
    """The finish banner: two rows of black and white squares over a blue band with a light edge."""
    width, height = 512, 128
    image = Image.new("RGB", (width, height), (22, 40, 120))
    draw = ImageDraw.Draw(image)
    square = 32
    for row in range(2):
        for column in range(width // square):
            colour = (245, 245, 245) if (row + column) % 2 == 0 else (16, 16, 16)
            y = 32 + row * square
            draw.rectangle((column * square, y, column * square + square - 1, y + square - 1), fill=colour)
    draw.rectangle((0, 0, width, 6), fill=(250, 210, 40))
    draw.rectangle((0, height - 7, width, height), fill=(250, 210, 40))
    return image


def bark():
    size = 128
    noise = fractal(size, 9, (4, 8, 16, 32), (0.25, 0.25, 0.25, 0.25))
    # Stretch vertically for long furrows.
    streaks = lattice_noise(size, 16, 91).resize((size, size))
    streaks = streaks.transform((size, size), Image.AFFINE, (1, 0, 0, 0, 0.125, 0))
    mixed = Image.blend(noise, streaks, 0.6)
    return colourise(mixed, (58, 40, 26), (124, 92, 62))


def leaves():
    size = 256
    base = colourise(fractal(size, 10), (30, 70, 26), (82, 136, 48))
    rng = random.Random(101)
    draw = ImageDraw.Draw(base)
    for _ in range(2200):
        x, y = rng.randrange(size), rng.randrange(size)
        r = rng.uniform(1.5, 4)
        shade = rng.choice([(40, 88, 30), (96, 150, 56), (60, 112, 40), (26, 60, 22)])
        draw.ellipse((x - r, y - r * 0.6, x + r, y + r * 0.6), fill=shade)
    return base


def rock():
    size = 256
    base = colourise(fractal(size, 12, (4, 8, 16, 32, 64), (0.3, 0.25, 0.2, 0.15, 0.1)), (92, 88, 84), (168, 162, 154))
    return speckle(base, 121, 700, [(70, 66, 62), (188, 182, 176)], (0.5, 1.4))


def wall():
    """Brick courses: offset rows of bricks with mortar between them."""
    width, height = 256, 256
    mortar = (176, 168, 156)
    image = Image.new("RGB", (width, height), mortar)
    draw = ImageDraw.Draw(image)
    rng = random.Random(13)
    brick_w, brick_h = 64, 32
    for row in range(height // brick_h):
        offset = (brick_w // 2) * (row % 2)
        for column in range(-1, width // brick_w + 1):
            x0 = column * brick_w + offset + 2
            y0 = row * brick_h + 2
            tone = rng.randint(-18, 18)
            colour = (150 + tone, 74 + tone // 2, 52 + tone // 3)
            draw.rectangle((x0, y0, x0 + brick_w - 5, y0 + brick_h - 5), fill=colour)
    noise = colourise(fractal(width, 14, (8, 16, 32), (0.3, 0.3, 0.4)), (0, 0, 0), (255, 255, 255))
    return Image.blend(image, noise, 0.1)


def plaster():
    """A painted house wall with a window: one copy per storey-sized face."""
    size = 256
    base = colourise(fractal(size, 15, (4, 8, 16, 32), (0.3, 0.3, 0.2, 0.2)), (214, 204, 184), (238, 232, 218))
    draw = ImageDraw.Draw(base)
    # Window frame, glass and cross bars.
    draw.rectangle((80, 70, 176, 170), fill=(240, 240, 236))
    draw.rectangle((88, 78, 168, 162), fill=(64, 96, 132))
    draw.rectangle((88, 78, 168, 100), fill=(110, 146, 180))
    draw.rectangle((125, 78, 131, 162), fill=(240, 240, 236))
    draw.rectangle((88, 117, 168, 123), fill=(240, 240, 236))
    return base


def roof():
    """Rows of roof tiles along u."""
    size = 256
    image = Image.new("RGB", (size, size), (120, 46, 36))
    draw = ImageDraw.Draw(image)
    rng = random.Random(16)
    for row in range(8):
        y = row * 32
        for column in range(9):
            x = column * 32 - (16 if row % 2 else 0)
            tone = rng.randint(-14, 14)
            draw.rectangle((x + 1, y + 1, x + 30, y + 28), fill=(150 + tone, 62 + tone // 2, 44))
            draw.rectangle((x + 1, y + 24, x + 30, y + 30), fill=(104 + tone, 40, 30))
    return image


def wood():
    size = 128
    streaks = lattice_noise(size, 16, 17).transform((size, size), Image.AFFINE, (0.125, 0, 0, 0, 1, 0))
    base = colourise(Image.blend(fractal(size, 18, (4, 8, 16), (0.4, 0.3, 0.3)), streaks, 0.6),
                     (112, 78, 46), (178, 138, 90))
    return base


def sign():
    """A road sign face: a bend arrow on yellow with a dark border."""
    size = 128
    image = Image.new("RGB", (size, size), (30, 30, 30))
    draw = ImageDraw.Draw(image)
    draw.rectangle((6, 6, size - 7, size - 7), fill=(250, 196, 30))
    draw.rectangle((14, 14, size - 15, size - 15), outline=(30, 30, 30), width=4)
    draw.line((40, 96, 40, 56, 80, 56), fill=(30, 30, 30), width=12, joint="curve")
    draw.polygon(((78, 36), (102, 56), (78, 76)), fill=(30, 30, 30))
    return image


def nitro():
    """The nitro canister's label: a blue band with a white bolt."""
    width, height = 128, 128
    image = Image.new("RGB", (width, height), (20, 80, 220))
    draw = ImageDraw.Draw(image)
    draw.rectangle((0, 0, width, 16), fill=(220, 230, 245))
    draw.rectangle((0, height - 17, width, height), fill=(220, 230, 245))
    for ox in (0, 64):
        draw.polygon(((ox + 36, 26), (ox + 22, 68), (ox + 34, 68), (ox + 26, 102), (ox + 46, 56),
                      (ox + 34, 56), (ox + 42, 26)), fill=(255, 255, 255))
    return image


def showroom_floor():
    """Large polished tiles: dark grey with thin light joints."""
    size = 256
    base = colourise(fractal(size, 19, (4, 8, 16, 32), (0.4, 0.3, 0.2, 0.1)), (44, 46, 52), (70, 72, 80))
    draw = ImageDraw.Draw(base)
    for k in (0, 128):
        draw.rectangle((k, 0, k + 1, size), fill=(92, 94, 102))
        draw.rectangle((0, k, size, k + 1), fill=(92, 94, 102))
    return base


def showroom_wall():
    """Vertical panels with a light strip along the top."""
    width, height = 256, 256
    base = colourise(fractal(width, 20, (4, 8, 16), (0.5, 0.3, 0.2)), (150, 154, 164), (180, 184, 194))
    draw = ImageDraw.Draw(base)
    for x in range(0, width, 64):
        draw.rectangle((x, 0, x + 2, height), fill=(110, 114, 124))
    draw.rectangle((0, 0, width, 10), fill=(250, 246, 230))
    draw.rectangle((0, height - 24, width, height), fill=(60, 62, 70))
    return base


# The sky pictures: panoramas around the viewer (longitude across, latitude down, zenith on the
# top row, the horizon on the middle one). The renderer hazes the band at the horizon into the
# level's fog and adds the sun where the level's light comes from, so the pictures hold the
# gradient, the clouds and the stars only. The colours are those of the times of day in
# content/world/time_of_day.cpp: keep the two in step.
SKY_WIDTH, SKY_HEIGHT = 1024, 512


def sky_panorama(seed, zenith, horizon, below, cloud_amount, cloud_light, cloud_dark, stars=0):
    """One sky: `zenith` to `horizon` (RGB 0..1), clouds on a flat layer overhead covering about
    `cloud_amount` of the sky, lit `cloud_light` on top and `cloud_dark` underneath, and `stars`
    points of light; `below` fills the lower half (never seen past the ground and the fog)."""
    noise_size = 256
    coarse = fractal(noise_size, seed, (4, 8, 16), (0.55, 0.3, 0.15)).load()
    fine = fractal(noise_size, seed + 1, (16, 32, 64), (0.5, 0.3, 0.2)).load()

    def sample(pixels, u, v):
        # Bilinear, wrapping: the noise tiles.
        u, v = u % noise_size, v % noise_size
        x0, y0 = int(u), int(v)
        fx, fy = u - x0, v - y0
        x1, y1 = (x0 + 1) % noise_size, (y0 + 1) % noise_size
        top = pixels[x0, y0] * (1 - fx) + pixels[x1, y0] * fx
        bottom = pixels[x0, y1] * (1 - fx) + pixels[x1, y1] * fx
        return (top * (1 - fy) + bottom * fy) / 255.0

    def smooth(edge0, edge1, x):
        t = min(max((x - edge0) / (edge1 - edge0), 0.0), 1.0)
        return t * t * (3 - 2 * t)

    half = SKY_HEIGHT // 2
    image = Image.new("RGB", (SKY_WIDTH, SKY_HEIGHT), tuple(int(c * 255) for c in below))
    pixels = image.load()
    for y in range(half):
        up = math.sin((0.5 - (y + 0.5) / SKY_HEIGHT) * math.pi)
        base = [h + (z - h) * up ** 0.55 for z, h in zip(zenith, horizon)]
        fade = smooth(0.02, 0.2, up)
        for x in range(SKY_WIDTH):
            colour = base
            if cloud_amount > 0.0 and fade > 0.0:
                angle = (x + 0.5) / SKY_WIDTH * 2.0 * math.pi
                # The layer seen in this direction, squeezed toward the horizon.
                reach = 0.55 / (up + 0.08)
                u = math.sin(angle) * reach * noise_size
                v = math.cos(angle) * reach * noise_size
                density = sample(coarse, u, v) * 0.7 + sample(fine, u * 2.3 + 41, v * 2.3 + 17) * 0.3
                # Summed noise gathers about one half: stretched, its share above a threshold
                # follows the cloud amount.
                density = min(max((density - 0.5) * 2.6 + 0.5, 0.0), 1.0)
                cover = smooth(1.0 - cloud_amount - 0.1, 1.0 - cloud_amount + 0.15, density) * fade
                shade = smooth(0.3, 0.9, density)
                cloud = [l + (d - l) * shade for l, d in zip(cloud_light, cloud_dark)]
                colour = [c + (k - c) * cover * 0.92 for c, k in zip(colour, cloud)]
            pixels[x, y] = tuple(min(255, int(c * 255 + 0.5)) for c in colour)
    # The lower half: the horizon colour fading into the ground's.
    for y in range(half, SKY_HEIGHT):
        t = min((y - half) / (SKY_HEIGHT * 0.08), 1.0)
        colour = tuple(int((h + (b - h) * t) * 255 + 0.5) for h, b in zip(horizon, below))
        for x in range(SKY_WIDTH):
            pixels[x, y] = colour
    if stars:
        rng = random.Random(seed * 7 + 3)
        draw = ImageDraw.Draw(image)
        for _ in range(stars):
            # Even over the dome: the sine of the elevation is uniform.
            up = rng.uniform(0.06, 1.0)
            x = rng.randrange(SKY_WIDTH)
            y = int((0.5 - math.asin(up) / math.pi) * SKY_HEIGHT)
            bright = rng.random() ** 3
            level = int(120 + 135 * bright * min(up * 4.0, 1.0))
            tint = rng.choice(((1.0, 1.0, 1.0), (1.0, 0.93, 0.82), (0.85, 0.9, 1.0)))
            colour = tuple(int(level * t) for t in tint)
            if bright > 0.85:
                draw.ellipse((x - 1, y - 1, x + 1, y + 1), fill=colour)
            else:
                draw.point((x, y), fill=colour)
    return image


def sky_morning():
    """A low sun's pale, warm morning with a few small clouds."""
    return sky_panorama(31, (0.32, 0.52, 0.8), (0.92, 0.84, 0.76), (0.5, 0.46, 0.4), 0.2,
                        (1.0, 0.95, 0.9), (0.8, 0.74, 0.72))


def sky_clear():
    """A clear day at noon: deep blue overhead, fair-weather clouds."""
    return sky_panorama(32, (0.22, 0.45, 0.82), (0.7, 0.8, 0.92), (0.4, 0.42, 0.4), 0.3,
                        (1.0, 1.0, 1.0), (0.78, 0.8, 0.86))


def sky_hazy():
    """A hazy afternoon: a paler blue and more cloud."""
    return sky_panorama(33, (0.2, 0.42, 0.78), (0.74, 0.8, 0.88), (0.42, 0.42, 0.4), 0.45,
                        (0.98, 0.98, 0.97), (0.72, 0.74, 0.8))


def sky_dusk():
    """Dusk: an orange horizon under a deep blue, clouds lit pink from below."""
    return sky_panorama(34, (0.16, 0.22, 0.45), (0.98, 0.62, 0.38), (0.35, 0.25, 0.2), 0.35,
                        (0.98, 0.7, 0.62), (0.42, 0.34, 0.45))


def sky_overcast():
    """A grey day: cloud nearly everywhere."""
    return sky_panorama(35, (0.5, 0.54, 0.6), (0.7, 0.72, 0.75), (0.4, 0.4, 0.4), 0.9,
                        (0.78, 0.8, 0.83), (0.56, 0.58, 0.62))


def sky_night():
    """A clear night with stars, a little lighter toward the horizon."""
    return sky_panorama(36, (0.02, 0.03, 0.08), (0.1, 0.13, 0.22), (0.05, 0.05, 0.07), 0.12,
                        (0.16, 0.18, 0.26), (0.06, 0.07, 0.12), stars=1400)


TEXTURES = {
    "grass": grass,
    "dirt": dirt,
    "sand": sand,
    "snow": snow,
    "asphalt": asphalt,
    "road": road,
    "kerb": kerb,
    "chequer": chequer,
    "bark": bark,
    "leaves": leaves,
    "rock": rock,
    "wall": wall,
    "plaster": plaster,
    "roof": roof,
    "wood": wood,
    "sign": sign,
    "nitro": nitro,
    "showroom_floor": showroom_floor,
    "showroom_wall": showroom_wall,
    "sky_morning": sky_morning,
    "sky_clear": sky_clear,
    "sky_hazy": sky_hazy,
    "sky_dusk": sky_dusk,
    "sky_overcast": sky_overcast,
    "sky_night": sky_night,
}


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, make in TEXTURES.items():
        image = make().convert("RGB")
        path = OUT / f"{name}.png"
        # No timestamps or text chunks: the bytes depend on the pixels only.
        image.save(path, optimize=True)
        print(f"wrote {path} ({image.size[0]} x {image.size[1]})")


if __name__ == "__main__":
    main()
