"""Draws a pacing report (gaolkeeper --autoplay --report FILE.json) as a PNG chart: the balance at
the end of every minute and the income of every minute over game time, each purchase a dot on the
balance line at its time and its balance before, each level opening a labelled vertical line."""

import json
import sys
from pathlib import Path

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402


def draw(report, out):
    minutes = report["minutes"]
    t = [m["minute"] for m in minutes]
    fig, (money, dead) = plt.subplots(2, 1, figsize=(11, 6.5), sharex=True,
                                      gridspec_kw={"height_ratios": [3, 1]})
    money.plot(t, [m["balance"] for m in minutes], color="tab:blue", label="balance at the minute's end")
    money.plot(t, [m["income"] for m in minutes], color="tab:green", label="income in the minute")
    buys = report["purchases"]
    money.scatter([p["time"] / 60 for p in buys], [p["balanceBefore"] for p in buys], s=14, color="tab:red",
                  zorder=3, label=f"purchase ({len(buys)}), at its balance before")
    for opened in report["levelsOpened"][1:]:
        x = opened["time"] / 60
        for axis in (money, dead):
            axis.axvline(x, color="tab:orange", linewidth=0.8, alpha=0.7)
        money.annotate(f"L{opened['level']}", (x, 1), xycoords=("data", "axes fraction"), xytext=(2, -12),
                       textcoords="offset points", color="tab:orange", fontsize=8)
    for step in report["tutorialSteps"]:
        if step["step"].endswith("finished"):
            money.axvline(step["time"] / 60, color="tab:purple", linestyle=":", linewidth=1)
    money.set_ylabel("money")
    money.legend(loc="upper left", bbox_to_anchor=(0, 0.93), fontsize=8)  # below the level labels
    money.grid(alpha=0.3)
    summary = report["summary"]
    money.set_title(
        f"{report['seconds'] / 60:.0f} min autoplayed: {summary['levelsOpen']} levels open, "
        f"longest gap {summary['longestGapBetweenPurchases']:.0f} s, dead time {summary['deadShare'] * 100:.0f} %",
        fontsize=10)
    dead.bar([m["minute"] - 1 for m in minutes], [m["deadSeconds"] for m in minutes], width=0.9, color="tab:gray",
             align="edge")
    dead.set_ylabel("dead s / min")
    dead.set_ylim(0, 60)
    dead.set_xlabel("game time (minutes); orange: a level opened, dotted purple: a tutorial finished")
    dead.grid(alpha=0.3)
    fig.tight_layout()
    fig.savefig(out, dpi=110)


def main(argv):
    source = Path(argv[1])
    out = Path(argv[2]) if len(argv) > 2 else source.with_suffix(".png")
    draw(json.loads(source.read_text()), out)
    print(f"pacing: {out}")


if __name__ == "__main__":
    main(sys.argv)
