"""House: a two-storey family house in a fenced yard at night.

Ground floor (floor at 0, rooms 3 m high): the entrance hall where the player starts, running
north to the kitchen; the living room south of it; the dining room east of the hall; the study
and the stair up in the west; a bathroom and a pantry behind doors; the garage south of the living
room, whose wide gate opens on the yard the waves come through. Upper floor (floor at 3.2): the
landing at the stair's top, a corridor, two bedrooms and a bathroom. Warm lamps, wood floors,
striped wallpaper; the yard is grass behind a plank fence.
"""

from kit import Map, material

FLOOR_UP = 3.2     # top of the upper floor
STOREY = 3.0       # height of a room

WOOD = material((0.5, 0.32, 0.18), "Planks", (0.27, 0.16, 0.08), 0.25, tag="Wood")
DARK_WOOD = material((0.36, 0.22, 0.12), "Planks", (0.24, 0.14, 0.07), 0.12, tag="Wood")
PAPER = material((0.55, 0.46, 0.33), "Stripes", (0.44, 0.24, 0.2), 0.22)
PAPER_GREEN = material((0.38, 0.45, 0.33), "Stripes", (0.27, 0.33, 0.22), 0.18)
PAPER_BLUE = material((0.36, 0.42, 0.52), "Stripes", (0.27, 0.3, 0.4), 0.2)
PAPER_ROSE = material((0.58, 0.42, 0.4), "Stripes", (0.46, 0.3, 0.3), 0.16)
TILES = material((0.78, 0.78, 0.74), "Tiles", (0.55, 0.55, 0.52), 0.3)
KITCHEN_FLOOR = material((0.62, 0.6, 0.55), "Checker", (0.2, 0.2, 0.2), 0.5)
CONCRETE = material((0.42, 0.42, 0.4), "Tiles", (0.36, 0.36, 0.34), 2.0)
BRICK = material((0.45, 0.25, 0.2), "Tiles", (0.32, 0.18, 0.14), 0.4)
PLASTER = material((0.78, 0.74, 0.66))
GRASS = material((0.16, 0.24, 0.12), "Checker", (0.14, 0.21, 0.1), 3.0, tag="Dirt")
FENCE = material((0.3, 0.22, 0.14), "Planks", (0.2, 0.14, 0.08), 0.3, tag="Wood")

LAMP = (1.0, 0.66, 0.36)


def build():
    m = Map("House",
            render={"ambientLight": [0.11, 0.1, 0.14, 1], "skyColor": [0.04, 0.05, 0.1, 1], "fog": True,
                    "fogColor": [0.04, 0.05, 0.1, 1], "fogStartDistance": 6, "fogEndDistance": 45},
            moon={"rotation": [50, -30, 0], "color": [0.55, 0.62, 0.88, 1], "intensity": 0.4})

    # The yard: grass inside a plank fence (the fence keeps the names the level's tests use).
    m.box("Floor", (0, -0.5, 0), (100, 1, 100), GRASS)
    m.box("WallNorth", (0, 2, 50.5), (102, 4, 1), FENCE)
    m.box("WallSouth", (0, 2, -50.5), (102, 4, 1), FENCE)
    m.box("WallEast", (50.5, 2, 0), (1, 4, 100), FENCE)
    m.box("WallWest", (-50.5, 2, 0), (1, 4, 100), FENCE)

    ground(m)
    upstairs(m)
    garage(m)
    combat(m)
    furniture(m)
    pickups(m)
    npcs(m)
    events(m)
    return m


