"""Supermarket: a store under bright white tubes that flicker.

The player comes in from the car park (the origin, looking north) between the tills. North of the
tills run the aisles of shelves (two runs of twelve, a cross aisle between them), the freezer row
along the west wall, the staff room in the south-east corner. The back wall opens into the storage
(pallets of crates, racks) and the loading bay (a truck, the gas tank that blows up). Outside the
entrance the walled car park holds the helicopter that lifts off as the player reaches it. The
zombies come in from the car park and the storage, the robots from the loading bay.
"""

import kit

DOOR = 1.0          # a doorway that takes the furniture door (its frame is 1.1 wide)

NAME = "Supermarket"

# Site: x -31..31; the car park z -27..-6, the store z -6..50, storage and bay z 50..65.
X0, X1 = -31.0, 31.0
Z_PARK, Z_FRONT, Z_BACK, Z_END = -27.0, -6.0, 50.0, 65.0
HEIGHT = 4.5

FLOOR = kit.material((0.82, 0.82, 0.8), "Tiles", (0.45, 0.46, 0.45), 0.6)
WALL = kit.material((0.62, 0.72, 0.64), "Tiles", (0.5, 0.55, 0.5), 0.3)
ASPHALT = kit.material((0.2, 0.2, 0.21), "Stripes", (0.16, 0.16, 0.17), 2.5)
CEILING = kit.material((0.76, 0.76, 0.76), "Tiles", (0.55, 0.55, 0.55), 1.2, tag=None)
GLASS = kit.material((0.55, 0.7, 0.75), "Stripes", (0.45, 0.58, 0.62), 1.5, tag="Glass")
SHELF = kit.material((0.72, 0.74, 0.78), "Stripes", (0.6, 0.62, 0.66), 0.4, tag="Metal")
GOODS = [kit.material(c, "Stripes", p, 0.18, tag="Wood") for c, p in (
    ((0.75, 0.2, 0.15), (0.9, 0.75, 0.2)), ((0.2, 0.5, 0.25), (0.85, 0.5, 0.15)),
    ((0.2, 0.3, 0.6), (0.8, 0.8, 0.85)), ((0.85, 0.6, 0.15), (0.5, 0.25, 0.1)))]
FREEZER = kit.material((0.9, 0.93, 0.96), "Stripes", (0.55, 0.75, 0.9), 0.35, tag="Metal")
TILL = kit.material((0.3, 0.32, 0.36), "Stripes", (0.22, 0.23, 0.26), 0.2, tag="Metal")
BELT = kit.material((0.08, 0.08, 0.09), None, tag="Metal")
RACK = kit.material((0.3, 0.42, 0.7), "Stripes", (0.9, 0.55, 0.1), 0.5, tag="Metal")
CONCRETE = kit.material((0.5, 0.5, 0.48), "Tiles", (0.42, 0.42, 0.4), 2.0)
TRUCK = kit.material((0.85, 0.85, 0.82), "Stripes", (0.7, 0.15, 0.12), 0.8, tag="Metal")
CAR = [kit.material(c, None, tag="Metal") for c in ((0.5, 0.1, 0.1), (0.15, 0.25, 0.45), (0.6, 0.6, 0.62))]

TUBE = (0.92, 1.0, 0.95)
STREET = (1.0, 0.75, 0.45)


def build():
    m = kit.Map(NAME,
                render={"ambientLight": [0.22, 0.23, 0.22, 1], "skyColor": [0.08, 0.08, 0.08, 1], "fog": True,
                        "fogColor": [0.2, 0.22, 0.2, 1], "fogStartDistance": 15, "fogEndDistance": 70},
                moon={"rotation": [50, -30, 0], "color": [0.55, 0.6, 0.75, 1], "intensity": 0.15})
    shell(m)
    front(m)
    aisles(m)
    back(m)
    car_park(m)
    lights(m)
    combat(m)
    pickups(m)
    npcs(m)
    events(m)
    return m


def shell(m):
    """The site's floor, its outer walls, the storefront and the ceiling over the store."""
    m.box("Floor", (0, -0.5, (Z_FRONT + Z_END) / 2), (X1 - X0, 1, Z_END - Z_FRONT), FLOOR)
    m.box("CarPark", (0, -0.5, (Z_PARK + Z_FRONT) / 2), (X1 - X0, 1, Z_FRONT - Z_PARK), ASPHALT)
    m.bounds(X0, Z_PARK, X1, Z_END, HEIGHT, WALL)
    # The glass front: automatic doors in the middle, windows either side.
    m.wall("Storefront", (X0, Z_FRONT), (X1, Z_FRONT), 0, HEIGHT, GLASS, doors=[(31, 6, 3.0)], thickness=0.3)
    m.box("Ceiling", (0, HEIGHT + 0.25, (Z_FRONT + Z_END) / 2), (X1 - X0, 0.5, Z_END - Z_FRONT), CEILING,
          collide=False)
    m.box("StoreSign", (0, 3.6, Z_FRONT - 0.3), (10, 0.8, 0.2), GOODS[0], collide=False)


