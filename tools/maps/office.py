"""Office: one floor of an office building at night.

The player starts in the lobby by the reception desk. A corridor runs north from the lobby
between the two open-plan floors of desks to the manager's office and the break room; the meeting
room and the copy room lie east of the lobby, the toilets and the storage room west of it. South
of the lobby is the security room with the television and its keypad, and beyond it the archive,
the east sales floor and the loading dock the waves come in by. Cold fluorescent light, grey
carpet, concrete and tiles.
"""

from kit import Map, material

H = 3.6            # height of a room up to the suspended ceiling
TUBE = (0.85, 0.92, 1.0)

CARPET = material((0.36, 0.37, 0.4), "Carpet", (0.31, 0.32, 0.35), 0.5, tag="Dirt")
CARPET_BLUE = material((0.26, 0.3, 0.4), "Carpet", (0.22, 0.25, 0.34), 0.5, tag="Dirt")
OUTER = material((0.62, 0.62, 0.58), "Tiles", (0.46, 0.46, 0.43), 1.2)
CONCRETE = material((0.48, 0.48, 0.47), "Tiles", (0.4, 0.4, 0.39), 2.5)
PANEL = material((0.7, 0.71, 0.72), "Stripes", (0.62, 0.63, 0.65), 1.0)
PARTITION = material((0.42, 0.46, 0.5), "Stripes", (0.36, 0.4, 0.44), 0.1, tag="Dirt")
TILES = material((0.82, 0.84, 0.84), "Tiles", (0.6, 0.62, 0.62), 0.3)
GLASS = material((0.55, 0.65, 0.7), tag="Glass")
CEILING = material((0.7, 0.7, 0.68), "Tiles", (0.5, 0.5, 0.5), 0.6)
DESK = material((0.55, 0.5, 0.42), tag="Wood")
SCREEN = material((0.08, 0.09, 0.1), tag="Glass")
METAL = material((0.5, 0.52, 0.55), tag="Metal")
TUBE_LOOK = material((0.95, 0.97, 1.0))


def build():
    m = Map("Office",
            render={"ambientLight": [0.16, 0.17, 0.19, 1], "skyColor": [0.06, 0.065, 0.07, 1], "fog": True,
                    "fogColor": [0.1, 0.11, 0.12, 1], "fogStartDistance": 10, "fogEndDistance": 55},
            moon={"rotation": [50, -30, 0], "color": [0.55, 0.6, 0.7, 1], "intensity": 0.25})
    # The building's outer walls are the level's bounds.
    m.box("Floor", (0, -0.5, 0), (100, 1, 100), CARPET)
    m.box("WallNorth", (0, 2, 50.5), (102, 4, 1), OUTER)
    m.box("WallSouth", (0, 2, -50.5), (102, 4, 1), OUTER)
    m.box("WallEast", (50.5, 2, 0), (1, 4, 100), OUTER)
    m.box("WallWest", (-50.5, 2, 0), (1, 4, 100), OUTER)
    m.box("Ceiling", (0, H + 0.25, 0), (102, 0.5, 102), CEILING, collide=False)

    dock(m)
    south(m)
    lobby(m)
    north(m)
    tubes(m)
    combat(m)
    furniture(m)
    pickups(m)
    npcs(m)
    events(m)
    return m


def dock(m):
    # Loading dock, z -50..-24 across the whole width: concrete, pillars; the waves come in here.
    m.box("DockFloor", (0, 0.01, -37), (100, 0.02, 26), CONCRETE, collide=False)
    for i, x in enumerate((-30, -15, 15, 30)):
        m.box(f"Pillar{i + 1}", (x, H / 2, -37), (0.8, H, 0.8), CONCRETE)
    m.box("Pallet1", (-44, 0.5, -30), (1.4, 1.0, 1.4), DESK)
    m.box("Pallet2", (44, 0.5, -30), (1.4, 1.0, 1.4), DESK)
    # The wall between the dock and the floor: the archive's, the security room's and the sales
    # floor's doors.
    m.wall("DockWall", (-50, -24), (50, -24), 0, H, CONCRETE,
           doors=[(10, 4.0), (50, 2.0), (66, 2.0), (83, 4.0)])


