"""The map kit: builds a play scene from a map's description.

A map describes its layout in metres (x east, y up, z north; the player starts at the origin
looking north, where the shared Player instance stands): rooms with floors, walls, doorways and ceilings,
stairs to an upper floor, lights, the openable furniture, the breakables, explosives, pickups,
the prize box, the NPC set-up and the set pieces' positions. `Map.scene()` turns it into the
scene file's objects; the level objects every play scene shares come verbatim from common.json.
"""

import copy
import json
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
CONTENT = os.path.join(ROOT, "content")

WALL = 0.2          # wall thickness, metres
DOOR_TOP = 2.3      # top of a doorway, metres above its floor
FLOOR_LIFT = 0.02   # a room's floor stands this far above the ground it is laid on (no flicker)


# The Broldas a survival level can switch on at its start (the player's Brolda0 .. Brolda4).
BROLDAS = 5

# What every map's <Map>Events template reaches outside itself, in the Player instance: the danger
# bar's lost screen and night vision's flashlight and grain. A map's own events_set adds to these.
EVENTS_TO_PLAYER = {
    "UI/DangerBar:ProgressBarScript": {"lose": "Player/HUD/Lose"},
    "Atmosphere/NightVision:nightvision": {"flashlight": "Player/Main Camera/Flashlight",
                                           "noise": "Player/Main Camera"},
}

def number(v):
    """A coordinate as the scene files write it: three decimals, whole numbers as integers."""
    r = round(float(v), 3)
    if r == 0:
        return 0
    return int(r) if r == int(r) else r


def vec(*v):
    return [number(x) for x in v]


def load_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def template_root(name):
    """The root object of a committed template."""
    return load_json(os.path.join(CONTENT, "templates", name + ".json"))["root"]


def material(color, pattern=None, pattern_color=None, scale=None, tag="Stone"):
    """A surface: Renderer material plus the tag that picks the impact marks and sounds."""
    m = {"color": list(color) + [1]}
    if pattern:
        m["pattern"] = pattern
        m["patternColor"] = list(pattern_color) + [1]
        m["patternScale"] = scale
    return {"material": m, "tag": tag}


def box(name, center, size, surface, collide=True, rotation=None):
    """A box of level geometry: a static collider (when it collides) drawn with its surface."""
    o = {"name": name}
    if surface.get("tag"):
        o["tag"] = surface["tag"]
    o["position"] = vec(*center)
    if rotation is not None:
        o["rotation"] = vec(*rotation)
    comps = []
    if collide:
        comps.append({"type": "BoxCollider", "fields": {"size": vec(*size)}})
    else:
        o["scale"] = vec(*size)
    comps.append({"type": "Renderer", "fields": {"materials": [copy.deepcopy(surface["material"])]}})
    o["components"] = comps
    return o


def light(name, position, color, intensity, range_):
    return {"name": name, "position": vec(*position),
            "components": [{"type": "Light", "fields": {"type": "Point", "color": list(color) + [1],
                                                        "intensity": intensity, "range": range_}}]}


