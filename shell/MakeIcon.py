#!/usr/bin/env python3
"""Writes Varnhold.ico: the application's 16 x 16, 16-colour icon (taskbar button and tray).

Two arrows on a blue shield, one each way: the two heroes trading what they carry.
Run it from anywhere; it writes the icon beside itself.
"""
import os
import struct

# The standard 16-colour palette, as (red, green, blue).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]

# One letter per pixel, top row first; '.' is transparent.
KEY = {'.': 0, 'k': 0, 'n': 4, 'b': 12, 'y': 11, 'o': 3, 'r': 9, 'm': 1, 'w': 15}
PICTURE = [
    "..kkkkkkkkkkkk..",
    ".knnnnnnnnnnnnk.",
    "knbbbbbbbbbbbbnk",
    "knbbbbbbbybbbbnk",
    "knbyyyyyyyybbbnk",
    "knbyyyyyyyyybbnk",
    "knbyyyyyyyybbbnk",
    "knbbbbbbbybbbbnk",
    "knbbbbrbbbbbbbnk",
    "knbbbrrrrrrrrbnk",
    ".knbrrrrrrrrrnk.",
    ".knbbrrrrrrrrnk.",
    "..knbbrbbbbbnk..",
    "...knbbbbbbnk...",
    "....knnnnnnk....",
    ".....kkkkkk.....",
]


def icon_bytes():
    assert len(PICTURE) == 16 and all(len(row) == 16 for row in PICTURE)
    colours = b''.join(struct.pack('<BBBB', b, g, r, 0) for r, g, b in PALETTE)
    xor = b''
    mask = b''
    for row in reversed(PICTURE):  # bitmaps are stored bottom row first
        indexes = [KEY[c] for c in row]
        xor += bytes((indexes[i] << 4) | indexes[i + 1] for i in range(0, 16, 2))
        bits = 0
        for c in row:
            bits = (bits << 1) | (1 if c == '.' else 0)
        mask += struct.pack('>H', bits) + b'\0\0'  # rows padded to 32 bits
    header = struct.pack('<IiiHHIIiiII', 40, 16, 32, 1, 4, 0, len(xor) + len(mask), 0, 0, 16, 0)
    image = header + colours + xor + mask
    directory = struct.pack('<HHH', 0, 1, 1)
    entry = struct.pack('<BBBBHHII', 16, 16, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


if __name__ == '__main__':
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, 'Varnhold.ico'), 'wb') as f:
        f.write(icon_bytes())
