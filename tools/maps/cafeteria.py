"""Cafeteria: a canteen under yellow pendant lamps, tiled walls and a checkered floor.

The player comes in through the lobby (the origin, looking north): the cash desk and the tray
racks, then the dining hall with its rows of tables and chairs. A mezzanine runs along the west
wall, reached by a stair at its north end; its edge can be climbed from the hall, and a rope hangs
from the skylight above it. The serving counter closes the hall to the north, with the kitchen
(islands, stoves) behind it and the pantry with its door in the north-east. The zombies come in by
the kitchen's back door, the robots through the pantry and the lobby.
"""

import kit

DOOR = 1.0          # a doorway that takes the furniture door (its frame is 1.1 wide)

NAME = "Cafeteria"

X0, X1 = -24.0, 24.0
Z0, Z1 = -8.0, 60.0
HEIGHT = 6.0
MEZZ_X = -16.0      # the mezzanine's edge (it spans x -24..-16)
MEZZ_Y = 3.0        # its floor
MEZZ_Z0, MEZZ_Z1 = 4.0, 40.0

FLOOR = kit.material((0.78, 0.76, 0.7), "Checker", (0.1, 0.1, 0.11), 0.6)
WALL = kit.material((0.75, 0.68, 0.5), "Tiles", (0.55, 0.5, 0.4), 0.25)
CEILING = kit.material((0.6, 0.55, 0.45), "Tiles", (0.45, 0.42, 0.35), 1.5, tag=None)
WOOD = kit.material((0.55, 0.38, 0.22), "Planks", (0.38, 0.25, 0.13), 0.2, tag="Wood")
TABLE = kit.material((0.85, 0.55, 0.2), "Planks", (0.7, 0.42, 0.15), 0.3, tag="Wood")
STEEL = kit.material((0.68, 0.7, 0.72), "Stripes", (0.58, 0.6, 0.62), 0.3, tag="Metal")
COUNTER = kit.material((0.72, 0.3, 0.15), "Tiles", (0.55, 0.22, 0.1), 0.2)
RAIL = kit.material((0.3, 0.28, 0.25), None, tag="Metal")
STOVE = kit.material((0.15, 0.15, 0.16), "Checker", (0.3, 0.3, 0.32), 0.2, tag="Metal")
VENDING = [kit.material(c, "Stripes", p, 0.15, tag="Metal") for c, p in (
    ((0.7, 0.1, 0.1), (0.95, 0.9, 0.85)), ((0.1, 0.3, 0.65), (0.85, 0.85, 0.9)))]
KITCHEN_FLOOR = kit.material((0.62, 0.6, 0.55), "Tiles", (0.5, 0.48, 0.44), 0.3)

LAMP = (1.0, 0.82, 0.45)


def build():
    m = kit.Map(NAME,
                render={"ambientLight": [0.18, 0.16, 0.13, 1], "skyColor": [0.07, 0.06, 0.05, 1], "fog": True,
                        "fogColor": [0.14, 0.12, 0.09, 1], "fogStartDistance": 10, "fogEndDistance": 55},
                moon={"rotation": [50, 30, 0], "color": [0.6, 0.6, 0.75, 1], "intensity": 0.1})
    shell(m)
    lobby(m)
    hall(m)
    mezzanine(m)
    kitchen(m)
    lights(m)
    combat(m)
    pickups(m)
    npcs(m)
    events(m)
    return m


def shell(m):
    m.box("Floor", (0, -0.5, (Z0 + Z1) / 2), (X1 - X0, 1, Z1 - Z0), FLOOR)
    m.bounds(X0, Z0, X1, Z1, HEIGHT, WALL)
    m.box("Ceiling", (0, HEIGHT + 0.25, (Z0 + Z1) / 2), (X1 - X0, 0.5, Z1 - Z0), CEILING, collide=False)
    m.box("Skylight", (-20, HEIGHT + 0.02, 20), (3, 0.1, 3), kit.material((0.05, 0.06, 0.1), tag=None),
          collide=False)


