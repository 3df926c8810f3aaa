"""The few things that measure.py does with an X display: read the window's pixels, click and press keys."""
import ctypes
from ctypes import POINTER, c_char_p, c_int, c_uint, c_ulong, c_void_p

WIDTH, HEIGHT = 450, 800
ALL_PLANES, Z_PIXMAP = 0xFFFFFFFF, 2


class XImage(ctypes.Structure):
    _fields_ = [("geometry", c_int * 4), ("data", c_void_p)]


class Display:
    """Without a window manager the game's window lies at `origin`, and gets the keys under the pointer."""

    def __init__(self):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtest = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = c_void_p
        self.x11.XDefaultRootWindow.restype = c_ulong
        self.x11.XGetImage.restype = POINTER(XImage)
        self.x11.XGetImage.argtypes = [c_void_p, c_ulong, c_int, c_int, c_uint, c_uint, c_ulong, c_int]
        self.x11.XStringToKeysym.argtypes = [c_char_p]
        self.handle = c_void_p(self.x11.XOpenDisplay(None))
        self.root = self.x11.XDefaultRootWindow(self.handle)
        self.origin = (0, 0)

    def pixels(self, x, y, width, height):
        left, top = self.origin
        image = self.x11.XGetImage(self.handle, self.root, left + x, top + y, width, height, ALL_PLANES, Z_PIXMAP)
        data = ctypes.string_at(image.contents.data, width * height * 4)
        self.x11.XDestroyImage(image)
        return data

    def colour(self, x, y):
        return self.pixels(x, y, 1, 1)[2::-1].hex()

    def lines(self):
        data, stride = self.pixels(0, 0, WIDTH, HEIGHT), WIDTH * 4
        return [data[start:start + stride] for start in range(0, len(data), stride)]

    def press(self, x, y):
        self.xtest.XTestFakeMotionEvent(self.handle, -1, self.origin[0] + x, self.origin[1] + y, 0)
        self._send(self.xtest.XTestFakeButtonEvent, 1, True)

    def release(self):
        self._send(self.xtest.XTestFakeButtonEvent, 1, False)

    def key(self, name):
        code = self.x11.XKeysymToKeycode(self.handle, c_ulong(self.x11.XStringToKeysym(name.encode()))) & 0xFF
        for down in (True, False):
            self._send(self.xtest.XTestFakeKeyEvent, code, down)

    def _send(self, event, detail, down):
        event(self.handle, detail, down, 0)
        self.x11.XSync(self.handle, False)
