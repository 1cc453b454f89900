#!/usr/bin/python3
"""Writes the game's 3D models as glTF 2.0 binary files (.glb) to assets/models/: one per vehicle
of assets/vehicles/vehicles.xml and the scenery pieces placed beside the roads.

Units are metres; +y is up, a vehicle's nose points along +z and the ground is at y = 0. As glTF
asks, +x is the model's left side; the script builds in the game's axes (+x to the right) and
mirrors on writing.

Vehicle files hold these nodes, which the game looks for by name:
- "Body": the shell; its primitives use the materials "Paint" (recoloured by the garage),
  "Glass", "Trim", "Headlight" and "BrakeLight" (lit while the vehicle brakes);
- "Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR" and, on six-wheeled vehicles,
  "Extra_WheelRRL", "Extra_WheelRRR": each at its wheel's centre, axle along x, with the
  materials "Tyre" and "Rim". The spokes show the wheel's spin.

Scenery files hold one node with a mesh; a material that has a texture names one of
assets/textures/ by its file name.

Everything is built from fixed numbers, so a run rebuilds the same bytes. An artist may replace
any file with another glTF 2.0 binary that keeps the node and material names.

Run from the repository root: /usr/bin/python3 tools/make_models.py
"""

import json
import math
import random
import struct
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "assets" / "models"


# --- meshes: lists of (positions, normals, uvs, indices) per material -----------------------