def ground(m):
    h = STOREY
    # Outer walls of the house (x -20..20, z -20..32), brick outside in the yard's eyes.
    m.wall("OuterWest", (-20, -20), (-20, 32), 0, FLOOR_UP + h, BRICK, doors=[(6, 1.6), (44, 2.4)])
    m.wall("OuterEast", (20, -20), (20, 32), 0, FLOOR_UP + h, BRICK, doors=[(4, 2.4), (38, 1.6)])
    m.wall("OuterNorth", (-20, 32), (20, 32), 0, FLOOR_UP + h, BRICK, doors=[(20, 2.4)])  # the back door
    # Upper floor slab over the hall, dining room and study; the stairwell stays open.
    m.box("UpperFloor", (2, FLOOR_UP - 0.1, 11.5), (36, 0.2, 29), WOOD)            # x -16..20, z -3..26
    m.box("UpperFloorWest", (-18, FLOOR_UP - 0.1, 4.5), (4, 0.2, 15), WOOD)        # x -20..-16, z -3..12
    m.box("UpperFloorNorth", (0, FLOOR_UP - 0.1, 29), (40, 0.2, 6), WOOD)          # z 26..32
    m.box("Roof", (0, FLOOR_UP + h + 0.1, 6), (40.4, 0.2, 52.4), PLASTER, collide=False)  # the ceiling upstairs

    # Hall: x -4..4, z -3..26, where the player comes in.
    m.room("Hall", -4, -3, 4, 26, WOOD, floor_thickness=0.04, walls={
        "W": (PAPER, [(5, 2.0), (14, 1.0), (20, 2.0)]),
        "E": (PAPER, [(6, 2.4), (22, 2.0)]),
    })
    m.light("LampHall", (0, 2.8, 8), LAMP, 1.4, 9)
    m.light("LampHallEnd", (0, 2.8, 20), LAMP, 1.2, 9)

    # Living room: the whole width south of the hall, z -20..-3.
    m.room("Living", -20, -20, 20, -3, WOOD, floor_thickness=0.04, ceiling=PLASTER, walls={
        "N": (PAPER_GREEN, [(8, 2.0), (20, 8.0), (32, 2.0)]),  # to the study, the hall, the dining room
        "S": (PAPER_GREEN, [(20, 8.0)]),                       # wide opening to the garage
    })
    m.light("LampSofa", (-12, 2.6, -12), LAMP, 1.5, 11)
    m.light("LampTable", (0, 2.6, -10), LAMP, 1.5, 11)
    m.light("LampCorner", (12, 2.6, -12), LAMP, 1.4, 11)
    m.box("Sofa", (-14, 0.45, -17.5), (3.6, 0.9, 1.0), material((0.36, 0.16, 0.14), tag="Dirt"))
    m.box("SofaSide", (-17.8, 0.45, -14), (1.0, 0.9, 2.4), material((0.36, 0.16, 0.14), tag="Dirt"))
    m.box("Rug", (-1, 0.01, -11), (8, 0.02, 6), material((0.42, 0.14, 0.12), "Stripes", (0.3, 0.1, 0.08), 0.5,
                                                          tag="Dirt"), collide=False)
    m.box("Fireplace", (19.5, 1.0, -16), (0.8, 2.0, 2.4), BRICK)

    # Dining room: east of the hall, x 4..20, z -3..14; kitchen north of it and of the hall.
    m.room("Dining", 4, -3, 20, 14, WOOD, floor_thickness=0.04, walls={
        "N": (PAPER_ROSE, [(4, 2.4), (12, 2.0)]),
    })
    m.light("LampDining", (12, 2.6, 5), LAMP, 1.5, 11)
    m.box("DiningTable", (12, 0.4, 5), (4, 0.8, 1.6), DARK_WOOD)
    m.box("Sideboard", (19.4, 0.5, 8), (0.8, 1.0, 3), DARK_WOOD)

    # Kitchen: x 4..20, z 14..32 (with the pantry behind a door in its east end).
    m.room("Kitchen", 4, 14, 20, 26, KITCHEN_FLOOR, floor_thickness=0.04, walls={
        "N": (TILES, [(4, 2.0)]),
    })
    m.light("LampKitchen", (12, 2.6, 20), (1.0, 0.8, 0.55), 1.5, 11)
    m.box("Counter", (12, 0.45, 25.6), (9, 0.9, 0.8), DARK_WOOD)
    m.box("KitchenIsland", (12, 0.45, 19), (3.6, 0.9, 1.2), DARK_WOOD)
    m.box("Fridge", (19.4, 0.95, 22), (0.8, 1.9, 0.9), material((0.8, 0.8, 0.78), tag="Metal"))

    # Back room north of the kitchen and hall (x -4..20, z 26..32): the laundry, open.
    m.room("Laundry", -4, 26, 20, 32, TILES, floor_thickness=0.04, ceiling=PLASTER, walls={})
    m.light("LampLaundry", (8, 2.6, 29), (1.0, 0.8, 0.55), 1.1, 9)

    # Study: x -20..-4, z -3..12, with the bookcases; stair room x -20..-4, z 12..32 beyond it.
    m.room("Study", -20, -3, -4, 12, WOOD, floor_thickness=0.04, walls={
        "N": (PAPER_BLUE, [(4, 2.0), (12, 1.0)]),
    })
    m.light("LampStudy", (-12, 2.6, 4), LAMP, 1.4, 10)
    m.box("Desk", (-16, 0.4, 9), (2.2, 0.8, 1.0), DARK_WOOD)

    # Stair room: the stair climbs north along the west wall to the landing.
    m.room("StairRoom", -20, 12, -4, 26, WOOD, floor_thickness=0.04, walls={})
    m.ramp("Stair", -18, 14.5, 26, 0, FLOOR_UP, 3, DARK_WOOD)
    m.light("LampStair", (-12, 2.6, 19), LAMP, 1.2, 9)
    # The bathroom downstairs (door on its south side): x -12..-4, z 26..32.
    m.room("Bath", -12, 26, -4, 32, TILES, floor_thickness=0.04, ceiling=PLASTER, walls={
        "S": (TILES, [(4, 1.0)]),
        "E": (TILES, []),
        "W": (TILES, []),
    })
    m.light("LampBath", (-8, 2.6, 29), (0.95, 0.9, 0.8), 0.9, 7)
    # Over the stair the upper floor is open (x -20..-16, z 12..26): see the floor pieces above.


