"""A frame the game drew, as the page tests read it, and the decoder of the PNGs the page saves
(8-bit, non-interlaced, as our screenshots are)."""
import struct
import zlib


class Picture:
    """An RGBA frame, rows top-down, as the game drew it."""

    def __init__(self, width, height, rgba, frame=None):
        self.width, self.height, self.rgba, self.frame = width, height, rgba, frame

    def at(self, x, y):
        i = (y * self.width + x) * 4
        return tuple(self.rgba[i:i + 3])

    def count(self, x0, y0, x1, y1, test):
        return sum(1 for y in range(y0, y1) for x in range(x0, x1) if test(self.at(x, y)))

    def differing(self, other, y0, y1):
        return sum(1 for y in range(y0, y1) for x in range(self.width) if self.at(x, y) != other.at(x, y))


def read_png(data):
    """Decodes an 8-bit, non-interlaced PNG (as our screenshots are) to a Picture."""
    assert data[:8] == b'\x89PNG\r\n\x1a\n', 'not a PNG'
    pos, idat, width = 8, b'', 0
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            width, height, depth, colour = struct.unpack('>IIBB', body[:10])
            assert depth == 8 and colour in (2, 6), 'unexpected PNG layout'
            bpp = 3 if colour == 2 else 4
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    raw, stride = zlib.decompress(idat), width * bpp
    out, prev = bytearray(), bytearray(stride)
    for y in range(height):
        kind, row = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = row[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            if kind == 1: row[i] = (row[i] + a) & 255
            elif kind == 2: row[i] = (row[i] + b) & 255
            elif kind == 3: row[i] = (row[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                row[i] = (row[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        for x in range(width):
            out += row[x * bpp:x * bpp + 3] + (bytes([row[x * bpp + 3]]) if bpp == 4 else b'\xff')
        prev = row
    return Picture(width, height, bytes(out))