class Mesh:
    """Triangles grouped by material name, in insertion order."""

    def __init__(self):
        self.parts = {}

    def part(self, material):
        return self.parts.setdefault(material, {"p": [], "n": [], "t": [], "i": []})

    def tri_fan(self, material, points, normal, uv_scale=1.0):
        """A convex polygon facing where `normal` points. Its points may run either way round:
        they are turned to run counter-clockwise seen from the front, because the renderer culls
        the back of every triangle and a face wound against its normal vanishes from outside."""
        if dot(polygon_normal(points), normal) < 0.0:
            points = list(reversed(points))
        part = self.part(material)
        base = len(part["p"])
        axis_u, axis_v = tangent_axes(normal)
        for p in points:
            part["p"].append(p)
            part["n"].append(normal)
            part["t"].append((dot(p, axis_u) * uv_scale, dot(p, axis_v) * uv_scale))
        for k in range(1, len(points) - 1):
            part["i"] += [base, base + k, base + k + 1]

    def quad(self, material, a, b, c, d, uv_scale=1.0):
        normal = normalise(cross(sub(b, a), sub(c, a)))
        self.tri_fan(material, [a, b, c, d], normal, uv_scale)

    def box(self, material, centre, size, uv_scale=1.0):
        cx, cy, cz = centre
        hx, hy, hz = size[0] / 2, size[1] / 2, size[2] / 2
        corners = {
            (sx, sy, sz): (cx + sx * hx, cy + sy * hy, cz + sz * hz)
            for sx in (-1, 1) for sy in (-1, 1) for sz in (-1, 1)
        }
        c = corners
        self.quad(material, c[1, -1, 1], c[1, -1, -1], c[1, 1, -1], c[1, 1, 1], uv_scale)
        self.quad(material, c[-1, -1, -1], c[-1, -1, 1], c[-1, 1, 1], c[-1, 1, -1], uv_scale)
        self.quad(material, c[-1, 1, 1], c[1, 1, 1], c[1, 1, -1], c[-1, 1, -1], uv_scale)
        self.quad(material, c[-1, -1, -1], c[1, -1, -1], c[1, -1, 1], c[-1, -1, 1], uv_scale)
        self.quad(material, c[-1, -1, 1], c[1, -1, 1], c[1, 1, 1], c[-1, 1, 1], uv_scale)
        self.quad(material, c[1, -1, -1], c[-1, -1, -1], c[-1, 1, -1], c[1, 1, -1], uv_scale)

    def extrude(self, profile, half_width, cap_material, edge_materials, x_offset=0.0, uv_scale=1.0):
        """A side profile in (z, y), counter-clockwise seen from +x, extruded across x from
        x_offset - half_width to x_offset + half_width. `edge_materials[k]` is the material of the
        face along edge k (from point k to point k + 1), or one name for every edge."""
        # A profile written the other way round (clockwise seen from +x) is turned here, with its
        # edge materials, so that the caps and every edge face outwards: the renderer culls the
        # back of each triangle, and a face turned inwards vanishes from outside.
        count = len(profile)
        area = sum(z0 * y1 - z1 * y0 for (z0, y0), (z1, y1) in zip(profile, profile[1:] + profile[:1]))
        if area > 0:
            if not isinstance(edge_materials, str):
                edge_materials = [edge_materials[(count - 2 - k) % count] for k in range(count)]
            profile = list(reversed(profile))
        left = [(x_offset - half_width, y, z) for z, y in profile]
        right = [(x_offset + half_width, y, z) for z, y in profile]
        self.tri_fan(cap_material, right, (1.0, 0.0, 0.0), uv_scale)
        self.tri_fan(cap_material, list(reversed(left)), (-1.0, 0.0, 0.0), uv_scale)
        for k in range(count):
            material = edge_materials if isinstance(edge_materials, str) else edge_materials[k]
            a, b = k, (k + 1) % count
            self.quad(material, right[a], left[a], left[b], right[b], uv_scale)

    def cylinder_x(self, material, centre, radius, width, segments=16, cap_material=None):
        """A drum with its axis along x."""
        cx, cy, cz = centre
        part = self.part(material)
        base = len(part["p"])
        for s in range(segments + 1):
            angle = 2 * math.pi * s / segments
            ny, nz = math.cos(angle), math.sin(angle)
            for side in (-1, 1):
                part["p"].append((cx + side * width / 2, cy + ny * radius, cz + nz * radius))
                part["n"].append((0.0, ny, nz))
                part["t"].append((s / segments, (side + 1) / 2))
        for s in range(segments):
            a = base + s * 2
            part["i"] += [a, a + 2, a + 1, a + 1, a + 2, a + 3]
        caps = cap_material or material
        for side in (-1, 1):
            ring = []
            for s in range(segments):
                angle = 2 * math.pi * s / segments
                ring.append((cx + side * width / 2, cy + math.cos(angle) * radius, cz + math.sin(angle) * radius))
            if side < 0:
                ring.reverse()
            self.tri_fan(caps, ring, (float(side), 0.0, 0.0))

    def cone(self, material, base_centre, radius, height, segments=10, uv_scale=1.0, top_radius=0.0):
        """A cone (or a frustum) standing on the ground plane of `base_centre`, with its bottom cap."""
        bx, by, bz = base_centre
        part = self.part(material)
        slope = math.atan2(radius - top_radius, height)
        for s in range(segments):
            a0 = 2 * math.pi * s / segments
            a1 = 2 * math.pi * (s + 1) / segments
            am = (a0 + a1) / 2
            normal = (math.sin(am) * math.cos(slope), math.sin(slope), math.cos(am) * math.cos(slope))
            p0 = (bx + math.sin(a0) * radius, by, bz + math.cos(a0) * radius)
            p1 = (bx + math.sin(a1) * radius, by, bz + math.cos(a1) * radius)
            t0 = (bx + math.sin(a0) * top_radius, by + height, bz + math.cos(a0) * top_radius)
            t1 = (bx + math.sin(a1) * top_radius, by + height, bz + math.cos(a1) * top_radius)
            base = len(part["p"])
            for p, uv in ((p0, (s / segments, 0)), (p1, ((s + 1) / segments, 0)), (t1, ((s + 1) / segments, 1)),
                          (t0, (s / segments, 1))):
                part["p"].append(p)
                part["n"].append(normal)
                part["t"].append((uv[0] * radius * 4 * uv_scale, uv[1] * height * uv_scale))
            part["i"] += [base, base + 1, base + 2, base, base + 2, base + 3]
        ring = [(bx + math.sin(2 * math.pi * s / segments) * radius, by, bz + math.cos(2 * math.pi * s / segments) * radius)
                for s in range(segments)]
        self.tri_fan(material, list(reversed(ring)), (0.0, -1.0, 0.0), uv_scale)

    def blob(self, material, centre, radius, seed, squash=1.0, detail=1, roughness=0.18, uv_scale=1.0):
        """A lumpy sphere (an icosphere with its corners pushed in and out): crowns and rocks."""
        rng = random.Random(seed)
        vertices, faces = icosphere(detail)
        bumps = [1.0 + rng.uniform(-roughness, roughness) for _ in vertices]
        points = [(centre[0] + v[0] * radius * b, centre[1] + v[1] * radius * b * squash, centre[2] + v[2] * radius * b)
                  for v, b in zip(vertices, bumps)]
        for a, b, c in faces:
            normal = normalise(cross(sub(points[b], points[a]), sub(points[c], points[a])))
            self.tri_fan(material, [points[a], points[b], points[c]], normal, uv_scale)


