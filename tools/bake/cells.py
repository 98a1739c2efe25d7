"""Which parts of a trimmed picture hold anything, so that the game need not blend its clear pixels.

The parts are the cells of a grid whose lines run right across the picture, so that cells that meet share whole
edges and the game can draw the kept ones as separate quads without a seam."""

# Bilinear filtering reads the 2 x 2 texels round the point that a pixel samples, and the game samples pages
# without mipmaps, so a pixel that samples within 1 texel of a cell's edge can see what lies just outside it.
# A cell is kept when anything shows within 2 texels of it, which leaves room for rounding at any scale.
REACH = 2
# The finest grid, in texels. Its lines are then taken away where the cells that they part cost more drawn
# apart than together.
FINEST = 16
# What a cell costs the software renderer, in pixels on the screen at the picture's own size: it shades whole
# blocks of 4 x 4 pixels, twice where two triangles share one, and sets up each triangle.
BLOCK = 4
TRIANGLE = 64
# Smaller savings are within what the estimate may be out by.
LEAST_SAVING = 0.1


def cells(image, pixels_per_texel):
    """The index's `cells` of a premultiplied picture, or None where drawing it whole costs about as little.

    `columns` and `rows` are the grid's lines in texels from the top-left corner, both edges included, and
    `kept` is a bit for each cell, row by row from the top, left to right, the first in the highest bit.
    `clearEdge` tells that the outermost texels are clear, so that a pixel whose centre falls on the picture's
    edge shows nothing either way: at an angle, the cells' edges there can round otherwise than the whole quad's."""
    width, height = image.size
    alpha = image.getchannel("A")
    columns, rows = _lines(width), _lines(height)
    kept = [
        [_shows(alpha, (left, top, right, bottom)) for left, right in zip(columns, columns[1:])]
        for top, bottom in zip(rows, rows[1:])
    ]
    if all(map(all, kept)):
        return None

    def cost(left, right, top, bottom):
        return _cost((right - left) * pixels_per_texel, (bottom - top) * pixels_per_texel)

    def turned_cost(top, bottom, left, right):
        return cost(left, right, top, bottom)

    while True:
        turned = _turned(kept)
        choices = [(_merge_cost(kept, columns, rows, at, cost), "column", at) for at in range(1, len(columns) - 1)]
        choices += [(_merge_cost(turned, rows, columns, at, turned_cost), "row", at) for at in range(1, len(rows) - 1)]
        if not choices:
            break
        change, axis, at = min(choices)
        if change > 0:
            break
        if axis == "column":
            kept = [row[: at - 1] + [row[at - 1] or row[at]] + row[at + 1 :] for row in kept]
            del columns[at]
        else:
            kept = kept[: at - 1] + [[a or b for a, b in zip(kept[at - 1], kept[at])]] + kept[at + 1 :]
            del rows[at]

    drawn = sum(
        cost(columns[c], columns[c + 1], rows[r], rows[r + 1])
        for r, row in enumerate(kept)
        for c, is_kept in enumerate(row)
        if is_kept
    )
    if drawn > (1 - LEAST_SAVING) * cost(0, width, 0, height):
        return None
    shown = alpha.getbbox() or (1, 1, 1, 1)
    clear_edge = shown[0] >= 1 and shown[1] >= 1 and shown[2] <= width - 1 and shown[3] <= height - 1
    return {
        "columns": columns,
        "rows": rows,
        "kept": _hex([is_kept for row in kept for is_kept in row]),
        "clearEdge": clear_edge,
    }


def kept_boxes(entry):
    """The kept cells of an index entry's `cells`, as (left, top, right, bottom) in texels."""
    columns, rows = entry["columns"], entry["rows"]
    count = (len(columns) - 1) * (len(rows) - 1)
    bits = bin(int(entry["kept"], 16))[2:].zfill(len(entry["kept"]) * 4)
    boxes = []
    for i in range(count):
        column, row = i % (len(columns) - 1), i // (len(columns) - 1)
        if bits[i] == "1":
            boxes.append((columns[column], rows[row], columns[column + 1], rows[row + 1]))
    return boxes


def _lines(length):
    return list(range(0, length, FINEST)) + [length]


def _shows(alpha, box):
    """Whether anything shows within REACH of the box. Beyond the picture's edge the page repeats its edge."""
    left, top, right, bottom = box
    width, height = alpha.size
    reach = (max(left - REACH, 0), max(top - REACH, 0), min(right + REACH, width), min(bottom + REACH, height))
    return alpha.crop(reach).getbbox() is not None


def _cost(width, height):
    """The pixels' worth of work that drawing a quad of this size costs, wherever it falls on the blocks."""
    blocks = (width / BLOCK + 1) * (height / BLOCK + 1) + max(width, height) / BLOCK
    return blocks * BLOCK * BLOCK + 2 * TRIANGLE


def _merge_cost(kept, columns, rows, at, cost):
    """How much more the cells cost once the line at columns[at] is taken away."""
    change = 0
    for r, row in enumerate(kept):
        top, bottom = rows[r], rows[r + 1]
        left, right = row[at - 1], row[at]
        if left or right:
            change += cost(columns[at - 1], columns[at + 1], top, bottom)
        if left:
            change -= cost(columns[at - 1], columns[at], top, bottom)
        if right:
            change -= cost(columns[at], columns[at + 1], top, bottom)
    return change


def _turned(kept):
    return [list(column) for column in zip(*kept)]


def _hex(bits):
    text = "".join("1" if bit else "0" for bit in bits)
    text += "0" * (-len(text) % 4)
    return "".join(f"{int(text[i : i + 4], 2):x}" for i in range(0, len(text), 4))
