"""Heads, each about the origin and glancing to the left."""

from studio.creatures.features import (blush, burning_eye, crease, fierce_eye, gleam, grin, jaws, pair,
                                       round_eyes)
from studio.creatures.rig import BONE, Layer, part
from studio.svg import (INK, WHITE, circle, darken, ellipse, glow, inked, lighten, line, metal, mirrored, mix,
                        oval, path, solid)

FAIR = "#ffdfc4"
PINK = "#f08fa0"


@part(Layer.HEAD)
def skull(p):
    """A skull with embers in its sockets."""
    socket = path("M-6 0 6-5Q9 6 1 7Q-6 7-6 0Z", INK) + glow(1, 2, 8, p.light) + circle(1, 2, 2.4, p.light)
    return (solid("M-14 10H10L9 21Q-2 26-13 21Z", p.skin)
            + solid("M0-21C24-21 26 4 17 10L11 12 10 17H-14L-15 12-19 9C-26 0-23-21 0-21Z", p.skin)
            + pair(socket, 9, -1, x=-2) + path("M-2 6 1 12H-5Z", INK)
            + line("M-9 14v7M-4.5 15v7M0 15v7M5 14v7", INK, 1.1) + crease("M8-20 5-14 9-11 7-8", p.skin)
            + gleam("M-16-9Q-13-16-6-17"))


@part(Layer.HEAD)
def bat_head(p):
    """Tall ears, a snub nose and fangs."""
    ear = solid("M5-14Q12-32 27-37Q31-16 19-2Z", p.skin) + path("M12-14Q16-25 24-30Q25-17 18-9Z", PINK)
    return (mirrored(ear)
            + solid("M0-18Q18-18 21-2L26 5 20 7 22 13Q10 20 0 20T-22 13L-20 7-26 5-21-2Q-18-18 0-18Z", p.skin)
            + pair(fierce_eye(p.light), 10, -3, x=-2) + inked("M-2 1 2 6H-6Z", PINK, 1.2)
            + grin(-2, 10, 0.85))


@part(Layer.HEAD)
def boar_head(p):
    """A bristled boar with tusks."""
    ear = solid("M11-15Q22-28 32-22Q30-9 20-5Z", p.skin) + path("M18-14Q23-22 28-20Q26-13 21-10Z", PINK)
    tusk = inked("M9 18Q24 18 22-1Q18 10 10 11Z", BONE, 1.5)
    return (mirrored(ear) + solid("M0-19C18-19 25-3 25 7Q22 22 0 22T-25 7C-25-3-18-19 0-19Z", p.skin)
            + solid("M-9-14-10-25-4-22 0-32 4-23 10-26 8-14 0-8Z", darken(p.skin), 1.5)
            + pair(fierce_eye(p.light), 11, -4, 0.85, -2) + pair(tusk, 0, 0, x=-3)
            + solid(oval(-3, 10, 12, 8.5), mix(p.skin, PINK, 0.7))
            + pair(ellipse(0, 0, 2, 3.2, INK), 4.5, 10, x=-4))


@part(Layer.HEAD)
def wolf_head(p):
    """A snarling wolf, its muzzle to the left."""
    ear = solid("M5-15 21-35Q26-18 19-6Z", p.skin) + path("M12-15 20-27Q21-18 18-12Z", darken(p.skin, 0.6))
    ruff = "M0-19Q17-19 21-4L29 5 22 7 26 15 16 15Q10 23 0 23T-16 15L-26 15-22 7-29 5-21-4Q-17-19 0-19Z"
    return (mirrored(ear) + solid(ruff, p.skin) + pair(fierce_eye(p.light), 10, -5, 0.9, -2)
            + jaws(-7, 15, 0.8)
            + solid("M-3-3Q-9 1-20 4Q-25 14-12 14L5 12Q9 5-3-3Z", lighten(p.skin, 0.5), 1.5)
            + path("M-23 3Q-17 0-12 3Q-14 9-19 9Z", INK))


@part(Layer.HEAD)
def orc_head(p):
    """A heavy jaw with an underbite."""
    tusk = inked("M6 14Q6 7 11 2Q14 9 12 15Z", BONE, 1.2)
    return (mirrored(solid("M17-7 34-13Q31 3 19 6Z", p.skin) + crease("M22-3 29-7", p.skin))
            + solid("M0-20Q19-20 19-1Q26 22 0 23Q-26 22-19-1Q-19-20 0-20Z", p.skin)
            + pair(fierce_eye(p.light), 9, -4, 0.85, -2) + solid("M-7 6Q-2-3 3 6Q-2 8-7 6Z", p.skin, 1.2)
            + line("M-15 15Q-2 11 11 15", INK, 2.2) + pair(tusk, 0, 0, x=-2)
            + gleam("M-13-12Q-10-16-4-17", 2))