def icosphere(detail):
    t = (1 + math.sqrt(5)) / 2
    vertices = [normalise(v) for v in [(-1, t, 0), (1, t, 0), (-1, -t, 0), (1, -t, 0), (0, -1, t), (0, 1, t),
                                       (0, -1, -t), (0, 1, -t), (t, 0, -1), (t, 0, 1), (-t, 0, -1), (-t, 0, 1)]]
    faces = [(0, 11, 5), (0, 5, 1), (0, 1, 7), (0, 7, 10), (0, 10, 11), (1, 5, 9), (5, 11, 4), (11, 10, 2),
             (10, 7, 6), (7, 1, 8), (3, 9, 4), (3, 4, 2), (3, 2, 6), (3, 6, 8), (3, 8, 9), (4, 9, 5), (2, 4, 11),
             (6, 2, 10), (8, 6, 7), (9, 8, 1)]
    for _ in range(detail):
        cache = {}

        def middle(i, j):
            key = (min(i, j), max(i, j))
            if key not in cache:
                vertices.append(normalise(tuple((a + b) / 2 for a, b in zip(vertices[i], vertices[j]))))
                cache[key] = len(vertices) - 1
            return cache[key]

        refined = []
        for a, b, c in faces:
            ab, bc, ca = middle(a, b), middle(b, c), middle(c, a)
            refined += [(a, ab, ca), (b, bc, ab), (c, ca, bc), (ab, bc, ca)]
        faces = refined
    return vertices, faces


def polygon_normal(points):
    """Newell's normal of a polygon: its direction says which way round the points run."""
    n = [0.0, 0.0, 0.0]
    for k, p in enumerate(points):
        q = points[(k + 1) % len(points)]
        n[0] += (p[1] - q[1]) * (p[2] + q[2])
        n[1] += (p[2] - q[2]) * (p[0] + q[0])
        n[2] += (p[0] - q[0]) * (p[1] + q[1])
    return tuple(n)


def sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def normalise(v):
    length = math.sqrt(dot(v, v)) or 1.0
    return tuple(x / length for x in v)


def tangent_axes(normal):
    """Two axes across a face, for planar texture coordinates in metres."""
    ax = [abs(c) for c in normal]
    if ax[1] >= ax[0] and ax[1] >= ax[2]:
        return (1, 0, 0), (0, 0, 1)
    if ax[0] >= ax[2]:
        return (0, 0, 1), (0, 1, 0)
    return (1, 0, 0), (0, 1, 0)


# --- glTF writing -----------------------------------------------------------------------------

MATERIALS = {
    # name: (base colour RGBA, metallic, roughness, emissive RGB, texture file or None)
    "Paint": ((0.8, 0.1, 0.08, 1.0), 0.3, 0.3, (0, 0, 0), None),
    "Glass": ((0.08, 0.12, 0.18, 1.0), 0.2, 0.05, (0, 0, 0), None),
    "Trim": ((0.09, 0.09, 0.1, 1.0), 0.0, 0.7, (0, 0, 0), None),
    "Chrome": ((0.8, 0.8, 0.82, 1.0), 1.0, 0.2, (0, 0, 0), None),
    "Headlight": ((1.0, 0.97, 0.85, 1.0), 0.0, 0.1, (1.0, 0.96, 0.8), None),
    "BrakeLight": ((0.45, 0.04, 0.04, 1.0), 0.0, 0.2, (0, 0, 0), None),
    "Tyre": ((0.07, 0.07, 0.075, 1.0), 0.0, 0.9, (0, 0, 0), None),
    "Rim": ((0.75, 0.75, 0.78, 1.0), 0.8, 0.3, (0, 0, 0), None),
    "Bark": ((1, 1, 1, 1), 0.0, 0.9, (0, 0, 0), "bark.png"),
    "Leaves": ((1, 1, 1, 1), 0.0, 0.8, (0, 0, 0), "leaves.png"),
    "Needles": ((0.55, 0.75, 0.6, 1), 0.0, 0.8, (0, 0, 0), "leaves.png"),
    "Rock": ((1, 1, 1, 1), 0.0, 0.9, (0, 0, 0), "rock.png"),
    "Plaster": ((1, 1, 1, 1), 0.0, 0.9, (0, 0, 0), "plaster.png"),
    "Brick": ((1, 1, 1, 1), 0.0, 0.9, (0, 0, 0), "wall.png"),
    "Roof": ((1, 1, 1, 1), 0.0, 0.8, (0, 0, 0), "roof.png"),
    "Wood": ((1, 1, 1, 1), 0.0, 0.9, (0, 0, 0), "wood.png"),
    "SignFace": ((1, 1, 1, 1), 0.0, 0.6, (0, 0, 0), "sign.png"),
    "Metal": ((0.55, 0.56, 0.58, 1.0), 0.7, 0.4, (0, 0, 0), None),
}


