#!/usr/bin/env python3
"""Draws the application's own pictures as SVG files under assets/images/.

Run once from the repository root (python3 tools/assets/make_pictures.py); the results are
committed. The carousel scenes and the offer pictures take their colours from six of the
predefined colour schemes (src/theme/engine/predefined_schemes.cpp, light colour sets: primary,
primary container, secondary, secondary container, tertiary, tertiary container); the logo and
the error and maintenance pictures are drawn in neutral tones.
"""
import math
import pathlib
import random

ROOT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "images"

SCHEMES = {
    "sakura": ("#864E5A", "#FFD9DF", "#A5668B", "#FFD8EB", "#4A663A", "#CCECB5"),
    "jungle": ("#1E8A6B", "#93F5D0", "#6B8E23", "#C8F17A", "#1F6F78", "#A6EEF9"),
    "gold": ("#7B5800", "#FFDEA6", "#8B500B", "#FFDCC0", "#486644", "#C9ECC1"),
    "mango": ("#895100", "#FFDCBC", "#D1495B", "#FFDADB", "#446900", "#B7F558"),
    "barossa": ("#44012D", "#FFD8E8", "#7A3B5E", "#FFD8E9", "#6E5A3A", "#FBDFB6"),
    "bahama": ("#026395", "#CCE5FF", "#4B87A6", "#C2E8FF", "#AA3700", "#FFDBCF"),
}


def hills(rng, width, base, amplitude, steps=8):
    """A closed path of a soft ridge line across the width, down to the bottom edge."""
    points = []
    for i in range(steps + 1):
        x = width * i / steps
        y = base + rng.uniform(-amplitude, amplitude)
        points.append((x, y))
    d = f"M0,{points[0][1]:.1f}"
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        mx = (x0 + x1) / 2
        d += f" C{mx:.1f},{y0:.1f} {mx:.1f},{y1:.1f} {x1:.1f},{y1:.1f}"
    return d + f" L{width},1000 L0,1000 Z"


def scene(name, colors, seed):
    p, pc, s, sc, t, tc = colors
    rng = random.Random(seed)
    sun_x = rng.uniform(300, 1300)
    sun_y = rng.uniform(220, 380)
    layers = [
        (hills(rng, 1600, 560, 70), tc, 1.0),
        (hills(rng, 1600, 660, 60), s, 0.85),
        (hills(rng, 1600, 760, 50), p, 0.9),
        (hills(rng, 1600, 880, 40), t, 1.0),
    ]
    body = "\n".join(f'  <path d="{d}" fill="{c}" fill-opacity="{o}"/>' for d, c, o in layers)
    return f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1600 1000" width="1600" height="1000">
  <title>{name}</title>
  <defs>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{pc}"/>
      <stop offset="1" stop-color="{sc}"/>
    </linearGradient>
  </defs>
  <rect width="1600" height="1000" fill="url(#sky)"/>
  <circle cx="{sun_x:.0f}" cy="{sun_y:.0f}" r="130" fill="{tc}"/>
  <circle cx="{sun_x:.0f}" cy="{sun_y:.0f}" r="90" fill="#FFFFFF" fill-opacity="0.55"/>
{body}
</svg>
"""


def offer(name, colors, symbol, seed):
    """A card picture: a coin on a soft gradient with scattered rings."""
    p, pc, s, sc, t, tc = colors
    rng = random.Random(seed)
    rings = "\n".join(
        f'  <circle cx="{rng.uniform(0, 800):.0f}" cy="{rng.uniform(0, 400):.0f}" '
        f'r="{rng.uniform(20, 90):.0f}" fill="none" stroke="{s}" stroke-opacity="0.25" stroke-width="6"/>'
        for _ in range(9))
    return f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 800 400" width="800" height="400">
  <title>{name}</title>
  <defs>
    <linearGradient id="bg" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="{pc}"/>
      <stop offset="1" stop-color="{tc}"/>
    </linearGradient>
  </defs>
  <rect width="800" height="400" fill="url(#bg)"/>
{rings}
  <circle cx="400" cy="200" r="120" fill="{p}"/>
  <circle cx="400" cy="200" r="96" fill="none" stroke="{pc}" stroke-width="8"/>
  <text x="400" y="222" text-anchor="middle" font-family="sans-serif" font-weight="700"
        font-size="64" fill="{pc}">{symbol}</text>
</svg>
"""


LOGO = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 256 256" width="256" height="256">
  <title>Quillary</title>
  <rect x="8" y="8" width="240" height="240" rx="64" fill="#3F51B5"/>
  <path d="M188 52c-58 6-98 46-110 112l-14 40 40-14c66-12 106-52 112-110z" fill="#FFFFFF"/>
  <path d="M78 178l62-62" stroke="#3F51B5" stroke-width="10" stroke-linecap="round"/>
  <circle cx="72" cy="190" r="10" fill="#FFC107"/>