def front(m):
    """The tills either side of the way in, and the staff room in the south-east corner."""
    for i, x in enumerate((5, 9, 13, 17)):
        for side, sx in (("W", -x), ("E", x)):
            m.box(f"Till{side}{i + 1}", (sx, 0.5, 1.5), (0.9, 1.0, 3.5), TILL)
            m.box(f"Belt{side}{i + 1}", (sx, 1.02, 2.2), (0.7, 0.04, 2.0), BELT, collide=False)
            m.box(f"Register{side}{i + 1}", (sx, 1.2, 0.2), (0.5, 0.4, 0.5), BELT, collide=False)
    # Staff room x 23..31, z -6..4: a door from the shop floor, lockers and a cupboard inside.
    m.wall("StaffWall", (23, Z_FRONT), (23, 4), 0, HEIGHT, WALL, doors=[(6.5, DOOR)])
    m.wall("StaffWallN", (23, 4), (X1, 4), 0, HEIGHT, WALL, doors=[(6, 1.6, 2.4)])  # the staff way in
    m.furniture_piece("DoorFrame", (23, 0, 0.5), yaw=90)
    m.furniture_piece("Closet", (30.6, 1.1, -1), yaw=90)
    m.furniture_piece("Closet2", (30.6, 1.1, 1.5), yaw=90)
    m.furniture_piece("Commode", (25.6, 0.5, 3.6))
    m.furniture_piece("BedSideTable", (24, 0.3, 3.7))
    m.box("StaffTable", (27, 0.38, -2.5), (1.6, 0.76, 1.0), TILL)
    m.seed("StaffRoom", (27, 0, -4))


def aisles(m):
    """Two runs of shelves (z 10..26 and 30..46) along x, and the freezers on the west wall."""
    xs = (-25, -21, -17, -13, -9, -5, 5, 9, 13, 17, 21, 25)
    for i, x in enumerate(xs):
        for run, (z0, z1) in enumerate(((10, 26), (30, 46))):
            name = f"Shelf{i + 1}{'AB'[run]}"
            cz = (z0 + z1) / 2
            m.box(name, (x, 1.0, cz), (1.2, 2.0, z1 - z0), SHELF)
            goods = GOODS[(i + run) % len(GOODS)]
            m.box(f"{name}Goods", (x, 1.2, cz), (1.26, 1.2, z1 - z0 - 0.4), goods, collide=False)
    # The freezer row: glass-fronted cabinets along the west wall, doors that open.
    for i, z in enumerate((12, 20, 28, 36, 44)):
        m.box(f"Freezer{i + 1}", (X0 + 0.6, 1.0, z), (1.2, 2.0, 7.0), FREEZER)
        m.box(f"FreezerLight{i + 1}", (X0 + 1.22, 1.9, z), (0.04, 0.1, 6.6), FREEZER, collide=False)
    m.furniture_piece("CabinetDoors", (X0 + 1.5, 1.0, 48.5), yaw=-90)
    m.seed("FreezerAisle", (-28, 0, 30))
    m.seed("CrossAisle", (20, 0, 28))


def back(m):
    """The back wall, the storage (pallets and racks) and the loading bay behind a partition."""
    m.wall("BackWall", (X0, Z_BACK), (X1, Z_BACK), 0, HEIGHT, WALL, doors=[(31, 3.0, 3.0), (51, 4.0, 3.5)])
    m.wall("BayWall", (8, Z_BACK), (8, Z_END), 0, HEIGHT, WALL, doors=[(7, 2.0, 3.0)])
    for i, x in enumerate((-27, -19, -11, -3)):
        m.box(f"Rack{i + 1}", (x, 1.5, Z_END - 0.8), (6.0, 3.0, 1.2), RACK)
    m.box("BayFloor", (19.5, 0.008, 57.5), (23, 0.016, 15), CONCRETE, collide=False)
    m.box("Truck", (27, 1.6, 59), (4.0, 3.2, 9.0), TRUCK)
    m.box("Dock", (19.5, 0.5, Z_END - 0.75), (8, 1.0, 1.5), CONCRETE)
    m.seed("Storage", (-15, 0, 57))
    m.seed("LoadingBay", (15, 0, 57))


def car_park(m):
    """Parked cars, trolleys and lamp posts in the walled car park."""
    for i, (x, z) in enumerate(((-22, -12), (-14, -20), (-8, -12), (10, -22), (26, -10))):
        m.box(f"Car{i + 1}", (x, 0.7, z), (2.0, 1.4, 4.2), CAR[i % len(CAR)])
        m.box(f"CarRoof{i + 1}", (x, 1.65, z + 0.3), (1.8, 0.5, 2.2), CAR[i % len(CAR)])
    for i, x in enumerate((-18, 0, 18)):
        m.box(f"LampPost{i + 1}", (x, 2.5, -24), (0.2, 5.0, 0.2), TILL)
    m.seed("CarPark", (0, 0, -16))


