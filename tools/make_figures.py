#!/usr/bin/python3
"""Writes the game's people and the driving controls they hold as glTF 2.0 binary files (.glb)
to assets/models/, in the same axes and units as tools/make_models.py (metres, +y up, facing +z).

figure.glb: a low-poly stylised person in a racing suit and helmet, standing upright with the
arms hanging, every part its own node so that it can be posed. The game looks for the nodes by
name; each sits at the joint it turns about, with its mesh hanging from there:

    Figure
      Hips
        Torso
          Head
            Cap
          UpperArm_L > LowerArm_L > Hand_L
          UpperArm_R > LowerArm_R > Hand_R
        UpperLeg_L > LowerLeg_L > Foot_L
        UpperLeg_R > LowerLeg_R > Foot_R

"_L" is the person's left (-x when it faces +z). Materials: "Suit", "SuitTrim", "Skin",
"Helmet", "Visor", "Gloves", "Boots".

steering_wheel.glb: one node "SteeringWheel", a rim round its own z axis (the column), the
side facing +z turned towards the driver; materials "Trim" and "Chrome".

Everything is built from fixed numbers, so a run rebuilds the same bytes. An artist may replace
either file with another glTF 2.0 binary that keeps the node names.

Run from the repository root: /usr/bin/python3 tools/make_figures.py
"""

import math

import make_models
from make_models import OUT, Document, Mesh

make_models.MATERIALS.update({
    "Suit": ((0.93, 0.42, 0.06, 1.0), 0.0, 0.6, (0, 0, 0), None),
    "SuitTrim": ((0.96, 0.96, 0.94, 1.0), 0.0, 0.6, (0, 0, 0), None),
    "Skin": ((0.87, 0.66, 0.5, 1.0), 0.0, 0.7, (0, 0, 0), None),
    "Helmet": ((0.95, 0.95, 0.97, 1.0), 0.2, 0.25, (0, 0, 0), None),
    "Visor": ((0.06, 0.07, 0.1, 1.0), 0.6, 0.1, (0, 0, 0), None),
    "Gloves": ((0.12, 0.12, 0.13, 1.0), 0.0, 0.7, (0, 0, 0), None),
    "Boots": ((0.1, 0.1, 0.11, 1.0), 0.0, 0.6, (0, 0, 0), None),
})

# Joint heights and lengths of a person 1.78 m tall.
HIP_Y = 0.94
TORSO_LENGTH = 0.52
SHOULDER_X = 0.2
UPPER_ARM = 0.29
LOWER_ARM = 0.26
HIP_X = 0.095
UPPER_LEG = 0.44
LOWER_LEG = 0.44


def prism(mesh, material, top, bottom, r_top, r_bottom, sides=6, squash=1.0):
    """A tapered prism from `top` down to `bottom` (both centres), with both caps: the limbs.
    `squash` flattens it along z."""
    (tx, ty, tz), (bx, by, bz) = top, bottom
    ring_top, ring_bottom = [], []
    for s in range(sides):
        angle = 2 * math.pi * (s + 0.5) / sides
        dx, dz = math.sin(angle), math.cos(angle) * squash
        ring_top.append((tx + dx * r_top, ty, tz + dz * r_top))
        ring_bottom.append((bx + dx * r_bottom, by, bz + dz * r_bottom))
    for s in range(sides):
        n = (s + 1) % sides
        mesh.quad(material, ring_bottom[s], ring_bottom[n], ring_top[n], ring_top[s])
    mesh.tri_fan(material, ring_top, (0.0, 1.0, 0.0))
    mesh.tri_fan(material, list(reversed(ring_bottom)), (0.0, -1.0, 0.0))


def dome(mesh, material, centre, radius, squash=1.0, detail=1, keep=lambda v: True, scale=(1.0, 1.0, 1.0)):
    """The faces of an icosphere whose centres pass `keep`: a head, or the shell of a helmet."""
    vertices, faces = make_models.icosphere(detail)
    sx, sy, sz = scale
    points = [(centre[0] + v[0] * radius * sx, centre[1] + v[1] * radius * squash * sy, centre[2] + v[2] * radius * sz)
              for v in vertices]
    for a, b, c in faces:
        mid = tuple((vertices[a][i] + vertices[b][i] + vertices[c][i]) / 3 for i in range(3))
        if not keep(mid):
            continue
        normal = make_models.normalise(make_models.cross(make_models.sub(points[b], points[a]),
                                                         make_models.sub(points[c], points[a])))
        mesh.tri_fan(material, [points[a], points[b], points[c]], normal)