class Document:
    """One glTF file: nodes, meshes, materials and a single binary buffer."""

    def __init__(self):
        self.gltf = {"asset": {"version": "2.0", "generator": "Ringway tools/make_models.py"},
                     "scene": 0, "scenes": [{"nodes": []}], "nodes": [], "meshes": [], "materials": [],
                     "accessors": [], "bufferViews": [], "buffers": []}
        self.blob = bytearray()
        self.material_index = {}
        self.images = {}

    def _view(self, data, target):
        while len(self.blob) % 4:
            self.blob.append(0)
        offset = len(self.blob)
        self.blob += data
        self.gltf["bufferViews"].append({"buffer": 0, "byteOffset": offset, "byteLength": len(data), "target": target})
        return len(self.gltf["bufferViews"]) - 1

    def _accessor(self, values, kind, width):
        flat = [c for v in values for c in v] if width > 1 else list(values)
        if kind == "index":
            data = struct.pack(f"<{len(flat)}I", *flat)
            view = self._view(data, 34963)
            accessor = {"bufferView": view, "componentType": 5125, "count": len(flat), "type": "SCALAR"}
        else:
            data = struct.pack(f"<{len(flat)}f", *flat)
            view = self._view(data, 34962)
            accessor = {"bufferView": view, "componentType": 5126, "count": len(values),
                        "type": {2: "VEC2", 3: "VEC3"}[width]}
            if width == 3:
                accessor["min"] = [min(v[i] for v in values) for i in range(3)]
                accessor["max"] = [max(v[i] for v in values) for i in range(3)]
        self.gltf["accessors"].append(accessor)
        return len(self.gltf["accessors"]) - 1

    def _material(self, name):
        if name not in self.material_index:
            colour, metallic, roughness, emissive, texture = MATERIALS[name]
            material = {"name": name, "pbrMetallicRoughness": {
                "baseColorFactor": list(colour), "metallicFactor": metallic, "roughnessFactor": roughness}}
            if any(emissive):
                material["emissiveFactor"] = list(emissive)
            if texture:
                material["pbrMetallicRoughness"]["baseColorTexture"] = {"index": self._texture(texture)}
            self.gltf["materials"].append(material)
            self.material_index[name] = len(self.gltf["materials"]) - 1
        return self.material_index[name]

    def _texture(self, file):
        if file not in self.images:
            self.gltf.setdefault("images", []).append({"uri": "../textures/" + file})
            self.gltf.setdefault("textures", []).append({"source": len(self.gltf["images"]) - 1})
            self.images[file] = len(self.gltf["textures"]) - 1
        return self.images[file]

    def mesh(self, name, mesh):
        """Adds a mesh built in the game's axes (x to the right), written in glTF's (x to the
        left): x is mirrored, each triangle's winding turned back, and v counted from the top."""
        primitives = []
        for material, part in mesh.parts.items():
            if not part["i"]:
                continue
            positions = [(-x, y, z) for x, y, z in part["p"]]
            normals = [(-x, y, z) for x, y, z in part["n"]]
            uvs = [(u, 1.0 - v) for u, v in part["t"]]
            indices = []
            for k in range(0, len(part["i"]), 3):
                a, b, c = part["i"][k:k + 3]
                indices += [a, c, b]
            primitives.append({
                "attributes": {"POSITION": self._accessor(positions, "vec", 3),
                               "NORMAL": self._accessor(normals, "vec", 3),
                               "TEXCOORD_0": self._accessor(uvs, "vec", 2)},
                "indices": self._accessor(indices, "index", 1),
                "material": self._material(material)})
        self.gltf["meshes"].append({"name": name, "primitives": primitives})
        return len(self.gltf["meshes"]) - 1

    def node(self, name, mesh=None, translation=None, children=None, root=False):
        node = {"name": name}
        if mesh is not None:
            node["mesh"] = mesh
        if translation is not None:
            x, y, z = translation
            node["translation"] = [round(c, 5) + 0.0 for c in (-x, y, z)]
        if children:
            node["children"] = children
        self.gltf["nodes"].append(node)
        index = len(self.gltf["nodes"]) - 1
        if root:
            self.gltf["scenes"][0]["nodes"].append(index)
        return index

    def write(self, path):
        while len(self.blob) % 4:
            self.blob.append(0)
        self.gltf["buffers"] = [{"byteLength": len(self.blob)}]
        text = json.dumps(self.gltf, separators=(",", ":"), sort_keys=True).encode()
        while len(text) % 4:
            text += b" "
        body = (struct.pack("<II", len(text), 0x4E4F534A) + text +
                struct.pack("<II", len(self.blob), 0x004E4942) + bytes(self.blob))
        path.write_bytes(struct.pack("<III", 0x46546C67, 2, 12 + len(body)) + body)


# --- vehicles -----------------------------------------------------------------------------------