def south(m):
    # Archive (x -50..-8, z -24..-8): shelves of files.
    m.wall("ArchiveWallN", (-50, -8), (-8, -8), 0, H, PANEL, doors=[(10, 2.0), (39, 2.0)])
    for i, x in enumerate((-44, -38, -32, -26, -20)):
        m.box(f"Shelf{i + 1}", (x, 1.0, -16), (0.6, 2.0, 8), METAL)
    # Security room (x -8..8, z -24..-8): the television on its cabinet in the middle.
    m.wall("SecurityWallW", (-8, -24), (-8, -8), 0, H, PANEL, doors=[(12, 2.0)])
    m.wall("SecurityWallE", (8, -24), (8, -8), 0, H, PANEL, doors=[(4, 2.0)])
    m.wall("SecurityWallN", (-8, -8), (8, -8), 0, H, GLASS, doors=[(3, 2.0), (13, 2.0)])
    m.box("TvCabinet", (0, 0.55, -16), (1.8, 1.1, 0.6), DESK)
    m.box("MonitorDesk", (-5, 0.375, -22.6), (4, 0.75, 1.2), DESK)
    m.box("MonitorA", (-6, 1.0, -22.9), (0.7, 0.45, 0.06), SCREEN)
    m.box("MonitorB", (-4, 1.0, -22.9), (0.7, 0.45, 0.06), SCREEN)
    # East sales floor (x 8..50, z -24..-8).
    m.wall("SalesWallN", (8, -8), (50, -8), 0, H, PANEL, doors=[(8, 2.0), (30, 3.0)])
    for i, (x, z) in enumerate(((16, -20), (24, -20), (16, -13), (24, -13), (38, -20), (44, -13))):
        desk(m, f"SalesDesk{i + 1}", x, z)


def lobby(m):
    # Lobby (x -14..14, z -8..6): reception desk, plants; the corridor opens north.
    m.box("LobbyFloor", (0, 0.01, -1), (28, 0.02, 14), material((0.5, 0.5, 0.48), "Marble", (0.4, 0.4, 0.38), 1.0,
                                                               tag="Stone"), collide=False)
    m.box("Reception", (-7, 0.55, 1.5), (4.4, 1.1, 1.0), DESK)
    m.box("ReceptionSide", (-9.7, 0.55, -0.2), (1.0, 1.1, 2.4), DESK)
    m.box("Plant1", (12.5, 0.6, 4.5), (0.7, 1.2, 0.7), material((0.15, 0.35, 0.15), tag="Dirt"))
    m.box("Plant2", (-12.5, 0.6, -6.5), (0.7, 1.2, 0.7), material((0.15, 0.35, 0.15), tag="Dirt"))
    m.box("Bench", (6, 0.25, -6.8), (3, 0.5, 0.8), METAL)
    # Toilets (x -26..-14, z -8..6), their door on the lobby's west wall; storage beyond them.
    m.wall("LobbyWallW", (-14, -8), (-14, 6), 0, H, PANEL, doors=[(8, 1.0)])
    m.box("ToiletFloor", (-20, 0.01, -1), (12, 0.02, 14), TILES, collide=False)
    for i, z in enumerate((-5, -1, 3)):
        m.box(f"Cubicle{i + 1}", (-23, 1.1, z + 1.9), (6, 2.2, 0.1), TILES)
    m.wall("ToiletWallW", (-26, -8), (-26, 6), 0, H, TILES, doors=[(8, 1.0)])  # the locked door to storage
    # Storage (x -50..-26, z -8..6) opens on the archive and the west open plan.
    for i, x in enumerate((-46, -40, -34)):
        m.box(f"StorageRack{i + 1}", (x, 1.0, -1), (0.6, 2.0, 8), METAL)
    # Meeting room (x 14..32, z -8..6) behind glass, copy room (x 32..50) beyond it.
    m.wall("MeetingWallW", (14, -8), (14, 6), 0, H, GLASS, doors=[(10, 2.0)])
    m.wall("MeetingWallE", (32, -8), (32, 6), 0, H, PANEL, doors=[(4, 2.0)])
    m.box("MeetingTable", (23, 0.4, -1), (8, 0.8, 2.4), DESK)
    m.box("Whiteboard", (23, 1.5, 5.85), (4, 1.2, 0.06), material((0.92, 0.92, 0.9)))
    m.box("Copier", (48, 0.6, 0), (1.2, 1.2, 0.9), METAL)
    m.box("PaperShelf", (49.4, 1.0, -5), (0.8, 2.0, 3), METAL)
    # The wall north of the lobby's side rooms, with the corridor's mouth between them.
    m.wall("LobbyWallNW", (-50, 6), (-2, 6), 0, H, PANEL, doors=[(12, 2.0), (40, 2.4)])
    m.wall("LobbyWallNE", (2, 6), (50, 6), 0, H, PANEL, doors=[(8, 2.4), (40, 2.0)])