def lights(m):
    """Rows of white tubes over the store; warm street lamps over the car park."""
    n = 0
    for z in (2, 18, 34, 46):
        for x in (-22, -11, 0, 11, 22):
            n += 1
            m.light(f"Tube{n}", (x, HEIGHT - 0.3, z), TUBE, 1.2, 16)
    m.light("TubeStorage", (-12, HEIGHT - 0.3, 58), TUBE, 1.0, 14)
    m.light("TubeBay", (20, HEIGHT - 0.3, 57), TUBE, 0.9, 14)
    m.light("TubeStaff", (27, HEIGHT - 0.3, -1), TUBE, 0.9, 9)
    for i, x in enumerate((-18, 0, 18)):
        m.light(f"StreetLamp{i + 1}", (x, 4.8, -23.5), STREET, 1.0, 14)


def combat(m):
    """Crates and chairs to smash (48 of them, 4800 gold on average), barrels, a mine, the spawners."""
    n = 0

    def crate(x, z, y=0.4, template="BreakableCrate"):
        nonlocal n
        n += 1
        m.breakable(f"Crate{n}", template, (x, y, z))

    # Pallets in the storage: stacks of two.
    for x in (-26, -20, -14, -8):
        for z in (54, 58):
            crate(x, z)
            crate(x + 0.9, z)
            crate(x + 0.45, z, y=1.2)
    # Promotional stacks at the aisle ends.
    for x in (-23, -15, -7, 7, 15, 23):
        crate(x, 8)
        crate(x, 48)
    # The loading bay: goods off the truck.
    for x, z in ((12, 54), (12.9, 54), (12, 61), (12.9, 61), (20, 55)):
        crate(x, z)
    crate(12.45, 54, y=1.2)
    # The staff room's chairs, and trolleys of boxes in the car park.
    for x, z in ((25.8, -2.5), (28.2, -2.5)):
        n += 1
        m.breakable(f"Chair{n}", "BreakableChair", (x, 0.5, z), yaw=90 if x < 27 else -90)
    for x, z in ((-4, -10), (4, -10), (-26, -18), (22, -18)):
        crate(x, z)
    m.explosive("Barrel1", "Barrel", (25, 0.45, 52))
    m.explosive("Barrel2", "Barrel", (26.2, 0.45, 52))
    m.explosive("Barrel3", "Barrel", (-29.5, 0.45, 6))
    m.explosive("Barrel4", "Barrel", (-28, 0.45, -25))
    m.explosive("Mine1", "Mine", (4, 0, 60))
    m.spawner("ZombieSpawner", (-24, 0, -24))
    m.spawner("RobotSpawner", (16, 0, 62), yaw=180)
    m.marker("RobotGate", (-28, 0, 62))


def pickups(m):
    m.pickup("HealthKit", (28, 0.125, 2.5))           # the staff room
    m.pickup("HealthKit", (-28, 0.125, 50.5 + 2))     # storage, by the door
    m.pickup("PistolAmmo", (-2.5, 0.1, 6))
    m.pickup("PistolAmmo", (19, 0.1, 52))
    m.pickup("ShotgunPickup", (0, 0.15, 28), yaw=90, trigger=0.6)   # the cross aisle
    m.pickup("MP5Pickup", (-27.5, 0.15, 40), yaw=90, trigger=0.6)   # the freezer aisle
    m.pickup("PrizeBox", (-20, 0, 0.5), yaw=90)                           # beside the west tills


def npcs(m):
    """Watchers in the storage and an aisle, a guard walking the back of the shop, the hunters."""
    places = {
        "PatrolRoute/Point0": (-27.5, 0, 36), "PatrolRoute/Point1": (0, 0, 48), "PatrolRoute/Point2": (27, 0, 36),
        "Watcher0": (-16, 0, 61), "Watcher1": (19, 0, 40), "Guard": (-27.5, 0, 34),
        "Hunters/Zombies/Hunter0": (-26, 0, -22), "Hunters/Zombies/Hunter1": (-20, 0, 61),
        "Hunters/Zombies/Hunter2": (-4, 0, 61),
        "Hunters/Robots/Hunter0": (16, 0, 62), "Hunters/Robots/Hunter1": (26, 0, 52),
    }
    for path, p in places.items():
        m.place("Npcs", path, p)


def events(m):
    places = {
        "Atmosphere/Lamp1": (-12, 3.9, 56), "Atmosphere/Lamp2": (20, 3.9, 60),
        "Atmosphere/Lamp3": (-11, 4.1, 18), "Atmosphere/Lamp4": (11, 4.1, 34),
        "Rescue/Kid1": (-20, 0.55, 61), "Rescue/Kid2": (-28, 0.55, 24), "Rescue/Kid3": (20, 0.55, 62),
        "Rescue/Kid4": (29, 0.55, -4.5), "Rescue/Signal": (-20, 3, 61), "Rescue/KidInfo": (0, 1, 28),
        "Rescue/Escape": (0, 1, -18),
        # The helicopter hovers over the car park (its flight is kept relative to this pad).
        "HelicopterPad": (-2, 0, 14), "Tanker": (24, 1, 58),
    }
    for path, p in places.items():
        m.place("Events", path, p)
