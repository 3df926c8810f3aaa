"""Shapes, paints and colour arithmetic, limited to what Qt's SVG Tiny renderer can show.

A drawing is a string of SVG elements, and drawings are joined with `+`. A paint is a "#rrggbb"
colour or the result of one of the gradient functions; `document` defines the gradients it finds.
Keyword arguments become attributes, with `stroke_width` written as `stroke-width`.
"""

import hashlib
import math
import re

INK = "#1a1426"
NIGHT = "#0d1226"
GOLD = "#e6c06a"
WHITE = "#ffffff"

_gradients = {}


def mix(colour, other, share):
    """The colour that lies `share` (0 to 1) of the way from `colour` to `other`."""
    pairs = ((int(colour[i:i + 2], 16), int(other[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in pairs)


def lighten(colour, share=0.35):
    """The colour under warm light."""
    return mix(colour, "#fffbea", share)


def darken(colour, share=0.35):
    """The colour in cool shadow."""
    return mix(colour, "#140e30", share)


def number(value):
    """A number with at most two decimals; any other value as it stands."""
    return f"{round(value, 2) + 0:g}" if isinstance(value, float) else str(value)


def polar(x, y, radius, degrees):
    """The point `radius` away from (x, y), clockwise from straight up."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def element(tag, content="", **attributes):
    """Any element. An attribute that is None is left out."""
    text = "".join(f' {name.replace("_", "-")}="{number(value)}"'
                   for name, value in attributes.items() if value is not None)
    return f"<{tag}{text}>\n{content}</{tag}>\n" if content else f"<{tag}{text}/>\n"


def _gradient(tag, stops, **geometry):
    content = "".join(element("stop", offset=offset, stop_color=colour, stop_opacity=next(iter(rest), None))
                      for offset, colour, *rest in stops)
    key = hashlib.sha256(element(tag, content, **geometry).encode()).hexdigest()[:12]
    _gradients[key] = (tag, content, geometry)
    return f"url(#{key})"


def linear(*stops, start=(0, 0), end=(0, 1)):
    """A straight gradient over a shape's box. A stop is (offset, colour) or (offset, colour, opacity)."""
    return _gradient("linearGradient", stops, x1=start[0], y1=start[1], x2=end[0], y2=end[1])


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    """A round gradient over a shape's box, with stops as for `linear`."""
    return _gradient("radialGradient", stops, cx=centre[0], cy=centre[1], r=radius)


def shaded(colour):
    """The paint of a rounded body lit from the upper left."""
    return radial((0, lighten(colour)), (0.5, colour), (1, darken(colour, 0.45)),
                  centre=(0.35, 0.25), radius=0.85)


def metal(colour):
    """The paint of polished metal."""
    return linear((0, lighten(colour, 0.7)), (0.4, colour), (0.6, darken(colour, 0.25)), (1, colour),
                  end=(0.7, 1))


def path(outline, fill="none", **attributes):
    """A shape given as SVG path data."""
    return element("path", d=outline, fill=fill, **attributes)


def circle(x, y, radius, fill, **attributes):
    """A circle about (x, y)."""
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, rx, ry, fill, **attributes):
    """An ellipse about (x, y)."""
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def rect(x, y, width, height, fill, **attributes):
    """A rectangle; `rx` rounds its corners."""
    return element("rect", x=x, y=y, width=width, height=height, fill=fill, **attributes)


def through(points):
    """Path data for the polygon through `points`."""
    return "M" + " ".join(f"{number(x)} {number(y)}" for x, y in points) + "Z"


def oval(x, y, rx, ry):
    """Path data for an ellipse about (x, y)."""
    arc = f"a{number(rx)} {number(ry)} 0 1 0"
    return f"M{number(x - rx)} {number(y)}{arc} {number(2 * rx)} 0{arc} {number(-2 * rx)} 0Z"


def star(x, y, outer, inner, points=5):
    """Path data for a star with one tip straight up."""
    return through(polar(x, y, inner if i % 2 else outer, 180 * i / points) for i in range(2 * points))


def inked(outline, fill, width=2, **attributes):
    """A shape in any paint, with the dark contour."""
    return path(outline, fill, stroke=INK, stroke_width=width, **attributes)


def solid(outline, colour, width=2):
    """A shaded shape with the dark contour: the house style."""
    return inked(outline, shaded(colour), width)


def line(outline, colour=INK, width=1.5, **attributes):
    """A brush stroke."""
    return path(outline, stroke=colour, stroke_width=width, **attributes)


def tube(outline, colour, width):
    """A thick stroke with the dark contour: a limb, a shaft, a rope."""
    return line(outline, INK, width + 3.5) + line(outline, colour, width)


def glow(x, y, radius, colour, strength=0.7):
    """A soft round light."""
    return circle(x, y, radius, radial((0, colour, strength), (0.5, colour, strength * 0.45), (1, colour, 0)))


def sparkle(x, y, radius, colour=WHITE):
    """A four-pointed glint."""
    return path(star(x, y, radius, radius * 0.28, 4), colour)


def group(*drawings, **attributes):
    """Several drawings under common attributes, such as `opacity` or `transform`."""
    return element("g", "".join(drawings), **attributes)


def place(drawing, x=0, y=0, scale=1, turn=0):
    """A drawing scaled and turned (degrees, clockwise) about its origin, then moved to (x, y)."""
    steps = f"translate({number(x)} {number(y)})"
    steps += f" rotate({number(turn)})" if turn else ""
    steps += f" scale({number(scale)})" if scale != 1 else ""
    return group(drawing, transform=steps)


def flipped(drawing, axis=0):
    """The mirror image of a drawing in the vertical line x = `axis`."""
    return group(drawing, transform=f"matrix(-1 0 0 1 {number(2 * axis)} 0)")


def mirrored(drawing, axis=0):
    """A drawing together with its mirror image."""
    return drawing + flipped(drawing, axis)


def document(drawing, width=128, height=128):
    """The text of a complete SVG file."""
    definitions = ""
    for index, key in enumerate(dict.fromkeys(re.findall(r"url\(#(\w+)\)", drawing))):
        tag, stops, geometry = _gradients[key]
        definitions += element(tag, stops, id=f"g{index}", **geometry)
        drawing = drawing.replace(f"url(#{key})", f"url(#g{index})")
    content = element("defs", definitions) + group(drawing, stroke_linejoin="round", stroke_linecap="round")
    return element("svg", content, xmlns="http://www.w3.org/2000/svg", version="1.2", baseProfile="tiny",
                   viewBox=f"0 0 {width} {height}")