def desk(m, name, x, z):
    """A desk with its screen (the screen faces the chair on the desk's south side)."""
    m.box(name, (x, 0.375, z), (1.6, 0.75, 0.8), DESK)
    m.box(name.replace("Desk", "Screen"), (x, 0.95, z + 0.2), (0.6, 0.4, 0.05), SCREEN)


def north(m):
    # The corridor (x -2..2, z 6..50) between low partitions, with openings to both floors.
    for side, x in (("W", -2), ("E", 2)):
        m.wall(f"CorridorWall{side}", (x, 6), (x, 34), 0, 1.3, PARTITION,
               doors=[(4, 2.4), (12, 2.4), (20, 2.4)], thickness=0.1)
    # Open-plan floors (z 6..34): rows of desks.
    n = 0
    for x0 in (-44, -34, -24, -14, 10, 20, 30, 40):
        for z in (12, 19, 26):
            n += 1
            desk(m, f"Desk{n}", x0, z)
            desk(m, f"Desk{n}b", x0 + 2, z)
    for i, x in enumerate((-39, -19, 15, 35)):
        m.box(f"Divider{i + 1}", (x, 0.65, 19), (0.1, 1.3, 16), PARTITION)
    # North wall of the open plan, with the manager's and the break room's doors.
    m.wall("OpenPlanWallNW", (-50, 34), (-2, 34), 0, H, PANEL, doors=[(14, 2.0), (38, 2.0)])
    m.wall("OpenPlanWallNE", (2, 34), (50, 34), 0, H, PANEL, doors=[(10, 2.0), (34, 2.0)])
    m.wall("ManagerWallE", (-2, 34), (-2, 50), 0, H, GLASS, doors=[(8, 2.0)])
    m.wall("BreakWallW", (2, 34), (2, 50), 0, H, PANEL, doors=[(8, 2.0)])
    # Manager's office (x -50..-2, z 34..50).
    m.box("ManagerFloor", (-26, 0.01, 42), (48, 0.02, 16), CARPET_BLUE, collide=False)
    m.box("ManagerDesk", (-20, 0.4, 44), (3, 0.8, 1.4), material((0.4, 0.26, 0.16), "Planks", (0.3, 0.19, 0.11), 0.15,
                                                              tag="Wood"))
    m.box("Sofa", (-40, 0.4, 48.8), (3.6, 0.8, 1.0), material((0.2, 0.2, 0.24), tag="Dirt"))
    # Break room (x 2..50, z 34..50): counter, tables, the lockers.
    m.box("BreakFloor", (26, 0.01, 42), (48, 0.02, 16), TILES, collide=False)
    m.box("Counter", (30, 0.45, 49.4), (12, 0.9, 0.8), METAL)
    m.box("Fridge", (37, 0.95, 49.4), (0.9, 1.9, 0.8), material((0.85, 0.85, 0.83), tag="Metal"))
    for i, x in enumerate((14, 24, 34)):
        m.box(f"Table{i + 1}", (x, 0.375, 41), (1.6, 0.75, 1.6), DESK)
    m.seed("BreakRoom", (26, 0, 44))