def wheel_mesh(radius, width, spokes):
    mesh = Mesh()
    mesh.cylinder_x("Tyre", (0, 0, 0), radius, width, 18)
    # The rim: a disc on each face with spokes standing out of it, so that the spin shows.
    for side in (-1, 1):
        x = side * (width / 2 + 0.004)
        ring = []
        for s in range(12):
            angle = 2 * math.pi * s / 12
            ring.append((x, math.cos(angle) * radius * 0.62, math.sin(angle) * radius * 0.62))
        if side < 0:
            ring.reverse()
        mesh.tri_fan("Rim", ring, (float(side), 0.0, 0.0))
        for s in range(spokes):
            angle = 2 * math.pi * s / spokes
            cy, cz = math.cos(angle) * radius * 0.34, math.sin(angle) * radius * 0.34
            length, thick = radius * 0.56, radius * 0.12
            # A spoke is a thin box along its radius.
            ux, uz = math.cos(angle), math.sin(angle)
            px = x + side * 0.012
            corners = []
            for along, across in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
                corners.append((px, cy + ux * along * length / 2 - uz * across * thick / 2,
                                cz + uz * along * length / 2 + ux * across * thick / 2))
            if side < 0:
                corners.reverse()
            mesh.tri_fan("Chrome" if spokes > 8 else "Trim", corners, (float(side), 0.0, 0.0))
        mesh.cylinder_x("Trim", (x + side * 0.01, 0, 0), radius * 0.12, 0.03, 8)
    return mesh


def wheel_positions(spec):
    """The wheel centres of the vehicle kit's layout (see the driving code's wheel layout)."""
    r = spec["r"]
    half_track = spec["width"] * 0.5 - r * 0.4
    axle = spec["length"] * 0.5 - r * 1.2
    names = [("Wheel_FL", -half_track, axle), ("Wheel_FR", half_track, axle)]
    if spec["wheels"] == 6:
        names += [("Extra_WheelRRL", -half_track, -axle + 2.2 * r), ("Extra_WheelRRR", half_track, -axle + 2.2 * r)]
    names += [("Wheel_RL", -half_track, -axle), ("Wheel_RR", half_track, -axle)]
    return [(name, (x, r, z)) for name, x, z in names]


def lights(mesh, spec, front_y, rear_y, inset=0.22, size=(0.34, 0.14)):
    half_l, half_w = spec["length"] / 2, spec["width"] / 2
    for side in (-1, 1):
        x = side * (half_w - inset)
        mesh.box("Headlight", (x, front_y, half_l + 0.005), (size[0], size[1], 0.06))
        mesh.box("BrakeLight", (x, rear_y, -half_l - 0.005), (size[0], size[1], 0.06))


def body_rover(spec):
    """A compact hatchback: short bonnet, tall upright cabin, square tail."""
    L, W, H, r = spec["length"], spec["width"], spec["height"], spec["r"]
    h = L / 2
    m = Mesh()
    sill, belt = r * 0.55, H * 0.55
    m.extrude([(-h, sill), (h, sill), (h, belt - 0.08), (h - 0.25, belt), (-h + 0.05, belt + 0.02), (-h, belt - 0.1)],
              W / 2, "Paint", "Paint")
    cabin = [(h - 1.35, belt), (-h + 0.15, belt), (-h + 0.2, H), (h - 1.95, H)]
    m.extrude(cabin, W / 2 - 0.1, "Glass", ["Paint", "Glass", "Paint", "Glass"])
    m.box("Trim", (0, sill + 0.12, h + 0.05), (W * 0.98, 0.24, 0.12))
    m.box("Trim", (0, sill + 0.12, -h - 0.05), (W * 0.98, 0.24, 0.12))
    m.box("Trim", (0, H + 0.04, -0.3), (W * 0.7, 0.05, 0.9))  # roof rails
    lights(m, spec, belt - 0.2, belt - 0.15)
    return m