def upstairs(m):
    y = FLOOR_UP
    h = STOREY
    # Landing at the stair's top and the corridor running east: z 26..32 up here is the
    # corridor (above the laundry and bathroom).
    m.room("Corridor", -20, 26, 20, 32, None, y0=y, height=h, walls={
        "S": (PAPER, [(2, 4.0), (16, 2.0), (30, 2.0)]),           # the stair's top, the bedrooms
    })
    m.light("LampLanding", (-16, y + 2.6, 29), LAMP, 1.2, 9)
    m.light("LampCorridor", (4, y + 2.6, 29), LAMP, 1.2, 9)
    # Bedroom one (the parents'): x -20..0, z 4..26.
    m.room("Bedroom1", -20, 4, 0, 26, None, y0=y, height=h, walls={
        "E": (PAPER_ROSE, [(11, 1.4)]),
    })
    # A rail round the stairwell (x -20..-16, z 12..26).
    m.wall("StairwellRail", (-16, 12), (-16, 26), y, 1.0, DARK_WOOD, thickness=0.1)
    m.wall("StairwellRailSouth", (-20, 12), (-16, 12), y, 1.0, DARK_WOOD, thickness=0.1)
    m.light("LampBedroom1", (-8, y + 2.6, 15), LAMP, 1.3, 10)
    m.box("Bed1", (-8, y + 0.3, 22), (2.2, 0.6, 2.4), material((0.7, 0.68, 0.6), tag="Dirt"))
    # Bedroom two (the child's): x 0..20, z 4..26.
    m.room("Bedroom2", 0, 4, 20, 26, None, y0=y, height=h, walls={})
    m.light("LampBedroom2", (10, y + 2.6, 15), (1.0, 0.7, 0.5), 1.3, 10)
    m.box("Bed2", (16, y + 0.3, 22), (1.4, 0.6, 2.2), material((0.5, 0.6, 0.75), tag="Dirt"))
    # The attic room south of the bedrooms (x -20..20, z -3..4) with boxes.
    m.room("Attic", -20, -3, 20, 4, None, y0=y, height=h, walls={
        "N": (PAPER, [(10, 2.0), (30, 2.0)]),
        "S": (PLASTER, []),
    })
    m.light("LampAttic", (0, y + 2.6, 0.5), (1.0, 0.6, 0.35), 1.0, 12)
    m.seed("Upstairs", (10, y, 15))