def tubes(m):
    # Fluorescent tubes in a grid under the ceiling: the light and the tube's white body.
    n = 0
    for z in (-40, -30, -16, -1, 12, 22, 30, 42):
        for x in (-36, -18, 0, 18, 36):
            n += 1
            m.light(f"Tube{n}", (x, H - 0.3, z), TUBE, 0.9, 13)
            m.box(f"TubeLamp{n}", (x, H - 0.05, z), (1.2, 0.06, 0.25), TUBE_LOOK, collide=False)


def combat(m):
    # Breakables: chairs at the desks, boxes of files about the floor. The first sixteen keep the
    # names and kinds the level has always had.
    places = [
        # open plan west and east: a chair at every other desk pair, boxes by the dividers
        ("Crate", (-42, 0.4, 10.6)), ("Crate", (-32, 0.4, 10.6)), ("Crate", (-22, 0.4, 10.6)), ("Chair", (-12, 0.5, 10.8)),
        ("Crate", (-42, 0.4, 17.6)), ("Crate", (-32, 0.4, 17.6)), ("Crate", (-22, 0.4, 17.6)), ("Chair", (-12, 0.5, 17.8)),
        ("Crate", (12, 0.4, 10.6)), ("Crate", (22, 0.4, 10.6)), ("Crate", (32, 0.4, 10.6)), ("Chair", (42, 0.5, 10.8)),
        ("Crate", (12, 0.4, 24.6)), ("Crate", (22, 0.4, 24.6)), ("Crate", (32, 0.4, 24.6)), ("Chair", (42, 0.5, 24.8)),
        ("Chair", (-44, 0.5, 24.8)), ("Chair", (-34, 0.5, 24.8)), ("Chair", (-24, 0.5, 24.8)), ("Crate", (-14, 0.4, 30)),
        ("Chair", (10, 0.5, 17.8)), ("Chair", (20, 0.5, 17.8)), ("Chair", (30, 0.5, 17.8)), ("Crate", (46, 0.4, 30)),
        # meeting room and copy room
        ("Chair", (20, 0.5, -3)), ("Chair", (26, 0.5, -3)), ("Chair", (20, 0.5, 1)), ("Chair", (26, 0.5, 1)),
        ("Crate", (46, 0.4, -6)), ("Crate", (40, 0.4, 4)),
        # lobby and storage
        ("Crate", (10, 0.4, -4)), ("Crate", (-44, 0.4, 4)), ("Crate", (-30, 0.4, -6)),
        # archive and sales floor
        ("Crate", (-41, 0.4, -12)), ("Crate", (-29, 0.4, -21)), ("Crate", (-14, 0.4, -12)),
        ("Chair", (16, 0.5, -21.5)), ("Chair", (24, 0.5, -14.5)), ("Crate", (44, 0.4, -22)),
        # manager's office and break room
        ("Chair", (-20, 0.5, 42.5)), ("Crate", (-30, 0.4, 46)), ("Crate", (-10, 0.4, 48)),
        ("Chair", (14, 0.5, 39.5)), ("Chair", (24, 0.5, 39.5)), ("Chair", (34, 0.5, 42.5)),
        # the dock
        ("Crate", (-44, 0.4, -28)), ("Crate", (44, 0.4, -28)), ("Crate", (-20, 0.4, -44)),
    ]
    for n, (kind, p) in enumerate(places, start=1):
        m.breakable(f"{kind}{n}", "Breakable" + kind, p, (n * 37) % 90)

    m.explosive("Barrel1", "Barrel", (-6, 0.45, -30))
    m.explosive("Barrel2", "Barrel", (-4.8, 0.45, -30))
    m.explosive("Barrel3", "Barrel", (40, 0.45, -18))
    m.explosive("Mine1", "Mine", (6, 0, -34))

    # The waves come in at the dock's far corners (half the robots by its middle) and walk their
    # routes into the building: the zombies through the archive, the robots through the sales
    # floor and the meeting room, both to the lobby.
    m.spawner("ZombieSpawner", (-44, 0, -46), waypointGroup="LevelCombat/Spawners/ZombieRoute")
    m.spawner("RobotSpawner", (44, 0, -46), waypointGroup="LevelCombat/Spawners/RobotRoute")
    m.marker("RobotGate", (0, 0, -44))
    m.route("ZombieRoute", [(-40, -30), (-40, -16), (-11, -12), (-6, -2)])
    m.route("RobotRoute", [(33, -30), (30, -14), (22, -4), (8, 0)])


