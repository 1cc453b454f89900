#!/usr/bin/python3
"""Writes one benchmark run into bench/README.md's results table.

Reads Google Benchmark's JSON output (every repetition, not only the aggregates) and replaces the
text between the README's results markers with: the date, the command, the machine's load before
and after the run, and for each benchmark the min / median / max of its repetitions, its target
and whether the median held it, followed by the ratios the anchors exist for.
"""

import argparse
import json
import os
import re
import statistics
import sys

BEGIN = "<!-- results:begin (written by bench/run-all.sh; edits inside are lost) -->"
END = "<!-- results:end -->"

NS_PER_UNIT = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}

# Name pattern -> (target as stated, limit in ns for the median, or None when judged by hand).
TARGETS = [
    (r"^BM_EngineFrameWith10000Updates$", "within 2x the bare loop", None),
    (r"^BM_Pref(Get|Set)Int$", "< 100 ns", 100.0),
    (r"^BM_PrefCommitTenKeys$", "< 1 ms", 1e6),
    (r"^BM_PrefFlushNoChange$", "no write system call", None),
    (r"^BM_ScheduleWith10000Pending$", "< 300 ns", 300.0),
    (r"^BM_PhysicsStep", "< 50 µs", 50e3),
    (r"^BM_Deliver100TriggerEvents$", "< 20 µs", 20e3),
    (r"^BM_HitTest500Widgets", "< 10 µs", 10e3),
    (r"^BM_ApplySettingsFile200Events$", "< 2 ms", 2e6),
    (r"^BM_DisplayPointWithSandbox$", "< 20 µs", 20e3),
    (r"^BM_GamePlayFrame$", "< 100 µs", 100e3),
    (r"^BM_FiveMinuteLevel$", "< 2 s", 2e9),
    (r"^BM_LoadGamePlay/", "load < 50 ms", 50e6),
    (r"^BM_MainMenuFrame/1$", "<= 8 ms", 8e6),
    (r"^BM_LevelInPlayFrame/0$", "<= 5 ms", 5e6),
    (r"^BM_LevelInPlayFrame/1$", "<= 8 ms, <= 4x the ImGui anchor", 8e6),
    (r"^BM_LevelInPlayFrame/2$", "<= 16 ms", 16e6),
    (r"^BM_WetLevelInPlayFrame/1$", "<= 10 ms", 10e6),
    (r"^BM_StartupToFirstFrame", "<= 300 ms", 300e6),
]

# Counters worth showing beside a figure (the rest are Google Benchmark's rates).
SHOWN_COUNTERS = ("fixed_wait_ms", "write_syscalls", "draw_calls", "stride_bytes")


def short_name(run):
    """The benchmark's name without the options Google Benchmark appends (min_time, real_time...)."""
    name = run["run_name"] if "run_name" in run else run["name"]
    parts = [p for p in name.split("/") if not re.match(r"^(min_time|process_time|real_time|manual_time|iterations|repeats):?", p)]
    return "/".join(parts)


def format_ns(ns):
    for unit, scale, label in (("s", 1e9, "s"), ("ms", 1e6, "ms"), ("us", 1e3, "µs")):
        if ns >= scale:
            return f"{ns / scale:.3g} {label}"
    return f"{ns:.3g} ns"


def collect(results):
    """name -> {"times": [ns per repetition], "counters": {counter: [values]}}, in run order."""
    figures = {}
    for run in results["benchmarks"]:
        if run.get("run_type") != "iteration" or run.get("error_occurred"):
            continue
        name = short_name(run)
        entry = figures.setdefault(name, {"times": [], "counters": {}})
        entry["times"].append(run["real_time"] * NS_PER_UNIT[run.get("time_unit", "ns")])
        for counter in SHOWN_COUNTERS:
            if counter in run:
                entry["counters"].setdefault(counter, []).append(run[counter])
    skipped = sorted({short_name(r) for r in results["benchmarks"] if r.get("error_occurred")})
    return figures, skipped


def target_for(name):
    for pattern, text, limit in TARGETS:
        if re.search(pattern, name):
            return text, limit
    return "", None


