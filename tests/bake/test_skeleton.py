"""Figures: what a YAML file and its drawing become."""

import shutil

import numpy as np
from bake_case import PROJECT, BakeCase

from bake.packing import read_packed
from bake.skeleton.rig_file import unpack

CRANE = """\
draw: |
  <g id="mast" pivot="10 0"><rect x="0" y="-100" width="20" height="100"/></g>
  <g id="jib" on="mast" pivot="10 -100"><rect x="10" y="-110" width="80" height="10" fill="$paint"/></g>
  <g id="lamp.off" on="jib"><circle cx="90" cy="-120" r="5"/></g>
  <g id="lamp.on"><circle cx="90" cy="-120" r="9"/></g>
colours: {paint: red}
motions:
  nod: {time: 1, loop: true, jib.rot: "0 0, .5 40, 1 0", events: .5 creak}
  rise: {mast.y: "0 0, 1 -50 linear"}
clips:
"""
FIRST_CLIP_LINE = CRANE.count("\n") + 1


def value_at(keys, time):
    return np.interp(time, [key[0] for key in keys], [key[1] for key in keys])


class SkeletonTest(BakeCase):
    def figure(self, name, source):
        self.write(f"heroes/kite/Skeletons/Game/{name}.yaml", source)
        self.index = self.bake()
        return unpack(read_packed(self.out / f"Skeletons/Game/{name}_SkeletonData.rig.zst"))

    def test_parts_stay_where_they_were_drawn_with_y_turned_up(self):
        crane = self.figure("crane", CRANE + "  1: rise")
        self.assertEqual([(bone["name"], bone["parent"], bone["x"], bone["y"]) for bone in crane["bones"]],
                         [("root", -1, 0, 0), ("mast", 0, 10, 0), ("jib", 1, 0, 100)])
        self.assertEqual([(slot["bone"], slot["attachment"]) for slot in crane["slots"]],
                         [(1, "mast"), (2, "jib"), (2, "off")])
        jib = crane["skins"]["default"]["jib"]["jib"]
        on_its_bone = np.add(self.index["pictures"][jib["picture"]]["quad"], [jib["x"], jib["y"]] * 2)
        np.testing.assert_allclose(on_its_bone, [0, 0, 80, 10], atol=1)
        self.assertEqual(crane["clips"]["1"]["bones"], {"mast": {"y": [[0, 0, 1], [1, 50, 0]]}})

    def test_play_lines_and_keys_combine(self):
        cases = [  # the clip, its length, and the jib's counter-clockwise angle at some times
            ("nod x2", 2, {0.5: -40, 1: 0, 1.5: -40}),
            ("{play: nod, time: 3.3}", 3.3, {0.55: -40, 2.75: -40}),
            ("rise > nod *.5", 2, {0.5: 0, 1.5: -20}),
            ("rise 2s + nod at=1", 2, {0.5: 0, 1.5: -40}),
            ("nod .25s", 0.25, {0.25: -20}),
            ("{play: nod, jib.rot: 5}", 1, {0.5: -5}),
            ("{play: nod, +jib.rot: 5}", 1, {0.5: -45}),
            ("{jib.rot: wave 10 x2 around 30}", 1, {0.125: -40, 0.875: -20}),
            ("{jib.rot: spin 1 x2}", 1, {0.25: -180, 0.75: -180, 1: -360}),
        ]
        clips = self.figure("crane", CRANE + "".join(f"  {n}: {case[0]}\n" for n, case in enumerate(cases)))["clips"]
        for number, (source, length, angles) in enumerate(cases):
            with self.subTest(source):
                clip = clips[str(number)]
                self.assertEqual(clip["duration"], length)
                for time, angle in angles.items():
                    self.assertAlmostEqual(value_at(clip["bones"]["jib"]["rotation"], time), angle, delta=0.6)

    def test_events_and_swaps_keep_their_times(self):
        clip = self.figure("crane", CRANE + '  1: {play: rise > nod x2 creak=Step, lamp: "1 on, 2 none"}')["clips"]["1"]
        self.assertEqual(clip["events"], [[1.5, "Step"], [2.5, "Step"]])
        self.assertEqual(clip["slots"]["lamp"]["attachment"], [[0, "off"], [1, "on"], [2, None]])

    def test_an_heir_shares_all_but_its_recoloured_parts_and_follows_its_base(self):
        self.write("common/Skeletons/Game/crane.yaml", CRANE + "  1: rise")
        heir = "extends: crane\ncolours: {paint: blue}"
        skin = self.figure("blue", heir)["skins"]["default"]
        self.assertRegex(skin["mast"]["mast"]["picture"], "^Parts/common/")
        self.assertRegex(skin["jib"]["jib"]["picture"], "^Parts/kite/")
        self.write("common/Skeletons/Game/crane.yaml", CRANE + "  1: rise 4s")
        self.assertEqual(self.figure("blue", heir)["clips"]["1"]["duration"], 4)

    def test_a_part_may_be_named_face_or_after_the_prop_that_it_shows(self):
        self.write("common/Library/sky.svg", '<svg><circle id="sun" r="40"/></svg>')
        sun = self.figure("sun", """draw: |
          <g id="sun"><use href="#sun"/></g><circle id="face.awake" r="5"/><circle id="face.asleep" r="2"/>
        \nclips: {1: {face: asleep}}""")
        np.testing.assert_allclose(sun["bounds"], [-40, -40, 40, 40], atol=1)
        self.assertEqual(sun["clips"]["1"]["slots"]["face"]["attachment"], [[0, "asleep"]])

    def test_a_costume_goes_on_piece_by_piece(self):
        for folder in ("cast/Rig", "cast/Library", "common/Library"):
            shutil.copytree(PROJECT / "content" / folder, self.content / folder)
        slots = self.figure("pup", "extends: rig\nwear: nuvaki\nclips:\n  1:\n    wear: 1 super legs, 2 super\n"
                                   "    time: 3")["clips"]["1"]["slots"]
        changes = {name: [key[0] for key in slots[name]["attachment"]] for name in ("leg_l", "body", "cape")}
        self.assertEqual(changes, {"leg_l": [0, 1], "body": [0, 2], "cape": [0, 2]})
        self.assertNotIn("head", slots)
        self.assertEqual([page["owner"] for page in self.index["pages"] if page["owner"] != "common"], ["cast"])

    def test_wrong_input_names_its_line(self):
        cases = [
            ("  1: nods", FIRST_CLIP_LINE, "unknown motion 'nods' (try nod)"),
            ("  1: nod fast", FIRST_CLIP_LINE, "not an option"),
            ("  1: 2\n  2: 1", FIRST_CLIP_LINE, "plays itself"),
            ("  1:\n    jibb.rot: 4", FIRST_CLIP_LINE + 1, "unknown bone 'jibb'"),
            ("  1:\n    lamp.rot: 4", FIRST_CLIP_LINE + 1, "needs a pivot"),
            ("  1:\n    lamp: dim", FIRST_CLIP_LINE + 1, "unknown variant"),
            ("  1:\n    time: 1\n    jib.rot: 0 0, 2 9", FIRST_CLIP_LINE + 2, "outside the clip"),
            ("  1: nod\nbones: {mast: jib}", 3, "hangs from itself"),
        ]
        for source, line, reason in cases:
            with self.subTest(source):
                self.assert_refused(self.write("shell/Skeletons/Game/crane.yaml", CRANE + source), line, reason)