def furniture(m):
    # The toilets' door from the lobby (it opens) and their back door to storage (locked).
    m.furniture_piece("DoorFrame", (-14, 0, 0), yaw=90)
    m.furniture_piece("LockedDoorFrame", (-26, 0, 0), yaw=90)
    m.furniture_piece("Commode", (-46, 0, 49.6), yaw=0)
    m.furniture_piece("BedSideTable", (-24, 0, 49.6))
    m.furniture_piece("BedSideTableTwo", (-13, 0, 5.6))
    m.furniture_piece("CabinetDoors", (-30, 0, 49.6))
    m.furniture_piece("Bookcase", (-36, 0, 49.6))
    m.furniture_piece("TvTable", (20, 0, 49.4))
    m.furniture_piece("Closet", (49.6, 0, 44), yaw=90)
    m.furniture_piece("Closet2", (49.6, 0, 40), yaw=90)


def pickups(m):
    m.pickup("HealthKit", (-2, 0.125, 4))
    m.pickup("HealthKit", (-20, 0.125, -6))
    m.pickup("PistolAmmo", (2, 0.1, 4))
    m.pickup("PistolAmmo", (-6, 0.1, -20))
    m.pickup("ShotgunPickup", (0, 0.15, 7), yaw=90, trigger=0.6)
    m.pickup("MP5Pickup", (-40, 0.15, 45), yaw=90, trigger=0.6)
    m.pickup("PrizeBox", (44, 0, 44), yaw=-90)


def npcs(m):
    # Watchers in the archive and the break room; the guard walks the sales floor and the dock.
    m.place("Npcs", "Watcher0", (-30, 0, -18), 60)
    m.place("Npcs", "Watcher1", (24, 0, 46), 190)
    m.place("Npcs", "PatrolRoute/Point0", (30, 0, -14))
    m.place("Npcs", "PatrolRoute/Point1", (34, 0, -28))
    m.place("Npcs", "PatrolRoute/Point2", (18, 0, -36))
    m.place("Npcs", "Guard", (30, 0, -12))
    m.place("Npcs", "Hunters/Zombies/Hunter0", (-40, 0, -40), 45)
    m.place("Npcs", "Hunters/Zombies/Hunter1", (40, 0, -40), 315)
    m.place("Npcs", "Hunters/Zombies/Hunter2", (0, 0, -44))
    m.place("Npcs", "Hunters/Robots/Hunter0", (-42, 0, 40), 135)
    m.place("Npcs", "Hunters/Robots/Hunter1", (42, 0, 40), 225)


def events(m):
    # The children hide in the archive, the security room, and the dock; the way out is the
    # dock's east end.
    m.place("Events", "Rescue/Kid1", (-12, 0.55, -12))
    m.place("Events", "Rescue/Kid2", (4, 0.55, -20))
    m.place("Events", "Rescue/Kid3", (-18, 0.55, -28))
    m.place("Events", "Rescue/Kid4", (16, 0.55, -36))
    m.place("Events", "Rescue/Signal", (-12, 3, -12))
    m.place("Events", "Rescue/Escape", (24, 1, -40))
    m.place("Events", "Atmosphere/Lamp1", (-6, 3.2, -28))
    m.place("Events", "Atmosphere/Lamp2", (6, 3.2, -34))
    m.events_set = {
        "Security/TVBack:cameramovements": {"Player": "Player", "FpsCamera": "Player/Main Camera",
                                            "Weapons": "Player/Main Camera/Weapons", "Cf2panel": "LevelHUD"},
        "Security/TVView:CameraRender": {"Player": "Player", "FpsCamera": "Player/Main Camera",
                                         "Weapons": "Player/Main Camera/Weapons", "Cf2panel": "LevelHUD"},
    }
