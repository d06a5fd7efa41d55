"""A tour of what rodaruva draws: styled samples printed straight to the terminal."""

import rodaruva as r


def main() -> None:
    # A sample always shows colour, whatever the terminal announced, so use our own renderer.
    paint = r.Renderer(r.ColorMode.TRUECOLOR)
    title = r.Style(r.colors.Lavender, None, [r.SGR.Bold])
    print(paint.render("The 256-colour palette", title))
    print(r.color_swatch(16))
    print(paint.render("Text attributes", title))
    print(r.test_sgr_features())
    for name in ("Red", "Green", "Yellow", "Blue", "Magenta", "Cyan", "Orange", "Rose"):
        colour = getattr(r.colors, name)
        print(paint.render(f" {name:<8}", r.Style(r.colors.Black, colour)), end=" ")
    print()


if __name__ == "__main__":
    main()