@part(Layer.HEAD)
def demon_head(p):
    """A sharp, grinning face."""
    return (mirrored(solid("M17-5 32-13Q29 3 17 8Z", p.skin))
            + solid("M0-20Q21-20 21-1Q20 15-2 24Q-21 15-21-1Q-21-20 0-20Z", p.skin)
            + pair(fierce_eye(p.light), 10, -3, x=-2) + jaws(-2, 10, 0.75)
            + crease("M-5-12-2-7 1-12", p.skin) + gleam("M-16-10Q-13-16-7-17", 2))


@part(Layer.HEAD)
def cobra_head(p):
    """A hooded snake with its tongue out."""
    hood = "M0-22C36-24 38 12 10 28H-10C-38 12-36-24 0-22Z"
    return (solid(hood, darken(p.skin, 0.15)) + mirrored(path("M14-13Q32-6 12 21L6 20Z", p.trim)
                                                       + crease("M17-4h6M15 4h7M12 12h6", p.trim))
            + line("M-3 15-6 25-10 28M-6 25-4 30", "#ff4d6a", 2) + grin(-3, 10)
            + solid("M-1-19Q18-18 17-2Q14 10-3 11Q-18 10-19-2Q-19-18-1-19Z", p.skin)
            + pair(fierce_eye(p.light), 9, -4, 0.9, -2) + pair(circle(0, 0, 1, INK), 3, 6, x=-3))


@part(Layer.HEAD)
def shark_head(p):
    """A finned head that is mostly mouth."""
    fin = (solid("M17-7 35-15 31-6 37-1 30 3 32 11 18 9Z", p.trim, 1.6)
           + crease("M22-2 30-7M22 2h8", p.trim, 1))
    return (mirrored(fin) + solid("M-8-17Q-3-35 13-38Q7-28 10-15Z", p.skin)
            + solid("M-1-22Q19-17 23 5Q22 23-1 23T-24 5Q-21-17-1-22Z", p.skin)
            + path("M-22 7Q-2-4 21 7Q19 22-1 22T-22 7Z", lighten(p.skin, 0.65))
            + pair(fierce_eye(p.light), 11, -6, 0.8, -2) + jaws(-2, 9, 1.05))


@part(Layer.HEAD)
def maiden_head(p):
    """A woman's face under a parted fringe."""
    lash = line("M-5-3Q0-7 5-4L8-6", INK, 2)
    return (inked("M0-18Q19-18 19 0Q17 16-1 20Q-18 16-19 0Q-19-18 0-18Z", FAIR, 1.6)
            + round_eyes(p.light, 8.5, 4, 0.85, -2) + pair(lash, 8.5, 4, x=-2) + blush(13, 11, -1)
            + path("M-5 13Q-2 12 1 13Q-2 17-5 13Z", "#d8385c")
            + solid("M0-23C25-23 25 2 20 20Q17-2 4-11Q-4-2-17-2Q-17 10-20 20C-26 0-24-23 0-23Z", p.garb, 1.6)
            + gleam("M-15-12Q-11-18-4-18", 2))


@part(Layer.HEAD)
def great_helm(p):
    """A closed helmet with a light behind the visor."""
    return (inked("M0-23Q21-21 21 0L19 15-2 24-20 15-21 0Q-21-21 0-23Z", metal(p.garb))
            + inked("M-19-6-2-1 17-6 16 4 3 8 2 19H-6L-7 8-18 4Z", INK, 1)
            + line("M-19-7-2-2 18-7", p.trim, 2) + inked("M-2-26 2-12-2-3-6-12Z", metal(p.trim), 1.2)
            + pair(burning_eye(p.light), 9, 1, 0.85, -2) + line("M8 11v5M12 10v4M-12 11v4", INK, 1.2))


@part(Layer.HEAD)
def cowl(p):
    """A hood with nothing inside but eyes."""
    return (solid("M9-30Q10-22 17-15Q27 0 24 15Q0 30-24 15Q-28-18 9-30Z", p.garb)
            + path("M-2-13Q15-5 16 11Q-2 24-19 11Q-17-5-2-13Z", INK, stroke=p.trim, stroke_width=1.8)
            + pair(burning_eye(p.light), 8, 4, 0.9, -2))


@part(Layer.HEAD)
def stone_head(p):
    """A rough-hewn block with a lit gaze."""
    return (solid("M-15-19 10-22 20-11 21 12 11 21-14 21-22 11-21-9Z", p.skin)
            + path("M-19-6-2-2 17-6 15 6-17 6Z", INK) + pair(burning_eye(p.light), 9, 0, x=-2)
            + inked("M-12 12-7 11-4 14 0 11 4 14 8 11 7 17H-11Z", p.light, 1.4)
            + crease("M4-21 1-14 6-10", p.skin) + line("M-17-10-13-16-4-17", WHITE, 1.6, opacity=0.4))
