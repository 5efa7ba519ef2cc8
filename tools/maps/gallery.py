"""Gallery: a museum of dark marble and red walls, its pictures under dim spot lights.

The player starts in the foyer (the origin, looking north): the ticket desk, the page's display
case, the curator's office behind a door to the east and the locked storeroom to the west. North
of the foyer the tall hall opens (where the opening cinematic plays: a barricade, the golem and a
helicopter crashing in), with a balcony and its stair along its west side. Picture galleries lie
either side of the hall, panels and plinths in them; north of the hall the sculpture court, with
the lecture room to the west and the delivery room to the east. The zombies come in through the
lecture room, the robots through the delivery room and the storeroom.
"""

import kit

DOOR = 1.0          # a doorway that takes the furniture door (its frame is 1.1 wide)

NAME = "Gallery"

X0, X1 = -30.0, 30.0
Z0, Z1 = -16.0, 60.0
HEIGHT = 9.0
BALCONY_Y = 4.0

FLOOR = kit.material((0.2, 0.2, 0.23), "Marble", (0.55, 0.55, 0.58), 0.8)
WALL = kit.material((0.36, 0.07, 0.09), "Stripes", (0.3, 0.05, 0.07), 0.15)
CEILING = kit.material((0.12, 0.11, 0.13), "Tiles", (0.09, 0.08, 0.1), 2.0, tag=None)
MARBLE = kit.material((0.85, 0.84, 0.8), "Marble", (0.6, 0.6, 0.62), 0.5)
PANEL = kit.material((0.22, 0.2, 0.24), "Stripes", (0.18, 0.16, 0.2), 0.3, tag="Wood")
FRAME = kit.material((0.75, 0.58, 0.2), None, tag="Wood")
DESK = kit.material((0.3, 0.18, 0.1), "Planks", (0.2, 0.12, 0.06), 0.2, tag="Wood")
GLASS = kit.material((0.55, 0.65, 0.7), None, tag="Glass")
BRONZE = kit.material((0.45, 0.32, 0.18), "Marble", (0.3, 0.2, 0.1), 0.4, tag="Metal")
RAIL = kit.material((0.6, 0.5, 0.25), None, tag="Metal")
PICTURES = [kit.material(c, pattern, p, s, tag="Wood") for c, pattern, p, s in (
    ((0.15, 0.3, 0.5), "Stripes", (0.8, 0.6, 0.3), 0.35), ((0.5, 0.15, 0.1), "Checker", (0.1, 0.1, 0.1), 0.25),
    ((0.2, 0.4, 0.2), "Marble", (0.7, 0.75, 0.5), 0.5), ((0.6, 0.55, 0.35), "Stripes", (0.25, 0.2, 0.3), 0.2),
    ((0.1, 0.1, 0.12), "Marble", (0.9, 0.85, 0.8), 0.3))]

SPOT = (1.0, 0.88, 0.7)


def build():
    m = kit.Map(NAME,
                render={"ambientLight": [0.13, 0.12, 0.15, 1], "skyColor": [0.02, 0.02, 0.04, 1], "fog": True,
                        "fogColor": [0.04, 0.035, 0.06, 1], "fogStartDistance": 5, "fogEndDistance": 40},
                moon={"rotation": [60, 20, 0], "color": [0.5, 0.55, 0.8, 1], "intensity": 0.12})
    shell(m)
    foyer(m)
    hall(m)
    galleries(m)
    north(m)
    combat(m)
    pickups(m)
    npcs(m)
    events(m)
    return m


def shell(m):
    m.box("Floor", (0, -0.5, (Z0 + Z1) / 2), (X1 - X0, 1, Z1 - Z0), FLOOR)
    m.bounds(X0, Z0, X1, Z1, HEIGHT, WALL)
    m.box("Ceiling", (0, HEIGHT + 0.25, (Z0 + Z1) / 2), (X1 - X0, 0.5, Z1 - Z0), CEILING, collide=False)
    m.box("Skylight", (6, HEIGHT + 0.01, 28), (6, 0.1, 8), kit.material((0.03, 0.03, 0.06), tag=None),
          collide=False)


