"""Props that hands made."""

from ..svg import INK, glow, inked, lighten, line, linear, mirrored, mix, path, place, radial, rect, sparkle


def palisade(tone, _light):
    return path("M-45 0" + "v-30l4 -8l4 8v30h2" * 9 + "ZM-47 -20h92v3h-92Z", tone)


def watchtower(tone, light):
    legs = line("M-16 0L-11 -62M16 0L11 -62M-15 -6L13 -34L-11 -60M15 -6L-13 -34L11 -60", tone, 3)
    cabin = path("M-17 -58V-82H-25L0 -102L25 -82H17V-58Z", tone)
    return legs + cabin + glow(0, -75, 26, light, 0.5) + rect(-10, -80, 20, 9, light)


def tent(tone, light):
    return path("M-40 0Q-12 -20 0 -48Q12 -20 40 0Z", tone) + path("M-9 0L0 -26L9 0Z", light, opacity=0.7)


def banner(tone, _light):
    cloth = path("M1 -92Q20 -98 40 -88L28 -80L38 -68Q18 -74 1 -66Z", mix(tone, "#c83a40", 0.55))
    return cloth + line("M0 0V-100", tone, 2.5)


def column(tone, light):
    stone = path("M-16 0V-8H-11V-78L-3 -90L3 -80L11 -84V-8H16V0ZM20 0l3 -11l20 4l-1 7Z", tone)
    return stone + line("M-6 -10V-76M1 -10V-72", light, 1.2, opacity=0.16)


def ruined_arch(tone, light):
    stone = "M-56 0V-84H-62V-94H-10L-2 -86L10 -92L24 -78L40 -80L44 -62L56 -56V0H32V-40A32 32 0 0 0 -32 -40V0Z"
    joints = "M-56 -20h24M-56 -42h24M-54 -72l26 14M-18 -92l6 20M32 -22h24M32 -44h24"
    return path(stone, tone) + line(joints, light, 1, opacity=0.2)


def house(tone, light):
    walls = "M-28 0V-32Q-38 -32 -42 -42Q-28 -40 -20 -56H20Q28 -40 42 -42Q38 -32 28 -32V0Z"
    return path(walls, tone) + path("M-18 -24h9v10h-9ZM8 -24h9v10h-9Z", light, opacity=0.6)


def pagoda(tone, light, floors=4):
    walls, windows = f"M-2 {-22 * floors}l2 -18l2 18Z", ""
    for floor in range(floors):
        half, y = 11 + 3 * (floors - floor), -22 * floor
        walls += f"M{-half} {y}v-14q-9 0 -13 -8q12 3 19 -2H{half - 6}q7 5 19 2q-4 8 -13 8v14Z"
        windows += f"M-3 {y - 3}v-8h6v8Z"
    return path(walls, tone) + path(windows, light, opacity=0.8)


def knoll(tone, light):
    """A hill crowned by a shrine."""
    hill = path("M-110 0Q-70 -8 -44 -36Q0 -62 40 -38Q64 -10 116 0Z", tone)
    return hill + place(pagoda(tone, light, floors=2), 0, -47, 0.7)


def endless_tower(tone, light):
    return glow(0, -90, 120, light, 0.35) + pagoda(tone, light, floors=10)


def rampart(tone, light):
    wall = path("M-240 0V-34" + "h10v-7h10v7" * 24 + "V0Z", tone)
    gatehouse = place(pagoda(tone, light, floors=2), 0, -34, 1.2)
    return wall + gatehouse + path("M-13 0v-16a13 13 0 0 1 26 0V0Z", INK)


def castle(tone, light):
    half = path("M1 0H-84V-48H-89L-75 -78L-61 -48H-66V-32H-50V-66H-55L-39 -104"
                "L-24 -66H-29V-48H-15V-88H-20L1 -134Z",
                tone)
    windows = path("M-42 -50v-9l3 -4l3 4v9ZM-77 -32v-9h4v9ZM0 -68h-4v-11l4 -6ZM0 0h-10v-20l10 -12Z", light)
    return mirrored(half) + mirrored(windows)


