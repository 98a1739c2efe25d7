"""The real game, started in a window of the X display for as long as a `with` lasts and followed by its log, and a
connection of our own to that display."""

import ctypes
import os
import subprocess
import sys
import time
from pathlib import Path

TIME_LIMIT = 120  # seconds, for a line to come


class Game:
    def __init__(self, program, folder, options=(), environment=None):
        self.log = Path(folder, "log")
        environment = {**os.environ, "SDL_AUDIODRIVER": "dummy", "SDL_VIDEODRIVER": "x11", **(environment or {})}
        with self.log.open("w") as output:
            self.process = subprocess.Popen([program, "--verbose", "--data-dir", folder, *options],
                                            stderr=output,
                                            env=environment)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.kill()
        self.process.wait()

    def lines(self):
        return self.log.read_text().splitlines()

    def until(self, line):
        deadline = time.monotonic() + TIME_LIMIT
        while line not in self.log.read_text():
            if self.process.poll() is not None or time.monotonic() > deadline:
                sys.exit(f"the game never logged {line!r}:\n{self.log.read_text()}")
            time.sleep(0.2)


class XImage(ctypes.Structure):
    """The leading fields of Xlib's image."""
    _fields_ = [(name, ctypes.c_int) for name in ("width", "height", "xoffset", "format")]
    _fields_ += [("data", ctypes.POINTER(ctypes.c_ubyte))]
    _fields_ += [(name, ctypes.c_int) for name in ("byte_order", "bitmap_unit", "bitmap_bit_order", "bitmap_pad",
                                                    "depth", "bytes_per_line", "bits_per_pixel")]


class Visual(ctypes.Structure):
    """The leading fields of Xlib's visual."""
    _fields_ = [("ext_data", ctypes.c_void_p), ("visualid", ctypes.c_ulong), ("c_class", ctypes.c_int)]
    _fields_ += [(name, ctypes.c_ulong) for name in ("red_mask", "green_mask", "blue_mask")]


class Display:
    """The X display through Xlib: windows of our own, the windows that are mapped on it, and its pixels."""

    ALL_PLANES = (1 << 64) - 1
    Z_PIXMAP = 2

    MAP_NOTIFY = 19
    SUBSTRUCTURE_NOTIFY = 1 << 19
    EVENT_SIZE = 192

    def __init__(self, name=None):
        x11 = self.x11 = ctypes.CDLL("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XCreateSimpleWindow.restype = ctypes.c_ulong
        x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + [ctypes.c_uint] * 3
        x11.XCreateSimpleWindow.argtypes += [ctypes.c_ulong] * 2
        for function in (x11.XMapRaised, x11.XDestroyWindow):
            function.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x11.XPending.argtypes = x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
        x11.XGetImage.restype = ctypes.POINTER(XImage)
        x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + [ctypes.c_uint] * 2
        x11.XGetImage.argtypes += [ctypes.c_ulong, ctypes.c_int]
        x11.XFree.argtypes = [ctypes.c_void_p]
        x11.XDefaultScreen.argtypes = [ctypes.c_void_p]
        x11.XDefaultVisual.restype = ctypes.POINTER(Visual)
        x11.XDefaultVisual.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.display = x11.XOpenDisplay(name.encode() if name else None)
        if not self.display:
            sys.exit("cannot reach the X display")
        self.root = x11.XDefaultRootWindow(self.display)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.x11.XCloseDisplay(self.display)

    def cover(self, x, y, width, height):
        """A white window of our own, shown over the others."""
        window = self.x11.XCreateSimpleWindow(self.display, self.root, x, y, width, height, 0, 0, 0xFFFFFF)
        self.x11.XMapRaised(self.display, window)
        self.x11.XSync(self.display, 0)
        return window

    def destroy(self, window):
        self.x11.XDestroyWindow(self.display, window)
        self.x11.XSync(self.display, 0)

    def shows_anything(self, width, height):
        """Whether any pixel from the top left corner of the screen to `width` x `height` is not black, at any
        depth of the display."""
        return any(self._pixels(0, 0, width, height)[0])

    def mean_colour(self, x, y, width, height):
        """The mean red, green and blue of a rectangle of the screen, from 0 to 255, at any depth of a true-colour
        display."""
        data, line, size = self._pixels(x, y, width, height)
        visual = self.x11.XDefaultVisual(self.display, self.x11.XDefaultScreen(self.display)).contents
        masks = (visual.red_mask, visual.green_mask, visual.blue_mask)
        sums = [0, 0, 0]
        for row in range(height):
            for column in range(width):
                at = row * line + column * size
                pixel = int.from_bytes(data[at:at + size], "little")
                for channel, mask in enumerate(masks):
                    sums[channel] += (pixel & mask) / mask * 255
        return [total / (width * height) for total in sums]

    def _pixels(self, x, y, width, height):
        """The rectangle's pixels as the display holds them, the bytes of a row of them, and of one."""
        image = self.x11.XGetImage(self.display, self.root, x, y, width, height, self.ALL_PLANES, self.Z_PIXMAP)
        if not image:
            sys.exit("cannot read the screen")
        fields = image.contents
        data = ctypes.string_at(fields.data, fields.bytes_per_line * fields.height)
        self.x11.XFree(fields.data)
        self.x11.XFree(image)
        return data, fields.bytes_per_line, fields.bits_per_pixel // 8

    def watch_maps(self):
        self.x11.XSelectInput(self.display, self.root, self.SUBSTRUCTURE_NOTIFY)
        self.x11.XSync(self.display, 0)

    def maps(self):
        """How many windows were mapped on the screen since the last call, once watched."""
        self.x11.XSync(self.display, 0)
        count, event = 0, ctypes.create_string_buffer(self.EVENT_SIZE)
        while self.x11.XPending(self.display):
            self.x11.XNextEvent(self.display, event)
            count += int.from_bytes(event.raw[:4], sys.byteorder) == self.MAP_NOTIFY
        return count