def body_dune(spec):
    """A raised off-road pickup: open cab with a roll cage, a bed at the back, wide arches."""
    L, W, H, r = spec["length"], spec["width"], spec["height"], spec["r"]
    h = L / 2
    m = Mesh()
    sill, belt = r * 0.9, H * 0.6
    m.extrude([(-h, sill), (h, sill), (h, belt - 0.1), (h - 0.5, belt), (-h, belt)], W / 2 - 0.08, "Paint", "Paint")
    # Wheel arches standing out of the sides.
    for z in (h - r * 1.2, -h + r * 1.2):
        for side in (-1, 1):
            m.box("Trim", (side * (W / 2 - 0.04), sill + r * 0.5, z), (0.16, 0.12, r * 2.4))
    cab = [(h - 1.3, belt), (-0.2, belt), (-0.2, H), (h - 1.7, H)]
    m.extrude(cab, W / 2 - 0.14, "Glass", ["Paint", "Glass", "Paint", "Glass"])
    # Roll bar over the bed.
    for side in (-1, 1):
        m.box("Chrome", (side * (W / 2 - 0.2), belt + 0.3, -0.7), (0.08, 0.6, 0.08))
    m.box("Chrome", (0, belt + 0.6, -0.7), (W - 0.4, 0.08, 0.08))
    m.box("Trim", (0, belt - 0.05, -h + 0.9), (W - 0.3, 0.06, 1.6))  # the bed's floor
    m.box("Trim", (0, sill + 0.1, h + 0.08), (W * 0.9, 0.3, 0.16))  # bull bar
    m.box("Headlight", (0, H + 0.05, h - 1.65), (W * 0.6, 0.1, 0.08))  # roof light bar
    lights(m, spec, belt - 0.2, belt - 0.2, 0.25)
    return m


def body_gt(spec):
    """A grand tourer: long bonnet, low fastback cabin set back, a lip spoiler."""
    L, W, H, r = spec["length"], spec["width"], spec["height"], spec["r"]
    h = L / 2
    m = Mesh()
    sill, belt = r * 0.5, H * 0.58
    m.extrude([(-h, sill), (h, sill), (h, belt - 0.18), (h - 0.4, belt - 0.02), (-h + 0.2, belt + 0.04),
               (-h, belt - 0.06)], W / 2, "Paint", "Paint")
    cabin = [(h - 1.9, belt - 0.02), (-h + 0.35, belt + 0.04), (-h + 1.4, H), (h - 2.5, H)]
    m.extrude(cabin, W / 2 - 0.14, "Glass", ["Paint", "Glass", "Paint", "Glass"])
    m.box("Paint", (0, belt + 0.1, -h + 0.12), (W * 0.92, 0.04, 0.3))  # spoiler
    m.box("Trim", (0, sill + 0.06, h + 0.03), (W * 0.8, 0.12, 0.08))
    m.box("Trim", (0, sill + 0.1, -h - 0.03), (W * 0.9, 0.16, 0.08))
    for side in (-0.25, 0.25):
        m.box("Chrome", (side, sill + 0.05, -h - 0.06), (0.12, 0.08, 0.1))  # exhausts
    lights(m, spec, belt - 0.22, belt - 0.12, 0.25, (0.42, 0.08))
    return m


def body_hauler(spec):
    """A six-wheeled truck: a tall cab at the front, a cargo box behind it."""
    L, W, H, r = spec["length"], spec["width"], spec["height"], spec["r"]
    h = L / 2
    m = Mesh()
    sill = r * 0.9
    cab_length = 1.9
    m.box("Trim", (0, sill, 0), (W * 0.7, 0.25, L - 0.2))  # chassis rails
    cab = [(h - cab_length, sill), (h, sill), (h, H * 0.55), (h - 0.35, H * 0.92), (h - cab_length, H * 0.92)]
    m.extrude(cab, W / 2, "Paint", "Paint")
    m.box("Glass", (0, H * 0.72, h - 0.16), (W * 0.86, H * 0.28, 0.08))  # windscreen
    for side in (-1, 1):
        m.box("Glass", (side * (W / 2 + 0.005), H * 0.72, h - 0.8), (0.02, H * 0.22, 0.7))
    box_front = h - cab_length - 0.15
    m.box("Metal", (0, (sill + H) / 2 + 0.1, (box_front - h + 0.05) / 2), (W * 1.02, H - sill + 0.1, box_front + h - 0.05))
    m.box("Paint", (0, H + 0.12, (box_front - h + 0.05) / 2), (W * 1.04, 0.06, box_front + h))  # box trim
    m.box("Trim", (0, sill + 0.05, h + 0.06), (W, 0.35, 0.14))  # bumper
    m.box("Chrome", (0, H * 0.42, h + 0.02), (W * 0.6, 0.3, 0.04))  # grille
    m.box("Headlight", (0, H * 0.95, h - 0.4), (W * 0.5, 0.08, 0.1))  # cab marker lights
    half_l, half_w = L / 2, W / 2
    for side in (-1, 1):
        m.box("Headlight", (side * (half_w - 0.25), H * 0.32, half_l + 0.005), (0.36, 0.18, 0.06))
        m.box("BrakeLight", (side * (half_w - 0.2), sill + 0.3, -half_l - 0.005), (0.3, 0.2, 0.06))
    return m