def hips_mesh():
    m = Mesh()
    m.box("Suit", (0, -0.02, 0), (0.34, 0.16, 0.2))
    m.box("SuitTrim", (0, 0.05, 0), (0.35, 0.04, 0.21))  # belt
    return m


def torso_mesh():
    m = Mesh()
    # Narrow at the waist, broad at the shoulders.
    prism(m, "Suit", (0, TORSO_LENGTH - 0.04, 0), (0, 0.04, 0), 0.2, 0.16, 8, 0.6)
    m.box("Suit", (0, TORSO_LENGTH - 0.02, 0), (0.44, 0.08, 0.2))  # shoulders
    m.box("SuitTrim", (0, TORSO_LENGTH * 0.55, 0.105), (0.06, TORSO_LENGTH * 0.8, 0.02))  # zip stripe
    for side in (-1, 1):
        m.box("SuitTrim", (side * 0.13, TORSO_LENGTH * 0.55, 0.1), (0.03, TORSO_LENGTH * 0.7, 0.02))
    return m


def head_mesh():
    m = Mesh()
    prism(m, "Skin", (0, 0.08, 0), (0, -0.02, 0), 0.05, 0.055, 6)  # neck
    dome(m, "Skin", (0, 0.16, 0.01), 0.1, 1.15)
    return m


def cap_mesh():
    """The helmet: a shell over the top and back of the head, a dark visor across the face."""
    m = Mesh()
    dome(m, "Helmet", (0, -0.04, 0.0), 0.132, 1.05, 1, lambda v: v[1] > -0.25 and not (v[2] > 0.45 and v[1] < 0.45))
    dome(m, "Visor", (0, -0.035, 0.012), 0.128, 0.6, 1, lambda v: v[2] > 0.5 and -0.1 < v[1] < 0.6)
    m.box("SuitTrim", (0, 0.1, 0.0), (0.04, 0.03, 0.27))  # the stripe over the top
    return m


def upper_arm_mesh():
    m = Mesh()
    prism(m, "Suit", (0, 0.03, 0), (0, -UPPER_ARM, 0), 0.058, 0.048)
    return m


def lower_arm_mesh():
    m = Mesh()
    prism(m, "Suit", (0, 0.0, 0), (0, -LOWER_ARM + 0.04, 0), 0.047, 0.04)
    prism(m, "Gloves", (0, -LOWER_ARM + 0.05, 0), (0, -LOWER_ARM, 0), 0.045, 0.042)  # cuff
    return m


def hand_mesh():
    m = Mesh()
    m.box("Gloves", (0, -0.05, 0.0), (0.05, 0.1, 0.08))
    m.box("Gloves", (0, -0.03, 0.05), (0.035, 0.05, 0.03))  # thumb
    return m


def upper_leg_mesh():
    m = Mesh()
    prism(m, "Suit", (0, 0.02, 0), (0, -UPPER_LEG, 0), 0.082, 0.062)
    return m


def lower_leg_mesh():
    m = Mesh()
    prism(m, "Suit", (0, 0.0, 0), (0, -LOWER_LEG + 0.12, 0), 0.06, 0.05)
    prism(m, "Boots", (0, -LOWER_LEG + 0.13, 0), (0, -LOWER_LEG, 0), 0.055, 0.05)
    return m


def foot_mesh():
    m = Mesh()
    m.box("Boots", (0, -0.045, 0.05), (0.1, 0.09, 0.25))
    return m