def foyer(m):
    """The foyer (z -16..2): ticket desk, the page's case, the office and the locked storeroom."""
    m.wall("FoyerWall", (X0, 2), (X1, 2), 0, HEIGHT, WALL, doors=[(30, 8.0, 5.0), (10, 3.0, 3.0), (50, 3.0, 3.0)])
    m.box("TicketDesk", (-5, 0.55, -8), (4.0, 1.1, 1.2), DESK)
    m.box("PageCase", (7.49, 0.95, -12.75), (1.0, 1.9, 1.0), GLASS)
    m.box("Cloakroom", (-8, 1.0, -15.4), (6.0, 2.0, 1.2), DESK)
    # The curator's office (x 12..30): a door from the foyer, the bookcase and cupboards inside.
    m.wall("OfficeWall", (12, Z0), (12, 2), 0, HEIGHT, WALL, doors=[(9, DOOR)])
    m.furniture_piece("DoorFrame", (12, 0, -7), yaw=90)
    m.furniture_piece("Bookcase", (29.7, 1.1, -10), yaw=90)
    m.furniture_piece("CabinetDoors", (29.7, 1.0, -4), yaw=90)
    m.furniture_piece("Commode", (20, 0.5, -15.7))
    m.furniture_piece("BedSideTableTwo", (24, 0.3, -15.75))
    m.box("CuratorDesk", (21, 0.38, -8), (2.0, 0.76, 1.0), DESK)
    # The storeroom (x -30..-12): its foyer door is locked; the way in is from the west gallery.
    m.wall("StoreWall", (-12, Z0), (-12, 2), 0, HEIGHT, WALL, doors=[(9, DOOR)])
    m.furniture_piece("LockedDoorFrame", (-12, 0, -7), yaw=90)
    m.seed("Office", (20, 0, -4))
    m.seed("Storeroom", (-20, 0, -6))


def hall(m):
    """The hall (x -10..10, z 2..34) and the balcony along its west side with the stair up."""
    m.wall("HallWallW", (-10, 2), (-10, 34), 0, HEIGHT, WALL, doors=[(6, 3.0, 3.5), (22, 3.0, 3.5)])
    m.wall("HallWallE", (10, 2), (10, 34), 0, HEIGHT, WALL, doors=[(6, 3.0, 3.5), (22, 3.0, 3.5)])
    m.box("Balcony", (-8, BALCONY_Y - 0.15, 19), (4.0, 0.3, 26), MARBLE)
    m.box("Landing", (-5, BALCONY_Y - 0.15, 31), (2.0, 0.3, 2.0), MARBLE)
    m.ramp("Stair", -5, 14, 30, 0, BALCONY_Y, 2.0, MARBLE)
    m.box("BalconyRail", (-5.95, BALCONY_Y + 0.5, 18), (0.1, 1.0, 24), RAIL)
    m.box("BalconyRailS", (-8, BALCONY_Y + 0.5, 6.05), (4.0, 1.0, 0.1), RAIL)
    m.box("LandingRailN", (-6, BALCONY_Y + 0.5, 31.95), (6.0, 1.0, 0.1), RAIL)
    m.box("LandingRailE", (-3.95, BALCONY_Y + 0.5, 31), (0.1, 1.0, 2.0), RAIL)
    for i, z in enumerate((8, 20)):
        m.box(f"Column{i + 1}", (-6.3, BALCONY_Y / 2 - 0.15, z), (0.5, BALCONY_Y - 0.3, 0.5), MARBLE)
    # Great pictures high on the hall's walls, lit from below.
    for i, (x, z, w) in enumerate(((9.85, 14, 6), (9.85, 28, 4))):
        m.box(f"HallFrame{i + 1}", (x, 5.5, z), (0.06, 3.4, w + 0.4), FRAME, collide=False)
        m.box(f"HallPicture{i + 1}", (x - 0.04, 5.5, z), (0.06, 3.0, w), PICTURES[i], collide=False)
    for i, z in enumerate((8, 16, 24, 31)):
        m.light(f"HallSpot{i + 1}", (0, 6.5, z), SPOT, 1.1, 12)
    m.light("FoyerLamp", (0, 4, -7), SPOT, 1.1, 14)
    m.light("StoreLamp", (-21, 3.5, -7), SPOT, 0.7, 10)
    m.light("OfficeLamp", (21, 3, -8), (1.0, 0.8, 0.5), 0.7, 8)
    m.seed("BalconyTop", (-8, BALCONY_Y, 14))