def body_vortex(spec):
    """A mid-engined wedge: very low nose, cabin forward, a tall rear wing on two posts."""
    L, W, H, r = spec["length"], spec["width"], spec["height"], spec["r"]
    h = L / 2
    m = Mesh()
    sill = r * 0.45
    m.extrude([(-h, sill), (h, sill), (h, sill + 0.16), (h - 1.4, H * 0.62), (-h, H * 0.7)], W / 2, "Paint", "Paint")
    cabin = [(h - 1.5, H * 0.6), (-h + 1.3, H * 0.66), (-h + 1.7, H), (h - 2.3, H)]
    m.extrude(cabin, W / 2 - 0.24, "Glass", ["Paint", "Glass", "Paint", "Glass"])
    # Side intakes.
    for side in (-1, 1):
        m.box("Trim", (side * (W / 2 + 0.01), H * 0.45, -0.4), (0.03, 0.2, 0.8))
        m.box("Trim", (side * 0.5, H * 0.82, -h + 0.35), (0.08, 0.26, 0.12))  # wing posts
    m.box("Paint", (0, H * 0.98, -h + 0.3), (W * 1.0, 0.05, 0.42))  # wing
    m.box("Trim", (0, sill + 0.04, h + 0.04), (W * 0.9, 0.08, 0.1))  # splitter
    m.box("Trim", (0, sill + 0.1, -h - 0.02), (W * 0.7, 0.18, 0.06))  # diffuser
    lights(m, spec, sill + 0.2, H * 0.58, 0.3, (0.46, 0.07))
    return m


SHAPES = {"Rover": body_rover, "Dune Runner": body_dune, "Thunder GT": body_gt, "Hauler": body_hauler,
          "Vortex R": body_vortex}


def file_name(name):
    return name.lower().replace(" ", "_")


def read_vehicles():
    tree = ET.parse(ROOT / "assets" / "vehicles" / "vehicles.xml")
    specs = []
    for element in tree.getroot().iter("vehicle"):
        specs.append({"name": element.get("name"), "length": float(element.get("length")),
                      "width": float(element.get("width")), "height": float(element.get("height")),
                      "r": float(element.get("wheelRadius")), "wheels": int(element.get("wheelCount"))})
    return specs


def vehicle_model(spec):
    doc = Document()
    shape = SHAPES.get(spec["name"], body_rover)
    body = doc.node("Body", doc.mesh("Body", shape(spec)))
    width = 0.22 + spec["r"] * 0.3
    spokes = {"Rover": 5, "Dune Runner": 6, "Thunder GT": 10, "Hauler": 8, "Vortex R": 12}.get(spec["name"], 5)
    wheel = doc.mesh("Wheel", wheel_mesh(spec["r"], width, spokes))
    children = [body]
    for name, position in wheel_positions(spec):
        children.append(doc.node(name, wheel, position))
    doc.node("Vehicle", children=children, root=True)
    return doc


# --- scenery ------------------------------------------------------------------------------------

def pine():
    m = Mesh()
    m.cone("Bark", (0, 0, 0), 0.22, 1.6, 6, 1.0, 0.16)
    for i, (y, radius, height) in enumerate(((1.2, 1.9, 2.6), (2.6, 1.5, 2.3), (3.9, 1.05, 2.0), (5.0, 0.6, 1.6))):
        m.cone("Needles", (0, y, 0), radius, height, 9, 0.6)
    return m


def broadleaf():
    m = Mesh()
    m.cone("Bark", (0, 0, 0), 0.3, 3.2, 7, 1.0, 0.18)
    m.blob("Leaves", (0, 4.0, 0), 2.2, 5, 0.85, 1, 0.16, 0.5)
    m.blob("Leaves", (0.9, 3.4, 0.5), 1.3, 6, 0.9, 1, 0.2, 0.5)
    m.blob("Leaves", (-0.8, 3.6, -0.6), 1.4, 7, 0.9, 1, 0.2, 0.5)
    return m


def bush():
    m = Mesh()
    m.blob("Leaves", (0, 0.5, 0), 0.9, 8, 0.7, 1, 0.2, 0.6)
    m.blob("Leaves", (0.6, 0.4, 0.2), 0.6, 9, 0.7, 0, 0.2, 0.6)
    return m


def boulder():
    m = Mesh()
    m.blob("Rock", (0, 0.45, 0), 1.0, 10, 0.65, 1, 0.22, 0.5)
    return m