def demon_gate(tone, light):
    post = path("M-62 0L-52 -64Q-76 -84 -66 -118Q-58 -90 -36 -88L1 -106V-82Q-34 -76 -34 0Z", tone)
    blaze = radial((0, lighten(light)), (0.5, light), (1, tone), radius=0.7)
    portal = path("M-36 0Q-36 -80 0 -84Q36 -80 36 0Z", blaze)
    runes = line("M-47 -14l4 -7l-5 -5M-45 -38l5 -5l-3 -8", light, 1.5)
    return glow(0, -44, 100, light, 0.45) + portal + mirrored(post + runes)


def obelisk(tone, light):
    runes = line("M0 -74v12m-4 -8l8 4M-3 -52l6 5l-6 5M0 -34v14m-4 -4h8", light, 1.5, opacity=0.8)
    return path("M-18 0L-13 -8L-9 -84L0 -100L9 -84L13 -8L18 0Z", tone) + runes


def graves(tone, light):
    stones = path("M-26 0V-26a11 11 0 0 1 22 0V0ZM8 0L13 -24L23 -28L29 -20L25 0Z", tone)
    return stones + line("M-15 -28v18", light, 1.5, opacity=0.3)


def planted_sword(tone, light):
    sword = path("M-3 4L-6 -62H-17V-68H-3V-88H3V-68H17V-62H6L3 4Z", tone)
    return place(sword + line("M-3 -58L-1 -6", light, 1, opacity=0.35), turn=12)


def brazier(tone, light):
    fire = path("M-10 -50Q-16 -64 -4 -72L-2 -64L3 -82Q18 -62 10 -50Z", lighten(light, 0.25))
    return glow(0, -62, 42, light, 0.6) + fire + path("M-12 0L-4 -8V-38L-17 -52H17L4 -38V-8L12 0Z", tone)


def lighthouse(tone, light):
    beam = path("M0 -88L-190 -112V-62Z", linear((0, light, 0), (1, light, 0.5), end=(1, 0)))
    tower = path("M-44 0L-26 -16H-13L-8 -78H-13V-82H-8V-94H-12L0 -106L12 -94H8V-82H13V-78H8L13 -16H28L42 0Z",
                 tone)
    return beam + tower + rect(-5, -93, 10, 10, light)


def junk(tone, light):
    hull = path("M-54 -26L-30 -18H28L34 -28H54L40 0H-36Z", tone)
    sails = path("M-6 -98Q34 -84 30 -28H-10ZM-34 -70Q-12 -58 -16 -26H-38Z", mix(tone, light, 0.16))
    return hull + sails + line("M-4 -104V-16M-33 -76V-16M-7 -80L20 -76M-8 -62L28 -58M-9 -45H30", tone, 1.8)


def wreck(tone, light):
    hull = path("M-60 -34L-34 -20H8L2 -12L18 -14L12 -4L30 6H-40Z", tone)
    rags = path("M-34 -78H12L8 -56L0 -64L-6 -46L-16 -60L-30 -50Z", mix(tone, light, 0.2))
    return place(hull + rags + line("M-12 -18V-94M-38 -78H16M-12 -92L-58 -34", tone, 2.2), turn=14)


def arena(tone, light):
    arches = "".join(f"M{x} {y}v-16a9 9 0 0 1 18 0v16Z" for x in range(-219, 220, 35) for y in (-6, -42))
    wall = path("M-230 0V-104Q0 -52 230 -104V0Z", tone)
    return wall + path(arches, mix(tone, light, 0.3)) + line("M-230 -37H230", INK, 2, opacity=0.4)


def cage(tone, _light):
    bars = "M0 -190V-112M-20 -56V-92Q0 -132 20 -92V-56ZM-7 -56V-108M7 -56V-108M-20 -90H20"
    return line(bars, tone, 2.5)


def hoard(tone, light):
    heap = path("M-80 0Q-44 -12 -24 -30Q0 -44 24 -28Q46 -10 82 0Z",
                linear((0, light), (1, mix(light, tone, 0.65))))
    chest = inked("M-20 -28V-50Q-20 -62 -8 -62H8Q20 -62 20 -50V-28Z", "#7a4424", 1.2)
    bands = line("M-19 -47H19M-12 -60V-29M12 -60V-29M0 -48v5", light, 2.5)
    coins = line("M-46 -7h4M-26 -17h4M-8 -8h4M8 -20h4M26 -10h4M48 -5h4", lighten(light, 0.6), 2)
    return glow(0, -30, 80, light, 0.45) + heap + chest + bands + coins + sparkle(32, -34, 6)