def garage(m):
    # Garage: x -24..24, z -44..-20, concrete, wider than the house; its gate (south, in line
    # with the hall) and a side door (west) open on the yard.
    m.room("Garage", -24, -44, 24, -20, CONCRETE, floor_thickness=0.04, ceiling=PLASTER, walls={
        "S": (BRICK, [(24, 8.0, 2.8)]),
        "W": (BRICK, [(4, 2.0)]),
        "E": (BRICK, [(12, 2.0)]),
    })
    m.wall("GarageWallNWest", (-24, -20), (-20, -20), 0, STOREY, BRICK)
    m.wall("GarageWallNEast", (20, -20), (24, -20), 0, STOREY, BRICK)
    m.light("LampGarage", (0, 2.8, -32), (0.9, 0.85, 0.7), 1.0, 14)
    m.box("Workbench", (23.4, 0.45, -28), (0.8, 0.9, 4), DARK_WOOD)
    m.box("Shelf", (-23.5, 1.0, -30), (0.6, 2.0, 5), DARK_WOOD)


def combat(m):
    # Breakables: the sixteen of the living room (their places are the ones the level has
    # always had), then the rest of the house. Each breaks for 50, 100 or 150 gold.
    xs = (-8.4, -2.4, 3.6, 9.6)
    yaws = (37, 74, 21, 58, 5, 42, 79, 26, 63, 10, 47, 84, 31, 68, 15, 52)
    n = 0
    for row, z in enumerate((-5, -9, -13, -17)):
        for col, x in enumerate(xs):
            n += 1
            if col == 3:
                m.breakable(f"Chair{n}", "BreakableChair", (x, 0.5, z), yaws[n - 1])
            else:
                m.breakable(f"Crate{n}", "BreakableCrate", (x, 0.4, z), yaws[n - 1])
    more = [
        # dining room chairs round the table and crates by the sideboard
        ("Chair", (10, 0.5, 3.4)), ("Chair", (14, 0.5, 3.4)), ("Chair", (10, 0.5, 6.6)),
        ("Chair", (14, 0.5, 6.6)), ("Crate", (17.5, 0.4, 11.5)), ("Crate", (6, 0.4, 11.5)),
        # kitchen
        ("Crate", (7, 0.4, 17)), ("Crate", (16, 0.4, 17)), ("Chair", (12, 0.5, 21)),
        # laundry
        ("Crate", (2, 0.4, 29)), ("Crate", (14, 0.4, 29)),
        # study
        ("Chair", (-16, 0.5, 7.6)), ("Crate", (-10, 0.4, 0)), ("Crate", (-7, 0.4, 6)),
        # hall corners
        ("Crate", (-3, 0.4, 24.5)),
        # garage
        ("Crate", (-18, 0.4, -40)), ("Crate", (-8, 0.4, -40)), ("Crate", (8, 0.4, -26)),
        ("Crate", (16, 0.4, -38)),
        # upstairs: bedrooms, attic, corridor
        ("Crate", (-12, FLOOR_UP + 0.4, 8)), ("Chair", (-4, FLOOR_UP + 0.5, 18)),
        ("Crate", (-13, FLOOR_UP + 0.4, 20)), ("Crate", (6, FLOOR_UP + 0.4, 10)),
        ("Chair", (12, FLOOR_UP + 0.5, 20)), ("Crate", (18, FLOOR_UP + 0.4, 8)),
        ("Crate", (-14, FLOOR_UP + 0.4, 0)), ("Crate", (-6, FLOOR_UP + 0.4, 1)),
        ("Crate", (6, FLOOR_UP + 0.4, -1)), ("Crate", (14, FLOOR_UP + 0.4, 1)),
        ("Crate", (10, FLOOR_UP + 0.4, 29)), ("Crate", (-8, FLOOR_UP + 0.4, 29)),
        ("Chair", (16, FLOOR_UP + 0.5, 29)),
    ]
    for i, (kind, p) in enumerate(more):
        n += 1
        m.breakable(f"{kind}{n}", "Breakable" + kind, p, (n * 37) % 90)

    m.explosive("Barrel1", "Barrel", (-6, 0.45, -23))
    m.explosive("Barrel2", "Barrel", (-4.8, 0.45, -23))
    m.explosive("Barrel3", "Barrel", (14, 0.45, -8))
    m.explosive("Mine1", "Mine", (6, 0, -25))

    # The waves come from the yard's south edge and walk their routes in through the garage
    # gate, straight up the living room to the hall.
    m.spawner("ZombieSpawner", (-2, 0, -48), waypointGroup="LevelCombat/Spawners/ZombieRoute")
    m.spawner("RobotSpawner", (2, 0, -48), waypointGroup="LevelCombat/Spawners/RobotRoute")
    m.route("ZombieRoute", [(-1, -44), (-1, -20), (-1, -6)])
    m.route("RobotRoute", [(1, -44), (1, -20), (1, -6)])
    m.marker("RobotGate", (0, 0, -40))  # half the robots come in by the garage's side door


