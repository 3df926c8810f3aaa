"""The three pets. None evolves, so each has only stage 0."""

from studio.creatures.features import blush, crease, gem, gleam, round_eyes, scatter
from studio.creatures.rig import STEEL, staged
from studio.svg import (GOLD, INK, WHITE, circle, glow, inked, line, linear, metal, mirrored, oval, path,
                        place, solid, sparkle, tube)


def _assassin_rabbit():
    fur, suit, scarf = "#fbf4f4", "#4c5088", "#e8484c"
    ear = (solid("M-5 0C-15-18-10-38 0-40C10-38 15-18 5 0Z", fur)
           + path("M0-5C-7-16-5-30 0-33C5-30 7-16 0-5Z", "#ffa8b8"))
    dagger = (inked("M-3-5Q-7-20 0-32Q5-18 3-5Z", metal(STEEL), 1.5) + tube("M-5-5H5", GOLD, 1.4)
              + solid(oval(0, 1, 5.5, 5), fur, 1.7))
    limbs = solid(oval(13, 114, 11, 5.5), fur) + tube("M13 88 28 96", suit, 6) + place(dagger, 31, 96, 1, 32)
    return (solid("M14 78Q38 56 58 66L48 70 54 80Q34 74 16 86Z", scarf, 1.7)
            + solid(oval(0, 97, 19, 18), suit) + mirrored(limbs) + line("M-17 102H17", GOLD, 2.6)
            + scatter(ear, (-11, 45, 1, -12), (12, 45, 0.95, 24)) + solid(oval(0, 61, 27, 23), fur)
            + solid("M-23 46Q0 39 23 46L26 54Q0 47-26 54Z", suit, 1.5)
            + inked("M-9 43H5V50H-9Z", metal(STEEL), 1.1) + round_eyes("#ff4a64", 11, 62, 1.1, -2)
            + line("M-19 55-8 58M15 55 4 58", INK, 2) + blush(19, 69, -1)
            + path("M-5 67H1L-2 71Z", "#f0708c")
            + solid("M-24 72Q0 78 24 72Q20 86-2 92Q-20 86-24 72Z", scarf, 1.7))


def _spirit_fish():
    scales, light = "#62d0f0", "#8affe8"
    veil = linear((0, "#ffb8e8"), (1, "#8a9cff"), end=(1, 1))
    fins = (inked("M20 62C34 54 34 32 56 28Q50 44 59 54Q48 62 58 74Q50 84 54 100C34 94 34 76 20 74Z", veil,
                  1.7)
            + line("M28 64 48 42M30 68H48M28 72 46 88", WHITE, 1, opacity=0.7)
            + inked("M-20 44Q-8 20 20 26Q10 34 16 52ZM-12 88Q-8 106 10 108Q4 98 8 84Z", veil, 1.7))
    return (glow(0, 64, 62, light, 0.4) + fins
            + solid("M-48 68C-46 34 12 30 30 68C12 102-46 100-48 68Z", scales)
            + path("M-45 75Q-14 88 22 76C4 98-36 96-45 75Z", "#eafcff", opacity=0.85)
            + gleam("M-37 54Q-30 46-19 45", 3) + crease("M0 52q6 4 0 9q6 4 0 9M10 57q6 4 0 9", scales, 1)
            + inked("M-8 74Q8 70 13 84Q-2 88-8 74Z", veil, 1.4) + round_eyes("#3a6cf0", 11, 65, 1.2, -28)
            + blush(16, 75, -27) + line("M-33 76q4 4 8 0", INK, 1.6)
            + tube("M-26 43Q-28 20-42 24", scales, 1) + gem(-45, 28, 5, light))


def _void_starfish():
    outline = ("M0 16C10 16 14 40 20 45C28 49 52 44 54 54C55 62 34 74 32 81C32 90 42 108 34 113"
               "C26 117 8 99 0 99C-8 99-26 117-34 113C-42 108-32 90-32 81C-34 74-55 62-54 54"
               "C-52 44-28 49-20 45C-14 40-10 16 0 16Z")
    stars = scatter(sparkle(0, 0, 4, "#c8f4ff"), (0, 32), (41, 56), (-41, 56), (26, 101), (-26, 101))
    dust = scatter(circle(0, 0, 1.3, "#ffc8f8"), (4, 44), (-5, 48), (29, 58), (-29, 58), (20, 89), (-20, 89))
    return (glow(0, 66, 62, "#b060ff", 0.6)
            + line(oval(0, 72, 60, 17), "#c8a8ff", 1.4, transform="rotate(-18 0 72)")
            + solid(outline, "#8c62ec", 2.4) + stars + dust + gleam("M-11 39Q-8 26-4 22")
            + gem(53, 47, 3, "#7ae8ff") + round_eyes("#5ce8ff", 12, 67, 1.35) + blush(21, 77)
            + inked("M-5 78H5Q0 88-5 78Z", "#ff8cb0", 1.4))


PETS = {"刺客兔": _assassin_rabbit, "浮灵鱼": _spirit_fish, "虚空海星": _void_starfish}


def sprites():
    """Every pet's picture."""
    return {f"宠物/{name}(0)": staged(draw()) for name, draw in PETS.items()}