def median(figures, name):
    entry = figures.get(name)
    return statistics.median(entry["times"]) if entry else None


def ratio_lines(figures):
    lines = []

    def ratio(label, top, bottom, most=None):
        a, b = median(figures, top), median(figures, bottom)
        if a and b:
            judged = "" if most is None else f"; target within {most:g}x: {'held' if a / b <= most else '**not held**'}"
            lines.append(f"- {label}: {a / b:.2f}x (`{top}` / `{bottom}`, medians{judged})")

    ratio("engine dispatch against the bare loop over the engine's own components",
          "BM_EngineFrameWith10000Updates", "BM_BareVirtualLoop10000", 2.0)
    ratio("engine dispatch against a contiguous virtual loop", "BM_EngineFrameWith10000Updates",
          "BM_ContiguousVirtualLoop10000")
    ratio("the engine's scattered layout against the contiguous one (same calls)",
          "BM_BareVirtualLoop10000", "BM_ContiguousVirtualLoop10000")
    for level in ("0", "1", "2"):
        ratio(f"level 1 in play at quality {level} against the ImGui anchor",
              f"BM_LevelInPlayFrame/{level}", "BM_BareImGuiDemoFrame", 4.0 if level == "1" else None)
    for screen, what in (("BM_MainMenuDailyRewardsInterface", "the main menu with the daily rewards open"),
                         ("BM_LevelInPlayInterface", "level 1 in play")):
        whole, scene = median(figures, f"{screen}/1"), median(figures, f"{screen}/0")
        if whole and scene:
            cost = (whole - scene) / 1e6
            lines.append(f"- the interface's cost on {what}: {cost:.3g} ms (`{screen}/1` - `/0`, medians; "
                         f"target <= 3 ms: {'held' if cost <= 3.0 else '**not held**'})")
    for arg, what in (("0", "a task level"), ("1", "a parking challenge")):
        entry = figures.get(f"BM_LoadGamePlay/{arg}")
        if entry and "fixed_wait_ms" in entry["counters"]:
            load_ms = statistics.median(entry["times"]) / 1e6
            wait_ms = statistics.median(entry["counters"]["fixed_wait_ms"])
            lines.append(f"- the player's wait for {what}: the loading screen's fixed wait {wait_ms:.0f} ms "
                         f"(game time, the same on every machine) plus the load itself {load_ms:.3g} ms "
                         f"(median) = {wait_ms + load_ms:.0f} ms")
    return lines


def table(figures):
    rows = ["| benchmark | min | median | max | repetitions | counters (median) | target | median held? |",
            "|---|---|---|---|---|---|---|---|"]
    for name, entry in figures.items():
        times = entry["times"]
        mid = statistics.median(times)
        counters = ", ".join(f"{k} {statistics.median(v):.4g}" for k, v in entry["counters"].items())
        target, limit = target_for(name)
        held = "" if limit is None else ("yes" if mid <= limit else "**no**")
        if name == "BM_PrefFlushNoChange" and "write_syscalls" in entry["counters"]:
            held = "yes" if max(entry["counters"]["write_syscalls"]) == 0 else "**no**"
        rows.append(f"| `{name}` | {format_ns(min(times))} | {format_ns(mid)} | {format_ns(max(times))} | "
                    f"{len(times)} | {counters} | {target} | {held} |")
    return rows


# Whole-process measures: file prefix in the processes folder -> (what it is, the command, target in s).
PROCESSES = [
    ("demo", "`ringway --demo --levels 50`: the autopilot plays all 50 levels through the menus, headless",
     "/usr/bin/time -v ./build/release/ringway --demo --levels 50", None),
    ("first-frame", "`ringway --offscreen --scenario first.scn` (`launch`, `frames 1`): start, first frame "
     "drawn, shutdown", "/usr/bin/time -v ./build/release/ringway --offscreen --scenario first.scn --data-dir D",
     0.3),
]