def lobby(m):
    """The lobby (z -8..4): the cash desk, tray racks, and the arch into the hall."""
    m.wall("LobbyWall", (X0, 4), (X1, 4), 0, HEIGHT, WALL, doors=[(24, 6.0, 3.5)])
    m.box("CashDesk", (-8, 0.55, -2), (4.0, 1.1, 1.0), COUNTER)
    m.box("TrayRack", (8, 0.8, -2), (3.0, 1.6, 0.6), STEEL)
    m.box("Menu", (0, 4.5, 3.85), (6.0, 1.2, 0.1), kit.material((0.1, 0.1, 0.1), "Stripes", (0.9, 0.8, 0.3), 0.3),
          collide=False)
    for i, z in enumerate((-6, 0)):
        m.box(f"Bench{i + 1}", (20, 0.23, z), (1.0, 0.45, 3.0), WOOD)
    m.seed("Lobby", (-18, 0, -4))


def hall(m):
    """Rows of tables with benches of chairs; the drinks counter on the east wall."""
    for i, x in enumerate((-11, -5, 5, 11)):
        for j, z in enumerate((9, 16, 23, 30)):
            m.box(f"Table{i + 1}{j + 1}", (x, 0.38, z), (2.4, 0.76, 1.0), TABLE)
    m.box("DrinksCounter", (X1 - 0.6, 0.55, 20), (1.2, 1.1, 12), COUNTER)
    m.box("DrinksFridge", (X1 - 0.4, 1.0, 30), (0.8, 2.0, 4), VENDING[1])
    # The serving counter: the hall's north side, a pass in the middle.
    m.box("ServingCounterW", (-8.75, 0.55, 38.5), (14.5, 1.1, 1.0), COUNTER)
    m.box("ServingCounterE", (8.75, 0.55, 38.5), (14.5, 1.1, 1.0), COUNTER)
    m.box("SneezeGuardW", (-8.75, 1.5, 38.5), (14.5, 0.05, 0.8), STEEL, collide=False)
    m.box("SneezeGuardE", (8.75, 1.5, 38.5), (14.5, 0.05, 0.8), STEEL, collide=False)
    m.seed("Hall", (15, 0, 12))


def mezzanine(m):
    """The mezzanine over the west side, its railing, the stair up and the vending machines below."""
    depth = MEZZ_Z1 - MEZZ_Z0
    m.box("Mezzanine", ((X0 + MEZZ_X) / 2, MEZZ_Y - 0.15, (MEZZ_Z0 + MEZZ_Z1) / 2), (MEZZ_X - X0, 0.3, depth), WOOD)
    m.box("Landing", (-14, MEZZ_Y - 0.15, 38), (4.0, 0.3, 4.0), WOOD)
    m.ramp("Stair", -14, 24, 36, 0, MEZZ_Y, 2.0, WOOD)
    # The railing along the edge, open where the edge can be climbed (z 14..18).
    m.box("Railing1", (MEZZ_X + 0.05, MEZZ_Y + 0.5, (MEZZ_Z0 + 14) / 2), (0.1, 1.0, 14 - MEZZ_Z0), RAIL)
    m.box("Railing2", (MEZZ_X + 0.05, MEZZ_Y + 0.5, 27), (0.1, 1.0, 18), RAIL)
    m.box("RailingStair", (-12.95, MEZZ_Y + 0.5, 38), (0.1, 1.0, 4.0), RAIL)
    m.box("RailingLanding", (-14, MEZZ_Y + 0.5, 39.95), (4.0, 1.0, 0.1), RAIL)
    for i, z in enumerate((10, 14, 18)):
        m.box(f"Vending{i + 1}", (X0 + 0.5, 1.0, z), (1.0, 2.0, 1.6), VENDING[i % 2])
    for i, z in enumerate((10, 20, 30)):
        m.box(f"Pillar{i + 1}", (MEZZ_X + 0.3, MEZZ_Y / 2 - 0.15, z), (0.4, MEZZ_Y - 0.3, 0.4), RAIL)
    m.seed("MezzanineTop", (-20, MEZZ_Y, 20))
    m.seed("UnderMezzanine", (-21, 0, 26))


