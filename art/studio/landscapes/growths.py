"""Props that nature made, or something worse."""

from ..svg import INK, glow, group, lighten, line, linear, mirrored, mix, oval, path, place, radial


def pine(tone, _light):
    return path("M-3 0V-14H-26L-11 -38H-20L-7 -62H-14L0 -100L14 -62H7L20 -38H11L26 -14H3V0Z", tone)


def oak(tone, light):
    trunk = "M-11 0Q-3 -10 -5 -48H5Q3 -10 12 0Z"
    crown = "M-28 -42a16 16 0 0 1 -6 -30a20 20 0 0 1 30 -20a20 20 0 0 1 34 16a18 18 0 0 1 -2 34Z"
    return path(trunk + crown, tone) + path("M-30 -72q4 -22 24 -16q-16 2 -24 16Z", light, opacity=0.15)


def dead_tree(tone, _light):
    boughs = ("M0 -40Q-20 -50 -24 -70L-38 -80M-24 -70L-20 -88M2 -55"
              "Q20 -60 26 -80L38 -86M0 -62L-3 -100M2 -30L28 -44")
    return path("M-12 0Q0 -14 -5 -40L-1 -75L5 -52Q3 -16 13 0Z", tone) + line(boughs, tone, 3)


def haunted_tree(tone, light):
    trunk = ("M-24 0Q-8 -14 -13 -55Q-36 -62 -42 -92Q-26 -70 -6 -72L2 -108L8 -70"
             "Q30 -72 44 -96Q38 -60 13 -52Q8 -14 26 0Z")
    moss = line("M-30 -74v26M-22 -66v34M24 -68v30M34 -80v24", tone, 1.4)
    return path(trunk, tone) + moss + path("M-9 -50l7 4l-6 2ZM9 -50l-7 4l6 2Z" + oval(0, -33, 2.5, 6), light)


def reeds(tone, _light):
    stalks = line("M0 0V-44M-3 0Q-4 -20 -14 -36M3 0Q4 -20 13 -32M5 0Q12 -18 26 -20M-5 0Q-12 -16 -24 -16",
                  tone, 1.5)
    return stalks + line("M0 -42v-10M-14 -36l-4 -7M13 -32l4 -8", tone, 4.5)


def toadstool(tone, light):
    cap = path("M-36 -44Q-30 -78 0 -78T36 -44Q0 -34 -36 -44Z", mix(tone, light, 0.25))
    spots = line("M-18 -54h.1M2 -66h.1M19 -52h.1", light, 7, opacity=0.7)
    return path("M-10 0Q-3 -20 -6 -44H6Q4 -20 11 0Z", tone) + cap + spots


def bramble(tone, _light):
    stem = "M-8 0C-34 -50 0 -104 30 -84C46 -70 28 -50 16 -62C30 -58 34 -76 22 -79C0 -84 -16 -44 6 0Z"
    thorns = "M-14 -22l-16 -6l15 -4ZM-14 -52l-13 -14l18 4ZM2 -80l-2 -17l11 12ZM-5 -36l15 -8l-14 -3Z"
    return path(stem, tone) + path(thorns, tone)


def crag(tone, light):
    facet = path("M-2 -100L-13 -58L-19 -50L-28 0L-8 -40Z", light, opacity=0.13)
    return path("M-30 0L-19 -50L-13 -58L-2 -100L10 -62L15 -66L22 -26L32 0Z", tone) + facet


def mesa(tone, light):
    strata = line("M-36 -48H20M-20 -34H40M-46 -20H6", light, 1.2, opacity=0.15)
    return path("M-70 0L-44 -24L-38 -62H-4L0 -56H34L42 -22L72 0Z", tone) + strata


def sea_arch(tone, _light):
    return path("M-90 0L-76 -60L-50 -92L10 -100L62 -80L80 -40L92 0H50Q46 -66 0 -66T-48 0Z", tone)


def floating_isle(tone, light):
    rock = path("M-36 -80L-22 -60L-12 -58L0 -34L12 -58L24 -62L36 -80ZM20 -46l6 10l4 -11Z", tone)
    return rock + place(pine(tone, light), -10, -79, 0.26) + line("M-35 -80H35", light, 1.5, opacity=0.4)


def volcano(tone, light):
    flow = "M-16 -88H16L12 -72L24 -40L8 -62L2 -24L-4 -66L-20 -48L-11 -74Z"
    return group(
        glow(0, -92, 60, light),
        path("M-130 0Q-46 -30 -18 -90L0 -86L18 -90Q46 -30 130 0Z", tone),
        path(flow, linear((0, lighten(light)), (1, light, 0.3))),
    )