def read_time_file(path):
    """(wall seconds, peak resident kB) from /usr/bin/time -v's report."""
    wall, rss = None, None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line.startswith("Elapsed (wall clock) time"):
                clock = line.rsplit(" ", 1)[1]
                seconds = 0.0
                for part in clock.split(":"):
                    seconds = seconds * 60 + float(part)
                wall = seconds
            elif line.startswith("Maximum resident set size"):
                rss = int(line.rsplit(" ", 1)[1])
    return wall, rss


def process_rows(folder):
    rows = ["| whole process (`/usr/bin/time -v`) | min | median | max | repetitions | peak memory (median) | target | median held? |",
            "|---|---|---|---|---|---|---|---|"]
    notes = []
    for prefix, what, command, target in PROCESSES:
        walls, peaks, hashes = [], [], []
        run = 1
        while os.path.exists(os.path.join(folder, f"{prefix}-{run}.time")):
            wall, rss = read_time_file(os.path.join(folder, f"{prefix}-{run}.time"))
            if wall is not None:
                walls.append(wall)
            if rss is not None:
                peaks.append(rss)
            printed = os.path.join(folder, f"{prefix}-{run}.out")
            if os.path.exists(printed):
                with open(printed, encoding="utf-8") as f:
                    hashes += [line.split(": ", 1)[1].strip() for line in f if line.startswith("run hash: ")]
            run += 1
        if not walls:
            continue
        mid = statistics.median(walls)
        held = "" if target is None else ("yes" if mid <= target else "**no**")
        peak = f"{statistics.median(peaks) / 1024:.1f} MB" if peaks else ""
        rows.append(f"| {what} | {format_ns(min(walls) * 1e9)} | {format_ns(mid * 1e9)} | "
                    f"{format_ns(max(walls) * 1e9)} | {len(walls)} | {peak} | "
                    f"{'' if target is None else f'<= {target * 1000:g} ms'} | {held} |")
        notes.append(f"- `{command}`")
        if hashes:
            same = len(set(hashes)) == 1 and len(hashes) == len(walls)
            notes.append(f"  - run hash: `{hashes[0]}`" + (f", the same in all {len(hashes)} runs" if same
                                                        else f"; **the runs differ**: {', '.join(hashes)}"))
    return rows, notes


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("results", help="Google Benchmark JSON output")
    parser.add_argument("readme", help="the README to write into")
    parser.add_argument("--command", required=True)
    parser.add_argument("--date", required=True)
    parser.add_argument("--cores", required=True)
    parser.add_argument("--load-before", required=True)
    parser.add_argument("--load-after", required=True)
    parser.add_argument("--machine", default="")
    parser.add_argument("--processes", default="", help="folder of /usr/bin/time -v reports and outputs")
    parser.add_argument("--note", default="", help="what else ran on the machine, in a sentence")
    args = parser.parse_args()

    with open(args.results, encoding="utf-8") as f:
        results = json.load(f)
    figures, skipped = collect(results)
    if not figures:
        sys.exit("write_results: the run holds no figures")

    section = [BEGIN, "", f"Run of {args.date}, release build.", "", "```sh", args.command, "```", "",
               f"Machine: {args.machine}, {args.cores} cores. Load (`uptime`) before the run: "
               f"{args.load_before}; after: {args.load_after}." + (f" {args.note}" if args.note else ""), ""]
    section += table(figures)
    if args.processes:
        rows, notes = process_rows(args.processes)
        if len(rows) > 2:
            section += [""] + rows + ["", "Commands:", ""] + notes
    section += ["", "Ratios in this run:", ""] + ratio_lines(figures)
    if skipped:
        section += ["", "Skipped in this run (see the run's output): " + ", ".join(f"`{s}`" for s in skipped)]
    section += ["", END]

    with open(args.readme, encoding="utf-8") as f:
        text = f.read()
    if BEGIN not in text or END not in text:
        sys.exit(f"write_results: {args.readme} has no results markers")
    head, rest = text.split(BEGIN, 1)
    tail = rest.split(END, 1)[1]
    updated = head + "\n".join(section) + tail
    # Written whole to a neighbour first, so that a failed run never leaves half a README.
    with open(args.readme + ".new", "w", encoding="utf-8") as f:
        f.write(updated)
    os.replace(args.readme + ".new", args.readme)


if __name__ == "__main__":
    main()