def kitchen(m):
    """The kitchen behind the counter (z 42..60) and the pantry in its north-east corner."""
    m.wall("KitchenWall", (X0, 42), (X1, 42), 0, HEIGHT, WALL, doors=[(24, 3.0, 3.0), (12, 2.0, 3.0)])
    m.box("KitchenFloor", (0, 0.008, 51), (X1 - X0, 0.016, 18), KITCHEN_FLOOR, collide=False)
    for i, x in enumerate((-5, 5)):
        m.box(f"Island{i + 1}", (x, 0.45, 50), (1.4, 0.9, 5.0), STEEL)
    for i, x in enumerate((-19, -14, -9, -4)):
        m.box(f"Stove{i + 1}", (x, 0.45, Z1 - 0.6), (3.0, 0.9, 1.2), STOVE)
        m.box(f"Hood{i + 1}", (x, 2.6, Z1 - 0.6), (3.0, 0.6, 1.2), STEEL, collide=False)
    m.box("Sink", (-X1 + 0.6, 0.45, 48), (1.2, 0.9, 4.0), STEEL)
    # The pantry: x 12..24, z 46..60, its door (the furniture's) on the west side.
    m.wall("PantryWall", (12, 46), (12, Z1), 0, HEIGHT, WALL, doors=[(3, DOOR)])
    m.wall("PantryWallS", (12, 46), (X1, 46), 0, HEIGHT, WALL, doors=[(6, 2.0, 3.0)])
    m.furniture_piece("DoorFrame", (12, 0, 49), yaw=90)
    m.furniture_piece("CabinetDoors", (23.7, 1.0, 55), yaw=90)
    m.furniture_piece("Commode", (23.7, 0.5, 58), yaw=90)
    m.furniture_piece("Closet", (-3, 1.1, 42.4), yaw=180)
    m.furniture_piece("BedSideTable", (7, 0.3, 42.3), yaw=180)
    m.seed("Kitchen", (-12, 0, 52))
    m.seed("Pantry", (18, 0, 53))


def lights(m):
    n = 0
    for z in (9, 16, 23, 30):
        for x in (-8, 0, 8):
            n += 1
            m.light(f"Pendant{n}", (x, 4.2, z), LAMP, 1.1, 11)
    m.light("LobbyLamp", (0, 4.5, -2), LAMP, 1.0, 12)
    m.light("MezzLamp1", (-20, 5.3, 10), LAMP, 0.8, 9)
    m.light("MezzLamp2", (-20, 5.3, 30), LAMP, 0.8, 9)
    m.light("KitchenLamp1", (-10, 5.0, 51), (1.0, 0.92, 0.7), 1.1, 14)
    m.light("KitchenLamp2", (5, 5.0, 51), (1.0, 0.92, 0.7), 1.0, 12)
    m.light("PantryLamp", (18, 4.0, 53), LAMP, 0.7, 9)
    shade = kit.material((0.95, 0.85, 0.5), tag=None)
    for i, (x, z) in enumerate((x, z) for z in (9, 16, 23, 30) for x in (-8, 0, 8)):
        m.box(f"Shade{i + 1}", (x, 4.45, z), (0.7, 0.3, 0.7), shade, collide=False)


