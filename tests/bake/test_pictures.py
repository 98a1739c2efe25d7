import random
import shutil
from types import SimpleNamespace

from bake_case import PROJECT, BakeCase
from PIL import Image

from bake import atlas, cells, pictures
from bake.errors import Where
from bake.packing import read_page
from bake.raster import Picture, Raster

RED, GREEN, BLUE = (255, 0, 0, 255), (0, 255, 0, 255), (0, 0, 255, 255)


class PicturesTest(BakeCase):
    def pixel(self, index, path, x=0, y=0):
        entry = index["pictures"][path]
        page = read_page(self.out, index["pages"][entry["page"]])
        return page.getpixel((entry["rect"][0] + x, entry["rect"][1] + y))

    def test_trimming_keeps_size_and_pivot_and_alpha_is_premultiplied(self):
        self.write(
            "shell/Images/Game/glass.svg",
            '<svg viewBox="-10 0 100 60" data-scale="2" data-pivot="0 50">'
            '<rect x="10" y="10" width="20" height="30" fill="#fff" opacity=".5"/></svg>',
        )
        index = self.bake()
        entry = index["pictures"]["Images/Game/glass"]
        self.assertEqual((entry["size"], entry["pivot"]), ([100, 60], [10, 10]))
        self.assertEqual((entry["quad"], entry["rect"][2:]), ([9.5, 9.5, 30.5, 40.5], [42, 62]))
        self.assertFalse(entry["opaque"])
        self.assertEqual(self.pixel(index, "Images/Game/glass", 5, 5), (128,) * 4)

    def test_cells_hold_all_that_shows_and_what_filtering_reads_round_it(self):
        random.seed(5)
        for width, height, spots, pixels_per_texel in ((300, 200, 3, 1), (517, 133, 12, 0.667), (64, 700, 1, 2)):
            image = Image.new("RGBA", (width, height))
            shown = [(random.randrange(width), random.randrange(height)) for _ in range(spots)]
            for x, y in shown:
                image.putpixel((x, y), (0, 0, 1, 1))
            entry = cells.cells(image, pixels_per_texel)
            boxes = cells.kept_boxes(entry)
            for x, y in shown:
                for dx in range(-cells.REACH, cells.REACH + 1):
                    for dy in range(-cells.REACH, cells.REACH + 1):
                        near = (min(max(x + dx, 0), width - 1), min(max(y + dy, 0), height - 1))
                        kept = any(l <= near[0] < r and t <= near[1] < b for l, t, r, b in boxes)
                        self.assertTrue(kept, (width, height, x, y, dx, dy))
            kept_area = sum((right - left) * (bottom - top) for left, top, right, bottom in boxes)
            self.assertLess(kept_area, width * height / 2)
            count = (len(entry["columns"]) - 1) * (len(entry["rows"]) - 1)
            self.assertEqual(len(entry["kept"]), -(-count // 4))

    def test_a_large_picture_that_is_mostly_clear_gets_cells_and_one_that_is_full_does_not(self):
        self.write(
            "shell/Images/Game/dots.svg",
            '<svg data-scale="1"><symbol id="apart" viewBox="0 0 600 400">'
            '<circle cx="40" cy="40" r="30" fill="#f00"/><circle cx="560" cy="360" r="30" fill="#f00"/></symbol>'
            '<symbol id="edge" viewBox="0 0 600 400" data-trim="no">'
            '<circle cx="0" cy="0" r="30" fill="#f00"/><circle cx="560" cy="360" r="30" fill="#f00"/></symbol>'
            '<symbol id="full" viewBox="0 0 600 400"><ellipse cx="300" cy="200" rx="300" ry="200"/></symbol></svg>',
        )
        found = self.bake()["pictures"]
        edges = [found[f"Images/Game/{name}"]["cells"]["clearEdge"] for name in ("apart", "edge")]
        self.assertEqual(edges, [True, False])
        self.assertNotIn("cells", found["Images/Game/full"])

    def test_tiles_are_opaque_and_extruded_and_backgrounds_have_their_own_page(self):
        self.write(
            "shell/Images/Game/sheet.svg",
            '<svg fill="#f00"><symbol id="tile" viewBox="0 0 11 11"><rect width="11" height="11"/></symbol>'
            '<symbol id="sky" viewBox="0 0 1280 720" data-scale="1"><rect width="1280" height="720"/></symbol></svg>',
        )
        index = self.bake()
        self.assertTrue(all(entry["opaque"] for entry in index["pictures"].values()))
        self.assertEqual([self.pixel(index, "Images/Game/tile", at, at) for at in (-2, 18)], [RED, RED])
        self.assertEqual([(page["width"], page["height"]) for page in index["pages"]], [(21, 21), (1280, 720)])

    def test_props_are_recoloured_keep_their_own_ids_and_follow_edits(self):
        library = (
            '<svg><linearGradient id="paint"><stop stop-color="{}"/></linearGradient><g id="flag" data-color="#00f">'
            '<rect width="4" height="8" fill="url(#paint)"/><rect x="4" width="4" height="8" fill="currentColor"/>'
            "</g></svg>"
        )
        self.write(
            "shell/Images/Game/flag.svg",
            '<svg><linearGradient id="paint"/>'
            '<symbol id="plain" viewBox="0 0 8 8"><use href="#flag"/></symbol>'
            '<symbol id="red" viewBox="0 0 8 8"><use href="#flag" color="#f00"/></symbol></svg>',
        )
        for colour, expected in (("#f00", RED), ("#0f0", GREEN)):
            self.write("common/Library/props.svg", library.format(colour))
            index = self.bake()
            self.assertEqual([self.pixel(index, "Images/Game/plain", x) for x in (0, 11)], [expected, BLUE])
            self.assertEqual(self.pixel(index, "Images/Game/red", 11), RED)

    def test_a_picture_may_bear_the_name_of_its_prop(self):
        self.write("shell/Library/props.svg", '<svg><rect id="box" width="8" height="8" fill="#f00"/></svg>')
        self.write("shell/Images/Game/a.svg", '<svg><symbol id="box" viewBox="0 0 8 8"><use href="#box"/></symbol></svg>')
        self.assertEqual(self.pixel(self.bake(), "Images/Game/box"), RED)

    def test_an_attribute_wins_over_the_ink_class(self):
        self.write("common/Library/style.css", (PROJECT / "content/common/Library/style.css").read_text())
        line = '<symbol id="{}" viewBox="0 0 40 40"><path class="ink" d="M0 20H40" {}/></symbol>'
        lines = line.format("plain", "") + line.format("thick", 'stroke-width="10"')
        self.write("shell/Images/Game/lines.svg", f'<svg data-scale="1">{lines}</svg>')
        self.assertEqual([entry["rect"][3] for entry in self.bake()["pictures"].values()], [4 + 2, 10 + 2])

    def test_a_stage_can_add_a_drawing_of_unknown_extent(self):
        file = self.write("cast/parts.svg", '<svg><rect id="arm" x="300" y="-90" width="20" height="50"/></svg>')
        arm = Picture("Parts/arm", "cast", Where(file), '<use href="#arm"/>', (310, -80), scale=1, sources=(file,))
        stage = SimpleNamespace(run=lambda bake: bake.pictures.append(arm))
        self.assertEqual(self.bake((stage, pictures))["pictures"]["Parts/arm"]["quad"], [-11, -41, 11, 11])

    def test_a_fresh_bake_gives_the_same_bytes(self):
        dots = "".join(f'<symbol id="d{r}" viewBox="0 0 40 40"><circle r="{r}"/></symbol>' for r in range(5, 15))
        self.write("shell/Images/Game/dots.svg", f"<svg>{dots}</svg>")
        self.bake()
        shutil.rmtree(self.cache)
        self.bake()
        self.assertEqual(self.changed, 0)

    def test_wrong_drawings_are_refused_with_their_line(self):
        self.write("common/Images/Game/taken.svg", '<svg viewBox="0 0 1 1"/>')
        for wrong, reason in (
            ('<symbol id="a" viewBox="0 0 9 9"><use href="#ghost"/></symbol>', "ghost"),
            ('<symbol id="a" viewBox="0 0 9 9"><g fill="url(#ghost)"/></symbol>', "ghost"),
            ('<symbol id="a" viewBox="0 0 9 9"><g></symbol>', "mismatched tag"),
            ('<symbol id="a"/>', "viewBox"),
            ('<symbol id="a" viewBox="0 0 3000 9"/>', "4096"),
            ('<symbol id="taken" viewBox="0 0 9 9"/>', "already comes from"),
        ):
            with self.subTest(wrong):
                self.assert_refused(self.write("shell/Images/Game/a.svg", f"<svg>\n{wrong}\n</svg>"), 2, reason)

    def test_packing_is_tight_and_nothing_overlaps(self):
        sizes = random.Random(1)
        rasters = [
            Raster(str(number), None, [sizes.randint(8, 300), sizes.randint(8, 300)], {"quad": [0, 0, 1, 1]})
            for number in range(400)
        ]
        pages = atlas.pack(rasters)
        covered = 0
        for page in pages:
            self.assertLessEqual(max(page.width, page.height), 2048)
            mask = Image.new("L", (page.width, page.height))
            for raster, x, y in page.places:
                mask.paste(1, (x - 2, y - 2, x + raster.pixels[0] + 2, y + raster.pixels[1] + 2))
            covered += mask.histogram()[1]
        self.assertEqual(covered, sum((raster.pixels[0] + 4) * (raster.pixels[1] + 4) for raster in rasters))
        self.assertGreater(covered / sum(page.width * page.height for page in pages), 0.8)
