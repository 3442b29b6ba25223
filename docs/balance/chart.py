#!/usr/bin/env python3
"""Draws income and stars over the hours of play from the lines of `measure`, one file for each seed.

    python3 docs/balance/chart.py docs/balance/chart.svg seed1.jsonl seed2.jsonl seed3.jsonl

Also prints the figures of balance.md for each file. Needs nothing beyond Python 3.
"""

import json
import math
import sys

WIDTH, HEIGHT = 960, 540
LEFT, RIGHT, TOP, BOTTOM = 70, 50, 60, 50
# Income is averaged over this many minutes, which smooths out the nights.
WINDOW = 15
COLOURS = ["#23B5A8", "#FA6A4E", "#9B72DC", "#F7AE2B", "#3F8FEA"]
INK, GRID = "#352B4A", "#E9DECF"
WORLD_NAMES = {1: "bistro", 2: "world 2", 3: "world 3", -1: "event"}


def read(path):
    with open(path, encoding="utf-8") as file:
        return [json.loads(line) for line in file if line.startswith("{")]


def figures(minutes):
    """What balance.md gives: the minutes are those of `measure`, each ending at its `time`."""
    story_end = next((m["time"] - 60 + m["storySeconds"] for m in minutes if m["storySeconds"] < 60), None)
    first_table2 = next((m["time"] for m in minutes if m["world"] == 1 and m["seats"] >= 4), None)
    opened = {}
    for minute in minutes:
        opened.setdefault(minute["world"], minute["time"])
    early = [m for m in minutes if m["time"] <= 1800]
    # By day the game's hour lasts 40 s, so a minute costs one and a half hours' salary; nights, which cost nothing,
    # are counted the same, so this is the least that guests can have paid for their staff.
    cover = []
    for end in range(WINDOW, len(minutes) + 1):
        window = minutes[end - WINDOW : end]
        salaries = sum(m["salary"] * 1.5 for m in window)
        if salaries > 0 and len({m["world"] for m in window}) == 1:
            cover.append(sum(m["income"] for m in window) / salaries)
    return {
        "story ends (s)": story_end,
        "Table2 within (s after the story)": None if first_table2 is None or story_end is None else first_table2 - story_end,
        "longest wait in the first 30 min (s)": max((m["longestWait"] for m in early), default=None),
        "longest wait with the doors open, first 30 min (s)": max((m["longestOpenWait"] for m in early), default=None),
        "longest wait overall (s)": max((m["longestWait"] for m in minutes), default=None),
        "longest at cash 0 (s)": max((m["longestBroke"] for m in minutes), default=None),
        f"least that guests paid for salaries over {WINDOW} min (times)": round(min(cover), 1) if cover else None,
        "world 2 at (h)": round(opened[2] / 3600, 2) if 2 in opened else None,
        "world 3 after world 2 (h)": round((opened[3] - opened[2]) / 3600, 2) if 3 in opened and 2 in opened else None,
        "stars at the end": minutes[-1]["stars"] if minutes else None,
        "played (h)": round(minutes[-1]["time"] / 3600, 2) if minutes else None,
    }


def money(amount):
    for size, unit in ((1e9, "B"), (1e6, "M"), (1e3, "K")):
        if amount >= size:
            return f"{amount / size:g}{unit}"
    return f"{amount:g}"


def income_per_hour(minutes):
    """Cash that guests paid per hour of play, averaged over the last WINDOW minutes."""
    points, total = [], 0
    for index, minute in enumerate(minutes):
        total += minute["income"]
        if index >= WINDOW:
            total -= minutes[index - WINDOW]["income"]
        points.append((minute["time"], total * 60 / min(index + 1, WINDOW)))
    return points


def polyline(points, colour, width=2.0, dash=None):
    text = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    extra = f' stroke-dasharray="{dash}"' if dash else ""
    return f'<polyline fill="none" stroke="{colour}" stroke-width="{width}"{extra} points="{text}"/>'