def furniture(m):
    # Doors: the bathroom's (it opens) and the pantry's (locked), both off the nav's ways.
    m.furniture_piece("DoorFrame", (-8, 0, 26))
    m.furniture_piece("LockedDoorFrame", (-3.9, 0, 11), yaw=90)
    m.furniture_piece("Commode", (-6, FLOOR_UP, 25.6), yaw=0)
    m.furniture_piece("BedSideTable", (-10.5, FLOOR_UP, 25.6))
    m.furniture_piece("BedSideTableTwo", (19.6, FLOOR_UP, 25.6))
    m.furniture_piece("CabinetDoors", (-8, 0, 11.6))
    m.furniture_piece("Bookcase", (-12, 0, 11.6))
    m.furniture_piece("TvTable", (0, 0, -19.4), yaw=180)
    m.furniture_piece("Closet", (-15.6, FLOOR_UP, 14), yaw=270)
    m.furniture_piece("Closet2", (19.6, FLOOR_UP, 14), yaw=90)


def pickups(m):
    m.pickup("HealthKit", (-2, 0.125, 4))
    m.pickup("HealthKit", (-8, FLOOR_UP + 0.125, 14))
    m.pickup("PistolAmmo", (2, 0.1, 4))
    m.pickup("PistolAmmo", (17, 0.1, -38))
    m.pickup("ShotgunPickup", (0, 0.15, 7), yaw=90, trigger=0.6)
    m.pickup("MP5Pickup", (10, FLOOR_UP + 0.15, 0), yaw=90, trigger=0.6)
    m.pickup("PrizeBox", (15, 0, 20), yaw=-90)


def npcs(m):
    # Watchers in the yard, the guard walking the garage, hunters at the yard's far corners.
    m.place("Npcs", "Watcher0", (-28, 0, -22), 45)
    m.place("Npcs", "Watcher1", (26, 0, 34), 200)
    m.place("Npcs", "PatrolRoute/Point0", (-20, 0, -30))
    m.place("Npcs", "PatrolRoute/Point1", (0, 0, -38))
    m.place("Npcs", "PatrolRoute/Point2", (20, 0, -30))
    m.place("Npcs", "Guard", (-20, 0, -28))
    m.place("Npcs", "Hunters/Zombies/Hunter0", (-40, 0, -40), 45)
    m.place("Npcs", "Hunters/Zombies/Hunter1", (40, 0, -40), 315)
    m.place("Npcs", "Hunters/Zombies/Hunter2", (0, 0, -47))
    m.place("Npcs", "Hunters/Robots/Hunter0", (-42, 0, 40), 135)
    m.place("Npcs", "Hunters/Robots/Hunter1", (42, 0, 40), 225)


def events(m):
    # The rescue: the children hide in the garage, the living room and upstairs; the way out is
    # the garage's side door.
    m.place("Events", "Rescue/Kid1", (-10, 0.55, -14))
    m.place("Events", "Rescue/Kid2", (12, 0.55, -18))
    m.place("Events", "Rescue/Kid3", (-16, 0.55, -30))
    m.place("Events", "Rescue/Kid4", (18, 0.55, -34))
    m.place("Events", "Rescue/Signal", (-10, 3, -14))
    m.place("Events", "Rescue/Escape", (-27, 1, -40))
    m.place("Events", "Car", (-14, 0.75, -22))
    m.place("Events", "Atmosphere/Lamp1", (-6, 2.6, -24))
    m.place("Events", "Atmosphere/Lamp2", (6, 2.6, -30))
    m.place("Events", "Ambush/Trigger", (0, 1, 14))
    m.place("Events", "Ambush/Zombie1", (-2, 1, 22))
    m.place("Events", "Ambush/Zombie2", (2, 1, 24))
