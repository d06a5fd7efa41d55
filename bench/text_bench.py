"""From Python, the work that bench/text_bench.cpp measures from C++: the same 10 MB document
wrapped into a bold Text block of every one of its rows, 80 columns wide, and the same Pager.
Each figure is the median of RENDERS calls, with the fastest and slowest call and the page
faults the process took per call, beside the C++ figure of the same run (the median of its
repetitions, when it had any) and their ratio.

    text_bench.py [CPP_JSON [VEXILO_BENCH]]

CPP_JSON is the JSON output of the C++ benchmarks of this run (make bench passes it); figures
missing from it are measured by running VEXILO_BENCH for them alone, and the output says which.
The rendered block is checked against what the C++ benchmark rendered (rows, bytes and CRC-32),
so both sides are known to do the same work."""

import json
import resource
import statistics
import subprocess
import sys
import time
import zlib

import rodaruva

COLUMNS = 80
SIZE = 10 << 20
RENDERS = 20
WORDS = ["the", "terminal", "draws", "a", "block", "of", "text", "whose", "rows", "wrap",
         "between", "words", "and", "lines", "at", "every", "newline", "so", "it", "reads"]
CPP = {
    "floor": f"BM_Floor_Whole80/{SIZE}",
    "text": f"BM_TextRender_WholeBlock80/{SIZE}",
    "fresh": f"BM_TextFresh_WholeBlock80/{SIZE}",
    "pager": f"BM_PagerRender_80Columns/{SIZE}",
}


def prose(size):
    """bench::prose of corpus.hpp, byte for byte."""
    parts, length, i = [], 0, 0
    while length < size:
        word = WORDS[(i * 7 + i // 13) % 20]
        gap = ("\n\n" if i % 5 == 0 else "\n") if i % 53 == 52 else " "
        parts += [word, gap]
        length += len(word) + len(gap)
        i += 1
    return "".join(parts)[:size]


def floor_rows(text):
    """bench::floor_rows of floor.hpp: the rows the text wraps into, every one of them."""
    rows, p, end = 0, 0, len(text)
    while p < end:
        window = min(end - p, COLUMNS + 1)
        newline = text.find("\n", p, p + window)
        if newline >= 0:
            p = newline + 1
        elif end - p <= COLUMNS:
            p = end
        else:
            space = text.rfind(" ", p, p + COLUMNS + 1)
            p = space + 1 if space >= 0 else p + COLUMNS
        rows += 1
    return rows


def entries(report):
    """The figure of each benchmark by name: the median of its repetitions when the run had
    any (with --benchmark_report_aggregates_only there is nothing else), else its one entry."""
    found = {}
    for b in report.get("benchmarks", []):
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") == "median":
            found[b.get("run_name", b["name"].removesuffix("_median"))] = b
        elif b.get("run_type") == "iteration":
            found.setdefault(b["name"], b)
    return found


def cpp_figures(json_path, binary):
    """The C++ entries by key, from this run's JSON, the missing ones measured now; and the
    keys of those measured now."""
    found = {}
    if json_path:
        with open(json_path) as f:
            found = entries(json.load(f))
    missing = [name for name in CPP.values() if name not in found]
    if missing:
        if not binary:
            sys.exit(f"no C++ figures for {', '.join(missing)}: pass the benchmark program")
        pattern = "^(" + "|".join(missing) + ")$"
        out = subprocess.run([binary, f"--benchmark_filter={pattern}", "--benchmark_format=json"],
                             check=True, capture_output=True, text=True).stdout
        found.update(entries(json.loads(out)))
    measured = {key for key, name in CPP.items() if name in missing}
    return {key: found[name] for key, name in CPP.items()}, measured


def milliseconds(entry):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[entry.get("time_unit", "ns")]
    return entry["real_time"] * scale


def faults():
    usage = resource.getrusage(resource.RUSAGE_SELF)
    return usage.ru_minflt + usage.ru_majflt


def timed(call):
    """Milliseconds and page faults of each of RENDERS calls."""
    times, taken = [], []
    for _ in range(RENDERS):
        before = faults()
        start = time.perf_counter()
        call()
        times.append((time.perf_counter() - start) * 1e3)
        taken.append(faults() - before)
    return times, taken


def check_same_work(rendered, rows, cpp_text):
    raw = rendered.encode()
    if not rendered.startswith("\x1b[1m"):
        sys.exit("the block is not styled; run with COLORTERM=truecolor")
    mine = (rows, len(raw), zlib.crc32(raw))
    theirs = tuple(int(cpp_text.get(k, -1)) for k in ("rows", "bytes", "crc32"))
    if mine != theirs:
        sys.exit(f"Python and C++ render different blocks: rows, bytes, CRC-32 {mine} against "
                 f"{theirs}")
    return raw


def source(key, measured):
    """The C++ benchmark's name, marked when this script measured that figure itself."""
    name = CPP[key].split("/")[0]
    return f"{name}*" if key in measured else name


def report(label, times, taken, cpp_ms, cpp_name):
    median = statistics.median(times)
    print(f"  {label:<34} {median:7.2f} {min(times):7.2f} {max(times):7.2f} "
          f"{taken[0]:7d} {statistics.median(taken[1:]):6.0f}   {cpp_ms:6.2f} {cpp_name:<27} "
          f"{median / cpp_ms:5.2f}x")
    return median


def main():
    json_path = sys.argv[1] if len(sys.argv) > 1 else None
    binary = sys.argv[2] if len(sys.argv) > 2 else None
    cpp, measured = cpp_figures(json_path, binary)
    document = prose(SIZE)
    rows = floor_rows(document)
    style = rodaruva.Styles.bold
    text = rodaruva.Text(document, style, COLUMNS, rows)
    raw = check_same_work(text.render(), rows, cpp["text"])
    pager = rodaruva.Pager(document, style, COLUMNS, 24)
    pager.cursor_down(SIZE // 160)
    print(f"Python, {SIZE / 1e6:.1f} MB of prose in {rows} rows of {COLUMNS} columns "
          f"({len(raw) / 1e6:.1f} MB out, the same bytes as C++), {RENDERS} calls each, in ms:")
    print(f"  {'':<34} {'median':>7} {'min':>7} {'max':>7} {'faults':>7} {'then':>6}   "
          f"{'C++':>6} {'of the same run':<27} {'ratio':>6}")
    fresh = report("Text(s, bold, 80, rows).render()",
                   *timed(lambda: rodaruva.Text(document, style, COLUMNS, rows).render()),
                   milliseconds(cpp["fresh"]), source("fresh", measured))
    report("the same Text, render()", *timed(text.render), milliseconds(cpp["text"]),
           source("text", measured))
    report("Pager 24 rows, render()", *timed(pager.render), milliseconds(cpp["pager"]),
           source("pager", measured))
    decode, _ = timed(raw.decode)
    floor = milliseconds(cpp["floor"])
    print(f"  (faults: of the first call, then the median of the others; bytes.decode of the "
          f"block alone: {statistics.median(decode):.2f} ms)")
    print(f"  str in, str out: {fresh / floor:.1f}x the plain C greedy wrap of the same file "
          f"({source('floor', measured)}, {floor:.2f} ms)")
    repetitions = {e["repetitions"] for e in cpp.values() if e.get("run_type") == "aggregate"}
    if repetitions:
        print(f"  (the C++ figures of the same run: medians of {max(repetitions)} repetitions)")
    if measured:
        print(f"  * not of the same run: missing from {json_path or 'the C++ run'}, measured by "
              f"this script itself, running {binary} for it alone")


if __name__ == "__main__":
    main()