def chart(runs):
    hours = max(m["time"] for minutes in runs.values() for m in minutes) / 3600
    top_income = max(income for minutes in runs.values() for _, income in income_per_hour(minutes))
    top_stars = math.ceil(max(m["stars"] for minutes in runs.values() for m in minutes) / 20) * 20 or 20
    decades = max(1, math.ceil(math.log10(max(top_income, 10))))
    span_x, span_y = WIDTH - LEFT - RIGHT, HEIGHT - TOP - BOTTOM

    def x_of(seconds):
        return LEFT + span_x * seconds / 3600 / hours

    def y_of_income(per_hour):
        return TOP + span_y * (1 - math.log10(max(per_hour, 1)) / decades)

    def y_of_stars(stars):
        return TOP + span_y * (1 - stars / top_stars)

    out = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
        f'font-family="sans-serif" font-size="13" fill="{INK}">',
        f'<rect width="{WIDTH}" height="{HEIGHT}" fill="#FFFDF7"/>',
        f'<text x="{LEFT}" y="24" font-size="16" font-weight="bold">What guests pay per hour (solid, left) and stars'
        " (dashed, right), over hours of play</text>",
    ]
    for decade in range(decades + 1):
        y = y_of_income(10**decade)
        out.append(f'<line x1="{LEFT}" x2="{WIDTH - RIGHT}" y1="{y:.1f}" y2="{y:.1f}" stroke="{GRID}"/>')
        out.append(f'<text x="{LEFT - 8}" y="{y + 4:.1f}" text-anchor="end">{money(10**decade)}</text>')
    for step in range(5):
        stars = top_stars * step // 4
        out.append(f'<text x="{WIDTH - RIGHT + 8}" y="{y_of_stars(stars) + 4:.1f}">{stars}</text>')
    for hour in range(math.floor(hours) + 1):
        x = x_of(hour * 3600)
        out.append(f'<line x1="{x:.1f}" x2="{x:.1f}" y1="{TOP}" y2="{HEIGHT - BOTTOM}" stroke="{GRID}"/>')
        out.append(f'<text x="{x:.1f}" y="{HEIGHT - BOTTOM + 18}" text-anchor="middle">{hour}</text>')
    out.append(f'<text x="{LEFT + span_x / 2}" y="{HEIGHT - 16}" text-anchor="middle">hours of play</text>')

    for index, (name, minutes) in enumerate(runs.items()):
        colour = COLOURS[index % len(COLOURS)]
        out.append(polyline([(x_of(t), y_of_income(income)) for t, income in income_per_hour(minutes)], colour, 1.5))
        out.append(polyline([(x_of(m["time"]), y_of_stars(m["stars"])) for m in minutes], colour, 2.5, "6 4"))
        for before, after in zip(minutes, minutes[1:]):
            if after["world"] != before["world"]:
                x = x_of(after["time"])
                out.append(f'<line x1="{x:.1f}" x2="{x:.1f}" y1="{TOP}" y2="{HEIGHT - BOTTOM}" stroke="{colour}"/>')
                label = WORLD_NAMES.get(after["world"], str(after["world"]))
                if index == 0:
                    out.append(f'<text x="{x + 4:.1f}" y="{HEIGHT - BOTTOM - 8}">{label} opens</text>')
        out.append(f'<text x="{LEFT + 70 * index}" y="44" fill="{colour}" font-weight="bold">{name}</text>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    runs = {path.rsplit("/", 1)[-1].removesuffix(".jsonl"): read(path) for path in sys.argv[2:]}
    runs = {name: minutes for name, minutes in runs.items() if minutes}
    if not runs:
        sys.exit("no figures in those files")
    for name, minutes in runs.items():
        print(name, json.dumps(figures(minutes)))
    with open(sys.argv[1], "w", encoding="utf-8") as file:
        file.write(chart(runs))


if __name__ == "__main__":
    main()
