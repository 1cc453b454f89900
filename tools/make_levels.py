#!/usr/bin/python3
"""Writes assets/levels/task_levels.xml: the 50 task levels, from a fixed seed.

Each level is a winding road with a chain of rings along it and a destination at its end.
Difficulty rises with the level number: more rings (3 in the first level, 12 in the last),
longer and sharper stretches of road, more hazards standing closer to the road edge.

Run from the repository root: tools/make_levels.py
"""

import math
import random
from pathlib import Path

LEVEL_COUNT = 50
ROAD_WIDTH = 12.0
TERRAINS = ["grass", "sand", "snow", "asphalt"]
# The light changes from level to level; wet levels are overcast.
TIMES = ["noon", "morning", "afternoon", "evening", "noon", "morning", "afternoon"]


def direction(heading):
    radians = math.radians(heading)
    return math.sin(radians), math.cos(radians)


def distance_to_segment(px, pz, ax, az, bx, bz):
    dx, dz = bx - ax, bz - az
    length2 = dx * dx + dz * dz
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (pz - az) * dz) / length2))
    cx, cz = ax + t * dx, az + t * dz
    return math.hypot(px - cx, pz - cz)


def distance_to_road(px, pz, road):
    return min(distance_to_segment(px, pz, *road[i], *road[i + 1]) for i in range(len(road) - 1))


def build_road(rng, difficulty, segments):
    """A polyline of `segments` stretches; turns grow sharper with difficulty."""
    segment_length = 55.0 + 30.0 * difficulty
    max_turn = 15.0 + 35.0 * difficulty
    heading = 0.0
    x, z = 0.0, 0.0
    road = [(x, z)]
    headings = []
    for _ in range(segments):
        for _attempt in range(20):
            turn = rng.uniform(-max_turn, max_turn)
            # Keep the road going broadly forward so that it never folds back onto itself.
            candidate = max(-100.0, min(100.0, heading + turn))
            dx, dz = direction(candidate)
            nx, nz = x + dx * segment_length, z + dz * segment_length
            if len(road) < 4 or distance_to_road(nx, nz, road[:-2]) > 4 * ROAD_WIDTH:
                break
        heading = candidate
        x, z = nx, nz
        road.append((x, z))
        headings.append(heading)
    return road, headings


def fmt(value):
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def level_xml(number):
    rng = random.Random(7919 * number)
    difficulty = (number - 1) / (LEVEL_COUNT - 1)
    ring_count = 3 + round(9 * difficulty)
    segments = 2 * ring_count + 2
    road, headings = build_road(rng, difficulty, segments)
    terrain = TERRAINS[((number - 1) // 5) % len(TERRAINS)]
    wet = number % 5 == 0
    time = "overcast" if wet else TIMES[(number - 1) % len(TIMES)]
    lines = [f'  <level number="{number}" name="Level {number}" terrain="{terrain}" wet="{str(wet).lower()}" '
             f'time="{time}">']
    lines.append(f'    <start x="0" y="0" z="0" heading="{fmt(headings[0])}"/>')
    lines.append(f'    <road width="{fmt(ROAD_WIDTH)}">')
    for x, z in road:
        lines.append(f'      <point x="{fmt(x)}" z="{fmt(z)}"/>')
    lines.append("    </road>")

    # A ring at the end of every second stretch, facing along the road.
    for ring in range(ring_count):
        index = 2 * (ring + 1)
        x, z = road[index]
        lines.append(f'    <ring x="{fmt(x)}" y="0" z="{fmt(z)}" heading="{fmt(headings[index - 1])}"/>')

    end_x, end_z = road[-1]
    lines.append(
        f'    <destination x="{fmt(end_x)}" y="0" z="{fmt(end_z)}" sx="{fmt(ROAD_WIDTH)}" sy="4" sz="10" '
        f'heading="{fmt(headings[-1])}"/>'
    )

    # Barriers beside the road; the gap to the edge shrinks as the levels get harder.
    hazard_count = 2 + round(10 * difficulty)
    margin = 7.0 - 5.0 * difficulty
    placed = 0
    attempts = 0
    while placed < hazard_count and attempts < 500:
        attempts += 1
        segment = rng.randrange(1, len(road) - 1)
        ax, az = road[segment]
        bx, bz = road[segment + 1]
        t = rng.uniform(0.2, 0.8)
        cx, cz = ax + (bx - ax) * t, az + (bz - az) * t
        hx, hz = direction(headings[segment])
        side = rng.choice((-1.0, 1.0))
        size = 3.0
        offset = ROAD_WIDTH / 2 + margin + size / 2
        px, pz = cx + side * hz * offset, cz - side * hx * offset
        if distance_to_road(px, pz, road) < ROAD_WIDTH / 2 + margin + size / 2 - 0.01:
            continue
        if math.hypot(px - end_x, pz - end_z) < 20:
            continue
        lines.append(
            f'    <hazard x="{fmt(px)}" y="0" z="{fmt(pz)}" sx="{fmt(size)}" sy="2" sz="{fmt(size)}" '
            f'heading="{fmt(headings[segment])}"/>'
        )
        placed += 1

    # A respawn volume across the road after every third ring.
    for ring in range(2, ring_count, 3):
        index = 2 * (ring + 1) + 1
        if index >= len(road):
            break
        x, z = road[index]
        lines.append(
            f'    <checkpoint x="{fmt(x)}" y="0" z="{fmt(z)}" sx="{fmt(ROAD_WIDTH)}" sy="4" sz="3" '
            f'heading="{fmt(headings[index - 1])}"/>'
        )

    # Nitro pickups in the middle of some stretches.
    for pickup in range(1 + round(3 * difficulty)):
        segment = 1 + (pickup * 5) % (len(road) - 2)
        ax, az = road[segment]
        bx, bz = road[segment + 1]
        lines.append(f'    <nitro x="{fmt((ax + bx) / 2)}" y="0" z="{fmt((az + bz) / 2)}"/>')

    lines.append("  </level>")
    return "\n".join(lines)


def main():
    root = Path(__file__).resolve().parent.parent
    out = root / "assets" / "levels" / "task_levels.xml"
    out.parent.mkdir(parents=True, exist_ok=True)
    body = "\n".join(level_xml(n) for n in range(1, LEVEL_COUNT + 1))
    out.write_text(
        '<?xml version="1.0" encoding="utf-8"?>\n'
        "<!-- Made by tools/make_levels.py; edit the script, not this file. -->\n"
        f'<levels version="1">\n{body}\n</levels>\n'
    )
    print(f"wrote {out}")


if __name__ == "__main__":
    main()