def galleries(m):
    """The west and east picture galleries (z 2..34): wall pictures, free panels and plinths."""
    n = 0
    for side, sx in (("W", -1), ("E", 1)):
        for j, z in enumerate((10, 26)):
            m.box(f"Panel{side}{j + 1}", (sx * 20, 1.5, z), (6.0, 3.0, 0.3), PANEL)
            for k, face in enumerate((-1, 1)):
                n += 1
                m.box(f"Picture{n}", (sx * 20, 1.7, z + face * 0.18), (2.4, 1.6, 0.06),
                      PICTURES[n % len(PICTURES)], collide=False)
        for j, z in enumerate((5, 18, 31)):
            n += 1
            x = sx * (X1 - 0.05)
            m.box(f"Picture{n}", (x, 2.0, z), (0.06, 1.8, 3.0), PICTURES[n % len(PICTURES)], collide=False)
            m.box(f"Frame{n}", (x + sx * 0.01, 2.0, z), (0.06, 2.1, 3.3), FRAME, collide=False)
            m.light(f"Spot{n}", (sx * 27, 4.0, z), SPOT, 1.0, 8)
        for j, z in enumerate((18,)):
            m.box(f"Plinth{side}{j + 1}", (sx * 20, 0.5, z), (1.0, 1.0, 1.0), MARBLE)
            m.box(f"Bust{side}{j + 1}", (sx * 20, 1.35, z), (0.5, 0.7, 0.5), BRONZE)
        m.light(f"PanelSpot{side}1", (sx * 20, 4.0, 10), SPOT, 1.0, 9)
        m.light(f"PanelSpot{side}2", (sx * 20, 4.0, 26), SPOT, 1.0, 9)
    m.seed("WestGallery", (-24, 0, 18))
    m.seed("EastGallery", (24, 0, 18))


def north(m):
    """North of the hall: the sculpture court, the lecture room (west), the delivery room (east)."""
    m.wall("CourtWall", (X0, 34), (X1, 34), 0, HEIGHT, WALL, doors=[(30, 4.0, 4.0), (10, 3.0, 3.5), (50, 3.0, 3.5)])
    m.wall("LectureWall", (-12, 34), (-12, Z1), 0, HEIGHT, WALL, doors=[(13, 3.0, 3.5)])
    m.wall("DeliveryWall", (12, 34), (12, Z1), 0, HEIGHT, WALL, doors=[(13, 3.0, 3.5)])
    m.box("GreatPlinth", (0, 0.4, 53), (3.0, 0.8, 3.0), MARBLE)
    m.box("Sculpture", (0, 2.3, 53), (1.2, 3.0, 1.2), BRONZE)
    for i, (x, z) in enumerate(((-6, 40), (6, 40), (-6, 48), (6, 48))):
        m.box(f"CourtPlinth{i + 1}", (x, 0.6, z), (1.2, 1.2, 1.2), MARBLE)
        m.box(f"Statue{i + 1}", (x, 1.9, z), (0.6, 1.4, 0.6), MARBLE if i % 2 else BRONZE)
    m.box("Lectern", (-21, 0.6, 58.5), (1.0, 1.2, 0.8), DESK)
    m.box("Screen", (-21, 3.0, Z1 - 0.05), (6.0, 3.0, 0.06), kit.material((0.8, 0.8, 0.82), tag=None),
          collide=False)
    for i, (x, z) in enumerate(((0, 40), (0, 52), (-21, 47), (21, 47))):
        m.light(f"CourtSpot{i + 1}", (x, 5.0, z), SPOT, 0.8, 10)
    m.seed("Court", (8, 0, 44))
    m.seed("LectureRoom", (-24, 0, 44))
    m.seed("DeliveryRoom", (24, 0, 44))