def house():
    """A small house, 6 x 8 m, its ridge along z."""
    m = Mesh()
    w, d, wall_h, ridge = 6.0, 8.0, 3.2, 5.4
    m.extrude([(-d / 2, 0), (d / 2, 0), (d / 2, wall_h), (-d / 2, wall_h)], w / 2, "Plaster", "Plaster", 0.0, 0.3)
    # Gable ends and the roof, overhanging a little.
    m.extrude([(-d / 2 - 0.3, wall_h), (d / 2 + 0.3, wall_h), (d / 2 + 0.3, wall_h + 0.01)], 0.01, "Roof", "Roof")
    half = w / 2 + 0.4
    for side in (-1, 1):
        a = (side * half, wall_h - 0.2, -d / 2 - 0.3)
        b = (side * half, wall_h - 0.2, d / 2 + 0.3)
        c = (0.0, ridge, d / 2 + 0.3)
        e = (0.0, ridge, -d / 2 - 0.3)
        if side > 0:
            m.quad("Roof", a, e, c, b, 0.25)
        else:
            m.quad("Roof", a, b, c, e, 0.25)
    for z in (-d / 2, d / 2):
        sign = 1 if z > 0 else -1
        tri = [(-w / 2, wall_h, z), (w / 2, wall_h, z), (0.0, ridge - 0.1, z)]
        m.tri_fan("Brick", tri if sign > 0 else list(reversed(tri)), (0.0, 0.0, float(sign)), 0.3)
    m.box("Wood", (w / 2 + 0.01, 1.0, 1.5), (0.04, 2.0, 1.0), 0.6)  # door
    m.box("Brick", (1.5, ridge - 0.2, -1.0), (0.6, 1.6, 0.6), 0.4)  # chimney
    return m


def barn():
    m = Mesh()
    w, d, wall_h = 8.0, 11.0, 4.0
    m.extrude([(-d / 2, 0), (d / 2, 0), (d / 2, wall_h), (-d / 2, wall_h)], w / 2, "Wood", "Wood", 0.0, 0.4)
    prof = [(-w / 2 - 0.3, wall_h - 0.2), (w / 2 + 0.3, wall_h - 0.2), (w / 4, wall_h + 1.6), (0, wall_h + 2.2),
            (-w / 4, wall_h + 1.6)]
    # The gambrel roof, extruded along z.
    for k in range(len(prof)):
        a, b = prof[k], prof[(k + 1) % len(prof)]
        if k == 0:
            continue
        m.quad("Roof", (a[0], a[1], d / 2 + 0.3), (a[0], a[1], -d / 2 - 0.3), (b[0], b[1], -d / 2 - 0.3),
               (b[0], b[1], d / 2 + 0.3), 0.25)
    for z, normal in ((d / 2, 1.0), (-d / 2, -1.0)):
        gable = [(-w / 2, wall_h, z), (w / 2, wall_h, z), (w / 4, wall_h + 1.5, z), (0, wall_h + 2.1, z),
                 (-w / 4, wall_h + 1.5, z)]
        m.tri_fan("Wood", gable if normal > 0 else list(reversed(gable)), (0.0, 0.0, normal), 0.4)
    return m


def fence():
    """A 4 m stretch of post-and-rail fence along x."""
    m = Mesh()
    for x in (-2.0, 0.0, 2.0):
        m.box("Wood", (x, 0.6, 0), (0.14, 1.2, 0.14), 1.0)
    for y in (0.45, 0.95):
        m.box("Wood", (0, y, 0), (4.2, 0.12, 0.06), 1.0)
    return m


def road_sign():
    m = Mesh()
    m.box("Metal", (0, 1.1, 0), (0.08, 2.2, 0.08))
    # The face looks toward +z; the texture spans it once.
    part = m.part("SignFace")
    base = len(part["p"])
    for p, uv in (((-0.5, 1.7, 0.05), (0, 0)), ((0.5, 1.7, 0.05), (1, 0)), ((0.5, 2.7, 0.05), (1, 1)),
                  ((-0.5, 2.7, 0.05), (0, 1))):
        part["p"].append(p)
        part["n"].append((0.0, 0.0, 1.0))
        part["t"].append(uv)
    part["i"] += [base, base + 1, base + 2, base, base + 2, base + 3]
    m.box("Metal", (0, 2.2, 0.0), (1.02, 1.02, 0.08))
    return m


SCENERY = {"pine": pine, "broadleaf": broadleaf, "bush": bush, "boulder": boulder, "house": house, "barn": barn,
           "fence": fence, "road_sign": road_sign}


def scenery_model(name, make):
    doc = Document()
    doc.node(name, doc.mesh(name, make()), root=True)
    return doc


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for spec in read_vehicles():
        path = OUT / f"vehicle_{file_name(spec['name'])}.glb"
        vehicle_model(spec).write(path)
        print(f"wrote {path}")
    for name, make in SCENERY.items():
        path = OUT / f"{name}.glb"
        scenery_model(name, make).write(path)
        print(f"wrote {path}")


if __name__ == "__main__":
    main()