def crystals(tone, light):
    cluster = ("M-8 0L-12 -62L0 -84L11 -60L8 0ZM-10 0L-32 -34L-31 -52L-17 -42L-4 0Z"
               "M8 0L18 -36L32 -44L31 -27L16 0Z")
    return path(cluster, linear((0, light), (1, tone))) + path("M0 -84L11 -60L8 0H1Z", tone, opacity=0.4)


def ribs(tone, _light):
    bone = mix(tone, "#d8ccb4", 0.35)
    cage = "".join(f"M{x} 0q-20 {-rise * 6 // 10} 16 {-rise}q-22 {rise // 2} -8 {rise}Z"
                   for x, rise in ((-52, 44), (-30, 66), (-6, 78), (18, 68), (40, 48)))
    return path(cage, bone)


def skull(tone, _light):
    horns = "M-18 -36Q-52 -38 -48 -72Q-38 -48 -12 -48ZM18 -36Q52 -38 48 -72Q38 -48 12 -48Z"
    bone = mix(tone, "#d8ccb4", 0.35)
    hollows = "M-17 -32l13 6q-10 10 -13 -6ZM17 -32l-13 6q10 10 13 -6ZM0 -19l4 9h-8Z"
    return path(horns, bone) + path("M-12 0L-23 -24Q-26 -54 0 -54T23 -24L12 0Z", bone) + path(hollows, INK)


def egg(tone, light):
    shell = path("M-14 0C-38 -20 -18 -62 0 -62S38 -20 14 0Z", radial((0, light), (1, tone), radius=0.6))
    return shell + line("M-18 0Q-4 -20 -12 -52M16 0Q4 -24 10 -54M-24 0H24", tone, 3)


def hive(tone, light):
    mound = "M-90 0Q-56 -14 -52 -56L-40 -44Q-30 -84 -12 -92L0 -116L12 -90Q32 -80 38 -48L54 -66Q56 -14 92 0Z"
    mouth = "M-15 0Q-16 -36 0 -38Q16 -36 15 0Z"
    cells = oval(-12, -64, 5, 8) + oval(16, -56, 4, 6) + oval(-40, -24, 5, 7) + oval(42, -22, 4, 6)
    return glow(0, -50, 90, light, 0.35) + path(mound, tone) + path(mouth + cells, light, opacity=0.7)


def tentacle(tone, light):
    arm = "M-16 0C-26 -40 14 -52 4 -78C-2 -92 -20 -86 -14 -74C-32 -88 -4 -112 14 -90C36 -60 0 -36 14 0Z"
    suckers = line("M-9 -12h.1M-8 -26h.1M-2 -39h.1M6 -52h.1M11 -66h.1", light, 4, opacity=0.5)
    return path(arm, tone) + suckers


def kraken(tone, light):
    head = path("M-52 0Q-34 -20 -44 -50C-56 -116 56 -116 44 -50Q34 -20 52 0Z", tone)
    return head + glow(0, -38, 44, light, 0.3) + mirrored(path("M-32 -48L-9 -35Q-30 -26 -32 -48Z", light))


def siren(tone, light):
    """A sea maiden singing on a rock."""
    rock = "M-48 0L-30 -26L10 -32L34 -18L46 0Z"
    body = ("M-6 -72Q-14 -66 -8 -52Q-20 -34 -2 -29Q30 -18 42 -44L56 -52L43 -52L38 -65L36 -46"
            "Q24 -34 4 -46L6 -70Z")
    hair = "M2 -87Q-14 -90 -13 -74Q-16 -62 -30 -56Q-8 -54 -3 -72Z"
    parts = (path(outline, tone) for outline in (rock, body, hair, oval(0, -79, 6, 8)))
    return group(glow(0, -60, 60, light, 0.4), *parts, line("M4 -68L16 -63L26 -74", tone, 3))


def waterspout(tone, light):
    funnel = path("M-10 0C4 -40 -30 -60 -62 -120H62C24 -66 26 -40 8 0Z",
                  linear((0, tone), (1, mix(tone, light, 0.4))))
    whirl = ("M-56 -104q56 18 108 -4M-40 -82q40 14 76 -4M-22 -58q24 10 48 -4"
             "M-12 -34q16 8 32 -3M-26 -6q26 10 52 -3")
    return funnel + line(whirl, light, 1.4, opacity=0.45)


def wisp(_tone, light):
    """A lost soul adrift."""
    body = path("M-8 -56a8 8 0 0 1 16 0Q10 -36 -10 -26Q-2 -38 -8 -56Z",
                linear((0, light, 0.8), (1, light, 0.1)))
    return body + line("M-3 -56v2M3 -56v2", INK, 1.8)
