"""Sums up pacing reports of several seeds: each run's milestones, then the median and the worst
of each figure, as a Markdown table. A milestone never reached counts as worse than any time."""

import itertools
import json
import statistics
import sys
from pathlib import Path

ROWS = [
    ("first tutorial complete", lambda s: s["firstTutorialCompleted"], "s", 90),
    ("map-wide tutorial complete", lambda s: s["globalTutorialCompleted"], "min", 15 * 60),
    ("all eight levels open", lambda s: s["allLevelsOpen"], "min", 90 * 60),
    ("longest gap between two purchases", lambda s: s["longestGapBetweenPurchases"], "min", 3 * 60),
    ("dead time", lambda s: s["deadShare"], "%", 0.2),
]


def shown(value, unit):
    if value is None:
        return "not reached"
    if unit == "min":
        return f"{value / 60:.1f} min"
    if unit == "%":
        return f"{value * 100:.0f} %"
    return f"{value:.1f} s"


def main(paths):
    reports = [(Path(p).stem, json.loads(Path(p).read_text())) for p in sorted(paths, key=lambda p: (len(p), p))]
    print("| milestone | target | " + " | ".join(name for name, _ in reports) + " | median | worst | met |")
    print("|---|---|" + "---|" * len(reports) + "---|---|---|")
    for title, pick, unit, target in ROWS:
        values = [pick(r["summary"]) for _, r in reports]
        known = [v if v is not None else float("inf") for v in values]
        median = statistics.median(known)
        worst = max(known)
        cells = [shown(v, unit) for v in values]
        fix = lambda v: None if v == float("inf") else v  # noqa: E731
        met = "yes" if worst <= target else "no"
        print(f"| {title} | {shown(target, unit).replace('.0 ', ' ')} | " + " | ".join(cells) +
              f" | {shown(fix(median), unit)} | {shown(fix(worst), unit)} | {met} |")
    print()
    print("levels open at the end: " + ", ".join(str(r["summary"]["levelsOpen"]) for _, r in reports))
    # A road that stops for good shows as minutes in a row that earned nothing.
    still = [(max((len(list(g)) for k, g in itertools.groupby(m["income"] for m in r["minutes"]) if k == 0),
                  default=0), name) for name, r in reports]
    most, where = max(still)
    print(f"most minutes in a row without income: {most}" + (f" ({where})" if most else ""))


if __name__ == "__main__":
    main(sys.argv[1:])