</svg>
"""

ERROR = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 480 360" width="480" height="360">
  <title>Page not found</title>
  <ellipse cx="240" cy="320" rx="180" ry="18" fill="#9E9E9E" fill-opacity="0.3"/>
  <rect x="90" y="60" width="300" height="210" rx="18" fill="#ECEFF1" stroke="#607D8B" stroke-width="8"/>
  <rect x="90" y="60" width="300" height="40" rx="18" fill="#607D8B"/>
  <circle cx="118" cy="80" r="7" fill="#EF5350"/>
  <circle cx="142" cy="80" r="7" fill="#FFCA28"/>
  <circle cx="166" cy="80" r="7" fill="#66BB6A"/>
  <path d="M170 150l30 30m0-30l-30 30M280 150l30 30m0-30l-30 30" stroke="#455A64" stroke-width="10"
        stroke-linecap="round"/>
  <path d="M180 240q60-40 120 0" fill="none" stroke="#455A64" stroke-width="10" stroke-linecap="round"/>
</svg>
"""

MAINTENANCE = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 480 360" width="480" height="360">
  <title>Maintenance</title>
  <ellipse cx="240" cy="320" rx="180" ry="18" fill="#9E9E9E" fill-opacity="0.3"/>
  <g transform="translate(200 170)">
    <circle r="90" fill="#FFB300"/>
    <circle r="38" fill="#FFF8E1"/>
    {teeth}
  </g>
  <g transform="translate(320 230) rotate(20)">
    <circle r="48" fill="#546E7A"/>
    <circle r="18" fill="#ECEFF1"/>
  </g>
  <path d="M92 300l120-120" stroke="#455A64" stroke-width="22" stroke-linecap="round"/>
  <circle cx="220" cy="172" r="26" fill="none" stroke="#455A64" stroke-width="14"/>
</svg>
"""


def maintenance():
    teeth = "".join(
        f'<rect x="-16" y="-112" width="32" height="30" rx="6" fill="#FFB300" '
        f'transform="rotate({a})"/>' for a in range(0, 360, 45))
    return MAINTENANCE.replace("{teeth}", teeth)


def jacket(name, colors):
    """A product picture: a jacket drawn flat on a soft backdrop."""
    p, pc, s, sc, t, tc = colors
    return f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 600 600" width="600" height="600">
  <title>{name}</title>
  <rect width="600" height="600" fill="{sc}"/>
  <ellipse cx="300" cy="540" rx="200" ry="20" fill="{s}" fill-opacity="0.25"/>
  <path d="M230 110 L300 140 L370 110 L470 160 L520 330 L460 350 L430 260 L430 520 L170 520
           L170 260 L140 350 L80 330 L130 160 Z" fill="{p}"/>
  <path d="M230 110 L300 200 L370 110" fill="none" stroke="{pc}" stroke-width="10"
        stroke-linejoin="round"/>
  <path d="M300 200 L300 520" stroke="{pc}" stroke-width="6"/>
  <circle cx="300" cy="260" r="7" fill="{pc}"/>
  <circle cx="300" cy="330" r="7" fill="{pc}"/>
  <circle cx="300" cy="400" r="7" fill="{pc}"/>
  <rect x="200" y="380" width="60" height="10" rx="5" fill="{pc}"/>
  <rect x="340" y="380" width="60" height="10" rx="5" fill="{pc}"/>
</svg>
"""


def mark(name, color, shape):
    """A made-up company mark: a plain shape and two bars where a name would be."""
    shapes = {
        "circle": f'<circle cx="60" cy="60" r="36" fill="{color}"/>',
        "diamond": f'<path d="M60 20 L100 60 L60 100 L20 60 Z" fill="{color}"/>',
    }
    return f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 360 120" width="360" height="120">
  <title>{name}</title>
  {shapes[shape]}
  <rect x="120" y="40" width="200" height="18" rx="9" fill="{color}"/>
  <rect x="120" y="70" width="130" height="14" rx="7" fill="{color}" fill-opacity="0.6"/>
</svg>
"""


def write(relative, text):
    path = ROOT / relative
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


def main():
    for i, (name, colors) in enumerate(SCHEMES.items(), start=1):
        write(f"carousel/hero-{i}.svg", scene(name, colors, seed=i))
    for i, (name, symbol) in enumerate((("gold", "BTC"), ("bahama", "ETH"), ("jungle", "XRP")), start=1):
        write(f"offers/offer-{i}.svg", offer(name, SCHEMES[name], symbol, seed=10 + i))
    write("logo/app_logo.svg", LOGO)
    write("pages/error.svg", ERROR)
    write("pages/maintenance.svg", maintenance())
    for i, name in enumerate(("mango", "bahama", "sakura"), start=1):
        write(f"photos/jacket{i}.svg", jacket(name, SCHEMES[name]))
    for i, (name, symbol) in enumerate((("barossa", "LTC"), ("gold", "BTC"), ("bahama", "ETH")), start=1):
        write(f"photos/crypto{i}.svg", offer(name, SCHEMES[name], symbol, seed=20 + i))
    for i, name in enumerate(("jungle", "gold", "barossa"), start=1):
        write(f"photos/bloc_{i}.svg", scene(name, SCHEMES[name], seed=30 + i))
    write("logos/logo-1.svg", mark("logo-1", "#607D8B", "circle"))
    write("logos/logo-2.svg", mark("logo-2", "#795548", "diamond"))


if __name__ == "__main__":
    main()
