"""A Text of a 10 MB document rendered 20 times in a row from Python, as BM_TextRender_WholeBlock80
renders it once from C++ (same document, same block): the time per render and the page faults
the process takes per render, median of 5 runs; then the part of it that turning the result
into a Python str takes by itself."""

import resource
import statistics
import sys
import time

import rodaruva

COLUMNS = 80
RENDERS = 20
RUNS = 5
WORDS = ["the", "terminal", "draws", "a", "block", "of", "text", "whose", "rows", "wrap",
         "between", "words", "and", "lines", "at", "every", "newline", "so", "it", "reads"]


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


def block_rows(text):
    """The rows of the block: bench::floor_rows, held to the most a block draws (65535)."""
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
    return min(rows, 0xFFFF)


def median_per_call(call):
    """Seconds per call and page faults per call, each the median of RUNS runs of RENDERS calls."""
    times, faults = [], []
    for _ in range(RUNS):
        before = resource.getrusage(resource.RUSAGE_SELF).ru_minflt
        start = time.perf_counter()
        for _ in range(RENDERS):
            call()
        times.append((time.perf_counter() - start) / RENDERS)
        faults.append((resource.getrusage(resource.RUSAGE_SELF).ru_minflt - before) / RENDERS)
    return statistics.median(times), statistics.median(faults)


def main():
    document = prose(10 << 20)
    text = rodaruva.Text(document, rodaruva.Styles.bold, COLUMNS, block_rows(document))
    rendered = text.render()
    if not rendered.startswith("\x1b[1m"):
        sys.exit("the block is not styled; run with COLORTERM=truecolor")
    seconds, faults = median_per_call(text.render)
    print(f"Python Text 10 MB, {RENDERS} renders, median of {RUNS}: "
          f"{seconds * 1e3:.2f} ms per render, {faults:.0f} page faults per render")
    # What a str result costs by itself: the same bytes decoded, as the binding does. The one
    # ellipsis of the block makes the whole str two bytes per character.
    raw = rendered.encode()
    seconds, _ = median_per_call(raw.decode)
    print(f"  of which the str of its {len(raw) / 1e6:.1f} MB alone: {seconds * 1e3:.2f} ms")


if __name__ == "__main__":
    main()