def figure_model():
    doc = Document()
    doc.gltf["asset"]["generator"] = "Ringway tools/make_figures.py"
    head = doc.node("Head", doc.mesh("Head", head_mesh()), (0, TORSO_LENGTH, 0),
                    [doc.node("Cap", doc.mesh("Cap", cap_mesh()), (0, 0.17, 0.01))])
    upper_arm, lower_arm, hand = (doc.mesh("UpperArm", upper_arm_mesh()), doc.mesh("LowerArm", lower_arm_mesh()),
                                  doc.mesh("Hand", hand_mesh()))
    upper_leg, lower_leg, foot = (doc.mesh("UpperLeg", upper_leg_mesh()), doc.mesh("LowerLeg", lower_leg_mesh()),
                                  doc.mesh("Foot", foot_mesh()))
    arms, legs = [], []
    for suffix, side in (("_L", -1), ("_R", 1)):
        hand_node = doc.node("Hand" + suffix, hand, (0, -LOWER_ARM, 0))
        lower = doc.node("LowerArm" + suffix, lower_arm, (0, -UPPER_ARM, 0), [hand_node])
        arms.append(doc.node("UpperArm" + suffix, upper_arm, (side * SHOULDER_X, TORSO_LENGTH - 0.06, 0), [lower]))
        foot_node = doc.node("Foot" + suffix, foot, (0, -LOWER_LEG, 0))
        shin = doc.node("LowerLeg" + suffix, lower_leg, (0, -UPPER_LEG, 0), [foot_node])
        legs.append(doc.node("UpperLeg" + suffix, upper_leg, (side * HIP_X, -0.06, 0), [shin]))
    torso = doc.node("Torso", doc.mesh("Torso", torso_mesh()), (0, 0.04, 0), [head] + arms)
    hips = doc.node("Hips", doc.mesh("Hips", hips_mesh()), (0, HIP_Y, 0), [torso] + legs)
    doc.node("Figure", children=[hips], root=True)
    return doc


def steering_wheel_model():
    doc = Document()
    doc.gltf["asset"]["generator"] = "Ringway tools/make_figures.py"
    m = Mesh()
    radius, segments = 0.18, 14
    for s in range(segments):
        a0, a1 = 2 * math.pi * s / segments, 2 * math.pi * (s + 1) / segments
        p0 = (math.sin(a0) * radius, math.cos(a0) * radius, 0.0)
        p1 = (math.sin(a1) * radius, math.cos(a1) * radius, 0.0)
        mid = ((p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2, 0.0)
        length = math.dist(p0, p1) + 0.012
        # Each piece of the rim is a small box along its chord.
        angle = (a0 + a1) / 2
        ux, uy = math.cos(angle), -math.sin(angle)
        corners = []
        for along, across in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
            corners.append((mid[0] + ux * along * length / 2 + math.sin(angle) * across * 0.016,
                            mid[1] + uy * along * length / 2 + math.cos(angle) * across * 0.016))
        front = [(x, y, 0.018) for x, y in corners]
        back = [(x, y, -0.018) for x, y in reversed(corners)]
        m.tri_fan("Trim", front, (0.0, 0.0, 1.0))
        m.tri_fan("Trim", back, (0.0, 0.0, -1.0))
        for k in range(4):
            n = (k + 1) % 4
            m.quad("Trim", (corners[k][0], corners[k][1], -0.018), (corners[n][0], corners[n][1], -0.018),
                   (corners[n][0], corners[n][1], 0.018), (corners[k][0], corners[k][1], 0.018))
    m.box("Chrome", (0, 0, 0.0), (0.09, 0.07, 0.05))  # hub
    for angle in (math.pi / 2, -math.pi / 2, math.pi):
        x, y = math.sin(angle) * radius / 2, math.cos(angle) * radius / 2
        size = (radius, 0.03, 0.02) if abs(math.sin(angle)) > 0.5 else (0.03, radius, 0.02)
        m.box("Trim", (x, y, 0.0), size)
    m.box("Trim", (0, 0, -0.2), (0.05, 0.05, 0.36))  # the column
    doc.node("SteeringWheel", doc.mesh("SteeringWheel", m), root=True)
    return doc


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, make in (("figure", figure_model), ("steering_wheel", steering_wheel_model)):
        path = OUT / f"{name}.glb"
        make().write(path)
        print(f"wrote {path}")


if __name__ == "__main__":
    main()