def combat(m):
    """Lecture chairs (24), crated works in the storeroom and delivery room (22): 4600 on average."""
    n = 0
    for row, z in enumerate((40, 43, 46, 49)):
        for x in (-27, -25.5, -24, -18, -16.5, -15):
            n += 1
            m.breakable(f"Chair{n}", "BreakableChair", (x, 0.5, z), yaw=180)
    for x, z in ((-27, -14), (-26.1, -14), (-26.55, -14), (-22, -14), (-21.1, -14), (-27, -3), (-26.1, -3),
                 (-18, -3), (-17.1, -3), (-14, -12)):
        n += 1
        m.breakable(f"Crate{n}", "BreakableCrate", (x, 1.2 if x == -26.55 else 0.4, z))
    for x, z in ((16, 58), (16.9, 58), (17.8, 58), (16.45, 58), (21, 58), (21.9, 58), (26, 52), (26, 51.1),
                 (16, 38), (16.9, 38), (26, 37), (26, 37.9)):
        n += 1
        m.breakable(f"Crate{n}", "BreakableCrate", (x, 1.2 if x == 16.45 else 0.4, z))
    m.explosive("Barrel1", "Barrel", (22, 0.45, 40))
    m.explosive("Barrel2", "Barrel", (23.2, 0.45, 40))
    m.explosive("Barrel3", "Barrel", (-28.5, 0.45, -8))
    m.explosive("Mine1", "Mine", (8, 0, 57))
    m.spawner("ZombieSpawner", (-27, 0, 57), yaw=135)
    m.spawner("RobotSpawner", (27, 0, 56), yaw=-135)
    m.marker("RobotGate", (-27, 0, -9))


def pickups(m):
    m.pickup("HealthKit", (-5, 1.225, -8))                # the ticket desk
    m.pickup("HealthKit", (-8.5, BALCONY_Y + 0.125, 8))   # the balcony
    m.pickup("PistolAmmo", (21, 0.86, -8))                # the curator's desk
    m.pickup("PistolAmmo", (-20, 0.1, 14))
    m.pickup("ShotgunPickup", (22, 0.15, 18), yaw=90, trigger=0.6)
    m.pickup("MP5Pickup", (-8, BALCONY_Y + 0.15, 28), yaw=90, trigger=0.6)
    m.pickup("PrizeBox", (-3, 0, 42), yaw=90)


def npcs(m):
    places = {
        "PatrolRoute/Point0": (-20, 0, 31), "PatrolRoute/Point1": (0, 0, 44), "PatrolRoute/Point2": (20, 0, 31),
        "Watcher0": (-21, 0, 55), "Watcher1": (22, 0, 50), "Guard": (-22, 0, 31),
        "Hunters/Zombies/Hunter0": (-27, 0, 55), "Hunters/Zombies/Hunter1": (-20, 0, 37),
        "Hunters/Zombies/Hunter2": (3, 0, 57),
        "Hunters/Robots/Hunter0": (27, 0, 54), "Hunters/Robots/Hunter1": (20, 0, 36),
    }
    for path, p in places.items():
        m.place("Npcs", path, p)


def events(m):
    m.events_set = {"Cinematic:Cinematics": {"controls": "Player", "FPSCamera": "Player/Main Camera"}}
    places = {
        "Atmosphere/Lamp1": (-20, 4, 18), "Atmosphere/Lamp2": (20, 4, 18),
        "Rescue/Kid1": (-24, 0.55, -10), "Rescue/Kid2": (26, 0.55, -12), "Rescue/Kid3": (-21, 0.55, 56),
        "Rescue/Kid4": (-8.5, BALCONY_Y + 0.55, 12), "Rescue/Signal": (-24, 3, -10), "Rescue/KidInfo": (0, 1, 28),
        "Rescue/Escape": (0, 1, -13),
        "Tovin1": (-24, 1, 26), "Tovin2": (24, 1, 10), "Tovin3": (8, 1, 50),
    }
    for path, p in places.items():
        m.place("Events", path, p)