def combat(m):
    """Chairs by every table (32), crates in the pantry and kitchen (14): 4600 gold on average."""
    n = 0
    for x in (-11, -5, 5, 11):
        for z in (9, 16, 23, 30):
            for dz, yaw in ((-0.9, 0), (0.9, 180)):
                n += 1
                m.breakable(f"Chair{n}", "BreakableChair", (x - 0.6, 0.5, z + dz), yaw=yaw)
    for x, z, y in ((14, 58.6, 0.4), (15, 58.6, 0.4), (14.5, 58.6, 1.2), (17, 58.6, 0.4), (18, 58.6, 0.4),
                    (20, 58.6, 0.4), (20, 58.6, 1.2), (14, 54, 0.4), (14, 53, 0.4), (22, 47.5, 0.4),
                    (-20, 44, 0.4), (-20, 45, 0.4), (9, 57, 0.4), (9, 58.4, 0.4)):
        n += 1
        m.breakable(f"Crate{n}", "BreakableCrate", (x, y, z))
    m.explosive("Barrel1", "Barrel", (-22, 0.45, 57))
    m.explosive("Barrel2", "Barrel", (-22, 0.45, 55.8))
    m.explosive("Barrel3", "Barrel", (22, 0.45, -6))
    m.explosive("Mine1", "Mine", (-22.5, MEZZ_Y, 38.5))
    m.spawner("ZombieSpawner", (-22, 0, 52), yaw=90)
    m.spawner("RobotSpawner", (21, 0, 50), yaw=-90)
    m.marker("RobotGate", (-20, 0, -6))


def pickups(m):
    m.pickup("HealthKit", (-8, 1.225, -2))            # on the cash desk
    m.pickup("HealthKit", (-5, 1.025, 52))            # on a kitchen island
    m.pickup("PistolAmmo", (8, 0.1, 1))
    m.pickup("PistolAmmo", (-21, MEZZ_Y + 0.1, 8))    # the mezzanine
    m.pickup("ShotgunPickup", (0, 0.15, 35), yaw=90, trigger=0.6)
    m.pickup("MP5Pickup", (-21, MEZZ_Y + 0.15, 24), yaw=90, trigger=0.6)
    m.pickup("PrizeBox", (18, 0, 2), yaw=-90)


def npcs(m):
    places = {
        # Every post and route point lies more than 30 m from the start: the level begins quietly.
        "PatrolRoute/Point0": (-21, MEZZ_Y, 27), "PatrolRoute/Point1": (-20, MEZZ_Y, 37),
        "PatrolRoute/Point2": (-8, 0, 50),
        "Watcher0": (-12, 0, 54), "Watcher1": (8, 0, 56), "Guard": (-21, MEZZ_Y, 29),
        "Hunters/Zombies/Hunter0": (-21, 0, 51), "Hunters/Zombies/Hunter1": (-15, 0, 56),
        "Hunters/Zombies/Hunter2": (0, 0, 55),
        "Hunters/Robots/Hunter0": (21, 0, 56), "Hunters/Robots/Hunter1": (15, 0, 48),
    }
    for path, p in places.items():
        m.place("Npcs", path, p)


def events(m):
    places = {
        "Atmosphere/Lamp1": (-10, 4.5, 51), "Atmosphere/Lamp2": (18, 3.8, 55),
        "Rescue/Kid1": (-16, 0.55, 55), "Rescue/Kid2": (21, 0.55, 57), "Rescue/Kid3": (-22, 0.55, 30),
        "Rescue/Kid4": (-21, MEZZ_Y + 0.55, 16), "Rescue/Signal": (-16, 3, 55), "Rescue/KidInfo": (0, 1, 36),
        "Rescue/Escape": (0, 1, -5),
        # The rope hangs from the skylight over the mezzanine; the creature waits at its far end.
        "helicopterrope": (-20, MEZZ_Y + 1.5, 20), "Creature": (-20, MEZZ_Y + 1, 6),
        "Trap": (-14, 0.3, 50), "TrapZombie": (-18, 1, 58),
        # The edge climb: walking under the mezzanine's edge arms the climb onto it.
        "EdgeArm": (MEZZ_X + 1.5, 1, 16), "EdgeClimb": (MEZZ_X - 0.5, MEZZ_Y - 0.5, 16),
    }
    for path, p in places.items():
        m.place("Events", path, p)