class Map:
    """One play scene under construction."""

    def __init__(self, name, render, moon, ambience=None):
        self.name = name
        self.render = render          # RenderSettings fields
        self.moon = moon              # the directional light (rotation, colour, intensity)
        self.level = []               # children of "Level"
        self.names = set()
        self.furniture = []           # children of "Furniture"
        self.breakables = []          # children of LevelCombat/Furniture
        self.explosives = []
        self.spawners = []            # the NPCSpawner objects of LevelCombat/Spawners
        self.extra_combat = []        # more children of LevelCombat/Spawners (gates, routes)
        self.wave_fields = None
        self.pickups = []
        self.seeds = []               # (name, position)
        self.places = {}              # "Events"/"Npcs" -> path -> (position, rotation)
        self.events_set = {}

    # --- geometry -------------------------------------------------------------------------

    def add(self, obj):
        if obj["name"] in self.names:
            raise ValueError(f"{self.name}: two level objects named {obj['name']}")
        self.names.add(obj["name"])
        self.level.append(obj)
        return obj

    def box(self, name, center, size, surface, collide=True, rotation=None):
        return self.add(box(name, center, size, surface, collide, rotation))

    def bounds(self, x0, z0, x1, z1, height, surface):
        """The level's four boundary walls, "WallNorth", "WallSouth", "WallEast" and "WallWest",
        1 m thick just outside the rectangle x0..x1, z0..z1, meeting at the corners."""
        cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
        w, d = x1 - x0 + 2, z1 - z0 + 2
        self.box("WallNorth", (cx, height / 2, z1 + 0.5), (w, height, 1), surface)
        self.box("WallSouth", (cx, height / 2, z0 - 0.5), (w, height, 1), surface)
        self.box("WallEast", (x1 + 0.5, height / 2, cz), (1, height, d), surface)
        self.box("WallWest", (x0 - 0.5, height / 2, cz), (1, height, d), surface)

    def wall(self, name, a, b, y0, height, surface, doors=(), thickness=WALL):
        """A straight wall from a to b (x, z) on a floor at y0, with doorways cut into it.

        Each doorway is (offset along the wall from a to its centre, width[, top]); the wall
        above a doorway is closed by a lintel up to the wall's top."""
        ax, az = a
        bx, bz = b
        length = math.hypot(bx - ax, bz - az)
        ux, uz = (bx - ax) / length, (bz - az) / length
        along_x = abs(ux) > 0.5
        gaps = sorted((d[0] - d[1] / 2, d[0] + d[1] / 2, d[2] if len(d) > 2 else DOOR_TOP) for d in doors)
        pieces = []
        start = 0.0
        for lo, hi, top in gaps:
            if lo < start - 1e-6 or hi > length + 1e-6:
                raise ValueError(f"{self.name}: doorway of {name} outside its wall or overlapping")
            if lo - start > 1e-6:
                pieces.append((start, lo, 0.0, height))
            if top < height - 1e-6:
                pieces.append((lo, hi, top, height))
            start = hi
        if length - start > 1e-6:
            pieces.append((start, length, 0.0, height))
        for i, (s0, s1, h0, h1) in enumerate(pieces):
            mid = (s0 + s1) / 2
            cx, cz = ax + ux * mid, az + uz * mid
            span = s1 - s0
            size = (span, h1 - h0, thickness) if along_x else (thickness, h1 - h0, span)
            self.box(f"{name}{i + 1}" if len(pieces) > 1 else name,
                     (cx, y0 + (h0 + h1) / 2, cz), size, surface)

    def room(self, name, x0, z0, x1, z1, floor, walls=None, y0=0.0, height=3.0, ceiling=None,
             floor_thickness=0.2, ceiling_collides=False):
        """A room: a floor slab laid on y0 (none when floor is None), a ceiling, and walls.

        walls maps a side ("N", "S", "E", "W") to (surface, doorways); a side left out stays
        open (the room goes on into its neighbour, or that neighbour owns the wall)."""
        cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
        w, d = x1 - x0, z1 - z0
        if floor is not None:
            top = y0 + FLOOR_LIFT
            self.box(f"{name}Floor", (cx, top - floor_thickness / 2, cz), (w, floor_thickness, d), floor)
        if ceiling is not None:
            self.box(f"{name}Ceiling", (cx, y0 + height + 0.05, cz), (w, 0.1, d), ceiling,
                     collide=ceiling_collides)
        for side, (surface, doors) in (walls or {}).items():
            if side == "N":
                self.wall(f"{name}Wall{side}", (x0, z1), (x1, z1), y0, height, surface, doors)
            elif side == "S":
                self.wall(f"{name}Wall{side}", (x0, z0), (x1, z0), y0, height, surface, doors)
            elif side == "E":
                self.wall(f"{name}Wall{side}", (x1, z0), (x1, z1), y0, height, surface, doors)
            elif side == "W":
                self.wall(f"{name}Wall{side}", (x0, z0), (x0, z1), y0, height, surface, doors)
            else:
                raise ValueError(f"{self.name}: no side {side} of {name}")

    def ramp(self, name, x, z0, z1, y0, y1, width, surface):
        """A straight stair along z from (x, y0, z0) to (x, y1, z1): one sloped slab the player
        and the navigation mesh walk (its top face runs from end to end)."""
        run, rise = z1 - z0, y1 - y0
        length = math.hypot(run, rise)
        slope = math.atan2(abs(rise), abs(run))
        up_north = (run > 0) == (rise > 0)
        # A positive angle about x pitches the slab's north end down.
        pitch = -math.degrees(slope) if up_north else math.degrees(slope)
        t = 0.2
        # The slab's centre lies half its thickness below the middle of its top face.
        normal_y = math.cos(slope)
        normal_z = -math.sin(slope) if up_north else math.sin(slope)
        center = (x, (y0 + y1) / 2 - normal_y * t / 2, (z0 + z1) / 2 - normal_z * t / 2)
        self.box(name, center, (width, t, length), surface, rotation=(pitch, 0, 0))

    def light(self, name, position, color, intensity, range_):
        return self.add(light(name, position, color, intensity, range_))

    def seed(self, name, position):
        """A point the navigation mesh must reach (and that the map's test paths to)."""
        self.seeds.append((name, position))

    # --- placements -----------------------------------------------------------------------

    def furniture_piece(self, piece, position, yaw=0, name=None):
        """One piece of the openable furniture (a door in its frame, a commode, a closet ...),
        copied from the Furniture template and set at a position in the map."""
        source = next((c for c in template_root("Furniture")["children"] if c["name"] == piece), None)
        if source is None:
            raise ValueError(f"{self.name}: the Furniture template has no {piece}")
        o = copy.deepcopy(source)
        o["name"] = name or piece
        o["position"] = vec(*position)
        if yaw:
            o["rotation"] = vec(0, yaw, 0)
        else:
            o.pop("rotation", None)
        self.furniture.append(o)

    def breakable(self, name, template, position, yaw=0):
        o = {"name": name, "template": template, "position": vec(*position)}
        if yaw:
            o["rotation"] = vec(0, yaw, 0)
        self.breakables.append(o)

    def explosive(self, name, template, position):
        self.explosives.append({"name": name, "template": template, "position": vec(*position)})

    def spawner(self, name, position, yaw=0, **fields):
        """A wave spawner: the set-up of common.json's spawner of that name (what it spawns, how
        often, its wave manager), with these fields added or changed."""
        self.spawners.append({"name": name, "position": vec(*position), "rotation": vec(0, yaw, 0),
                              "components": [{"type": "NPCSpawner", "fields": fields}]})

    def marker(self, name, position):
        self.extra_combat.append({"name": name, "position": vec(*position)})

    def route(self, name, points):
        """A route of the waves under LevelCombat/Spawners: a WaypointGroup with its points
        (x, z on the ground) as children, in walking order. A spawner given the route
        (waypointGroup="LevelCombat/Spawners/<name>") sends its NPCs along it, back and forth."""
        self.extra_combat.append({
            "name": name,
            "components": [{"type": "WaypointGroup", "fields": {
                "wayPoints": [f"LevelCombat/Spawners/{name}/Point{i}" for i in range(len(points))]}}],
            "children": [{"name": f"Point{i}", "position": vec(x, 0, z)} for i, (x, z) in enumerate(points)]})

    def pickup(self, template, position, yaw=None, trigger=None):
        """A pickup or the prize box; trigger is the radius of the sphere that takes a weapon
        pickup when the player walks into it."""
        o = {"template": template, "position": vec(*position)}
        if trigger is not None:
            o["components"] = [{"type": "SphereCollider", "fields": {"isTrigger": True, "radius": trigger}}]
        if yaw is not None:
            o["rotation"] = vec(0, yaw, 0)
        self.pickups.append(o)

    def place(self, kind, path, position, yaw=None):
        """Moves an object of the map's hand-made templates ("Events" or "Npcs": <Map>Events,
        <Map>Npcs) to where the layout puts it; path is under the template's root."""
        self.places.setdefault(kind, {})[path] = (vec(*position), None if yaw is None else vec(0, yaw, 0))

    # --- output ---------------------------------------------------------------------------

    def level_object(self):
        children = [
            {"name": "Moon", "rotation": self.moon["rotation"],
             "components": [{"type": "Light", "fields": {"type": "Directional", "color": self.moon["color"],
                                                         "intensity": self.moon["intensity"]}}]},
        ] + self.level
        for name, p in self.seeds:
            children.append({"name": name, "position": vec(*p), "components": [{"type": "NavSeed", "fields": {}}]})
        return {"name": "Level", "components": [{"type": "RenderSettings", "fields": self.render}],
                "children": children}

    def brolda_posts(self):
        """Where the survival level's Broldas wait, switched off, until the player's start switches
        them on: in a row across the zombies' spawner at the map's edge, which the navigation mesh
        reaches."""
        spawner = next(s for s in self.spawners if s["name"] == "ZombieSpawner")
        x, y, z = spawner["position"]
        yaw = math.radians(spawner["rotation"][1])
        right = (math.cos(yaw), -math.sin(yaw))  # across the way the spawner faces
        return [vec(x + (i - 2) * 1.5 * right[0], y, z + (i - 2) * 1.5 * right[1]) for i in range(BROLDAS)]

    def combat_object(self):
        broldas = [{"template": "Brolda", "name": f"Brolda{i}", "active": False, "position": p,
                    "set": {":AI": {"huntPlayer": True}}}
                   for i, p in enumerate(self.brolda_posts())]
        return {"name": "LevelCombat", "children": [
            {"name": "Furniture", "children": self.breakables},
            {"name": "Explosives", "children": self.explosives},
            {"name": "Spawners", "children": self.spawners + self.extra_combat},
            {"name": "Broldas", "children": broldas},
            {"name": "WaveManager", "components": [{"type": "WaveManager", "fields": self.wave_fields}]},
        ]}

    def player_object(self, common_player):
        """The shared Player instance, its start switching on this map's Broldas."""
        player = copy.deepcopy(common_player)
        fields = player["set"][":FPSPlayer"]
        for i in range(BROLDAS):
            fields[f"Brolda{i}"] = f"LevelCombat/Broldas/Brolda{i}"
        return player

    def scene(self, common):
        """The scene file's object list, in the order every play scene keeps."""
        c = {o.get("name", o.get("template")): o for o in common["objects"]}
        for spawner in self.spawners:
            fields = spawner["components"][0]["fields"]
            spawner["components"][0]["fields"] = {**copy.deepcopy(common["spawners"][spawner["name"]]), **fields}
        if self.wave_fields is None:
            self.wave_fields = copy.deepcopy(common["waveManager"])
        objects = [self.level_object(), c["Ambience"], c["ObjectPool"], self.combat_object(),
                   {"name": "Furniture", "children": self.furniture},
                   {"name": self.name},
                   c["LevelFlow"], c["LevelScreens"], c["LevelHUD"], c["ScorePopups"], c["Waves"],
                   {"name": "Pickups", "children": self.pickups},
                   {"template": f"{self.name}Npcs"},
                   self.player_object(c["Player"])]
        objects.append({"template": f"{self.name}Events",
                        "set": {**copy.deepcopy(EVENTS_TO_PLAYER), **self.events_set}})
        return {"objects": objects}

    def placed(self, kind, template):
        """A hand-made template of the map (kind "Events" or "Npcs") with its objects moved to
        where the layout puts them."""
        template = copy.deepcopy(template)
        for path, (position, rotation) in self.places.get(kind, {}).items():
            node = template["root"]
            for part in path.split("/"):
                node = next((c for c in node.get("children", []) if c.get("name") == part), None)
                if node is None:
                    raise ValueError(f"{self.name}: {self.name}{kind} has no {path}")
            node["position"] = position
            if rotation is not None:
                node["rotation"] = rotation
        return template


def dumps(doc):
    return json.dumps(doc, indent=2, ensure_ascii=False) + "\n"


def score_of(template):
    """The score a breakable template pays when it breaks."""
    root = template_root(template)
    for comp in root.get("components", []):
        if comp["type"] == "BreakableObject":
            return comp["fields"].get("score", 0)
    raise ValueError(f"{template} is not breakable")


# A broken piece pays 50, 100 or 150 gold, one of the three at random.
LEAST_BREAK_GOLD = 50
MEAN_BREAK_GOLD = 100
# The story levels' targets are 200 x level + 500; level 9's is the highest a target reaches
# (level 10 plays free).
HARDEST_TARGET = 200 * 9 + 500


def check_reachable_score(m):
    """A map breaks enough to win its hardest story level even when every piece pays the
    least, and half as much again on average."""
    pieces = len(m.breakables)
    if pieces * LEAST_BREAK_GOLD < HARDEST_TARGET or pieces * MEAN_BREAK_GOLD < 1.5 * HARDEST_TARGET:
        raise ValueError(f"{m.name}: {pieces} breakables cannot pay level 9's {HARDEST_TARGET} gold")
