#!/usr/bin/env python3
"""Draws the pictures of the GUI resource folder (icons, frame pieces, logos, splash,
cursor bitmaps) and writes icons-liste.xml. The icons named in theme_icons.txt are
rendered from the Breeze icon theme (Debian's breeze-icon-theme, through rsvg-convert of
librsvg2-bin), whose licence is copied beside them. Run from the repository root; the
output is checked in under resources/, so that neither the build nor a checkout needs
the theme."""
import math
import os
import re
import shutil
import struct
import subprocess
import zlib

ROOT = os.path.join(os.path.dirname(__file__), '..', '..', 'resources')
GUI = os.path.join(ROOT, 'guiwidgets')
ICONS = os.path.join(GUI, 'icons')

BREEZE = '/usr/share/icons/breeze'
BREEZE_LICENCES = (('/usr/share/doc/breeze-icon-theme/copyright', 'Breeze-icons-copyright.txt'),
                   ('/usr/share/common-licenses/LGPL-3', 'LGPL-3.txt'),
                   # The LGPL-3 is a set of permissions added to the GPL-3, which it asks to accompany it.
                   ('/usr/share/common-licenses/GPL-3', 'GPL-3.txt'))
THEME_TABLE = os.path.join(os.path.dirname(__file__), 'theme_icons.txt')
THEME_SIZES = (32, 22, 16)  # the designs of Breeze's action icons, largest first
BREEZE_TEXT, BREEZE_LIGHT_TEXT = '#232629', '#fcfcfc'  # its text colour on light and on dark backgrounds


def read_theme_table():
    """Icon id -> (Breeze action icon, or None to keep the lettered disc; face colour or None)."""
    table = {}
    with open(THEME_TABLE, encoding='utf-8') as f:
        for line in f:
            words = line.split()
            if not words or words[0].startswith('#'):
                continue
            face = tuple(int(words[2][i:i + 2], 16) for i in (0, 2, 4)) if len(words) > 2 else None
            table[words[0]] = (None if words[1] == '-' else words[1], face)
    return table


THEME = read_theme_table()

FONT = {  # 5x7 capitals and digits, rows top to bottom
    'A': ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    'B': ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    'C': ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
    'D': ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    'E': ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    'F': ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    'G': ["01111", "10000", "10000", "10011", "10001", "10001", "01111"],
    'H': ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    'I': ["11111", "00100", "00100", "00100", "00100", "00100", "11111"],
    'K': ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    'L': ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    'M': ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    'N': ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    'O': ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    'P': ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    'R': ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    'S': ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    'T': ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    'U': ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    'V': ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    'W': ["10001", "10001", "10001", "10101", "10101", "10101", "01010"],
    'Y': ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    '?': ["01110", "10001", "00001", "00110", "00100", "00000", "00100"],
    '$': ["00100", "01111", "10100", "01110", "00101", "11110", "00100"],
    ' ': ["00000"] * 7,
}


class Canvas:
    def __init__(self, w, h, rgba=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = [list(rgba) for _ in range(w * h)]

    def put(self, x, y, rgba):
        if 0 <= x < self.w and 0 <= y < self.h:
            a = rgba[3] / 255.0
            p = self.px[y * self.w + x]
            for i in range(3):
                p[i] = int(rgba[i] * a + p[i] * (1 - a))
            p[3] = max(p[3], rgba[3])

    def rect(self, x0, y0, w, h, rgba):
        for y in range(y0, y0 + h):
            for x in range(x0, x0 + w):
                self.put(x, y, rgba)

    def vgradient(self, top, bottom):
        for y in range(self.h):
            t = y / max(1, self.h - 1)
            c = tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(4))
            for x in range(self.w):
                self.px[y * self.w + x] = list(c)

    def disc(self, cx, cy, r, rgba):
        for y in range(int(cy - r - 1), int(cy + r + 2)):
            for x in range(int(cx - r - 1), int(cx + r + 2)):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                if d <= r - 0.5:
                    self.put(x, y, rgba)
                elif d <= r + 0.5:
                    self.put(x, y, rgba[:3] + (int(rgba[3] * (r + 0.5 - d)),))

    def text(self, x, y, s, rgba, scale=1):
        for ch in s:
            glyph = FONT.get(ch.upper(), FONT[' '])
            for row, bits in enumerate(glyph):
                for col, bit in enumerate(bits):
                    if bit == '1':
                        self.rect(x + col * scale, y + row * scale, scale, scale, rgba)
            x += 6 * scale

    def png(self, path, source=None):
        """Writes the picture; a source is kept in the file as its "Source" text."""
        raw = b''.join(b'\x00' + bytes(v for p in self.px[y * self.w:(y + 1) * self.w] for v in p)
                       for y in range(self.h))
        def chunk(kind, data):
            return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
        text = chunk(b'tEXt', b'Source\x00' + source.encode('latin-1')) if source else b''
        with open(path, 'wb') as f:
            f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', self.w, self.h, 8, 6, 0, 0, 0))
                    + text + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def decode_png(data):
    """The pixels of an 8-bit RGBA PNG without interlacing, as rsvg-convert writes it."""
    pos, idat = 8, b''
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            w, h, depth, colour_type, _, _, interlace = struct.unpack('>IIBBBBB', body)
            assert (depth, colour_type, interlace) == (8, 6, 0), 'unexpected PNG format'
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    raw, stride = zlib.decompress(idat), w * 4
    c, prev = Canvas(w, h), bytearray(stride)
    for y in range(h):
        start = y * (stride + 1)
        kind, row = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a, b, ab = (row[i - 4], prev[i], prev[i - 4]) if i >= 4 else (0, prev[i], 0)
            if kind == 1:
                row[i] = (row[i] + a) & 255
            elif kind == 2:
                row[i] = (row[i] + b) & 255
            elif kind == 3:
                row[i] = (row[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - ab
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - ab)
                row[i] = (row[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else ab)) & 255
        c.px[y * w:(y + 1) * w] = [list(row[x * 4:x * 4 + 4]) for x in range(w)]
        prev = row
    return c


def theme_svg(name, most):
    """The size to draw an icon at and the file of its Breeze design: the largest design up
    to most pixels at its own size, where its lines are sharpest, unless that leaves more
    than a quarter of the room empty; then it is drawn filling the room. A name without a
    folder ("status/dialog-warning") is one of the action icons."""
    folder, _, name = name.rpartition('/')
    for size in THEME_SIZES:
        path = os.path.join(BREEZE, folder or 'actions', str(size), name + '.svg')
        if size <= most and os.path.exists(path):
            return (size if size >= 0.75 * most else most), path
    raise SystemExit('Breeze has no icon %s of at most %d pixels (package breeze-icon-theme)' % (name, most))


def theme_picture(name, w, h, face):
    """A Breeze icon centred in w x h pixels; with a face colour, in Breeze's light colour
    on a round face of that colour."""
    side = min(w, h)
    size, path = theme_svg(name, side - 4 if face else side)
    with open(path, encoding='utf-8') as f:
        svg = f.read()
    if face:
        svg = re.sub(BREEZE_TEXT, BREEZE_LIGHT_TEXT, svg, flags=re.IGNORECASE)
    rendered = subprocess.run(['rsvg-convert', '--width', str(size), '--height', str(size),
                               '--page-width', str(w), '--page-height', str(h),
                               '--left', str((w - size) // 2), '--top', str((h - size) // 2)],
                              input=svg.encode('utf-8'), stdout=subprocess.PIPE, check=True).stdout
    glyph, source = decode_png(rendered), 'Breeze icon theme (LGPL-3+), %s' % os.path.relpath(path, BREEZE)
    if not face:
        return glyph, source
    c = Canvas(w, h)
    c.disc(w / 2, h / 2, side / 2 - 1, face + (255,))
    for y in range(h):
        for x in range(w):
            c.put(x, y, glyph.px[y * w + x])
    return c, source


def text_width(s, scale=1):
    return len(s) * 6 * scale - scale


ENTRIES = []
VARIANTS = {}  # icon id -> [(variant letter, file name)] beside its "a" picture


def icon(icon_id, canvas):
    """Writes the picture of an id: from the theme when theme_icons.txt names an icon for
    it, else the one drawn here, at the drawn one's size."""
    name = icon_id + '.png'
    theme_name, face = THEME.get(icon_id, (None, None))
    source = None
    if theme_name:
        canvas, source = theme_picture(theme_name, canvas.w, canvas.h, face)
    canvas.png(os.path.join(ICONS, name), source)
    ENTRIES.append((icon_id, name))


def variant(icon_id, letter, canvas):
    name = '%s_%s.png' % (icon_id, letter)
    canvas.png(os.path.join(ICONS, name))
    VARIANTS.setdefault(icon_id, []).append((letter, name))


def fill_polygon(c, points, rgba, samples=4):
    """Fills a polygon (even-odd rule), its edges smoothed by sampling each pixel."""
    def inside(px, py):
        hit = False
        for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
            if (y0 > py) != (y1 > py) and px < x0 + (py - y0) * (x1 - x0) / (y1 - y0):
                hit = not hit
        return hit
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    for y in range(int(min(ys)), int(math.ceil(max(ys))) + 1):
        for x in range(int(min(xs)), int(math.ceil(max(xs))) + 1):
            hits = sum(inside(x + (i + 0.5) / samples, y + (j + 0.5) / samples)
                       for i in range(samples) for j in range(samples))
            if hits:
                c.put(x, y, rgba[:3] + (rgba[3] * hits // (samples * samples),))


def star(size, outer, inner):
    """A five-pointed star filling a square: the outer colour as its rim, the inner one inside."""
    def points(radius):
        return [(size / 2 + radius * (1 if k % 2 == 0 else 0.42) * math.cos(-math.pi / 2 + k * math.pi / 5),
                 size * 0.53 + radius * (1 if k % 2 == 0 else 0.42) * math.sin(-math.pi / 2 + k * math.pi / 5))
                for k in range(10)]
    c = Canvas(size, size)
    fill_polygon(c, points(size / 2), outer + (255,))
    fill_polygon(c, points(size / 2 - size / 8), inner + (255,))
    return c


def picker_icons():
    """The no-colour and choose-colour entries, the geotag compass, the rating stars and the
    favourite mark of the design-content pickers."""
    nocolor = Canvas(20, 20)
    nocolor.rect(1, 1, 18, 18, (120, 120, 120, 255))
    nocolor.rect(2, 2, 16, 16, (255, 255, 255, 255))
    fill_polygon(nocolor, [(2, 16), (16, 2), (18, 4), (4, 18)], (210, 30, 30, 255))
    icon('ico_nocolor', nocolor)

    wheel = Canvas(20, 20)
    for y in range(20):
        for x in range(20):
            dx, dy = x + 0.5 - 10, y + 0.5 - 10
            edge = 9.5 - math.hypot(dx, dy)
            if edge > -0.5:
                hue = (math.atan2(dy, dx) / (2 * math.pi)) % 1.0
                sector, f = int(hue * 6), hue * 6 - int(hue * 6)
                rgb = [(1, f, 0), (1 - f, 1, 0), (0, 1, f), (0, 1 - f, 1), (f, 0, 1), (1, 0, 1 - f)][sector % 6]
                wheel.put(x, y, tuple(int(255 * v) for v in rgb) + (int(255 * min(1.0, edge + 0.5)),))
    wheel.disc(10, 10, 3, (255, 255, 255, 255))
    icon('ico_selectcolor', wheel)

    compass = Canvas(32, 32)
    compass.disc(16, 16, 15, (60, 60, 60, 255))
    compass.disc(16, 16, 13, (250, 250, 250, 255))
    fill_polygon(compass, [(16, 4), (20, 16), (12, 16)], (210, 30, 30, 255))
    fill_polygon(compass, [(16, 28), (12, 16), (20, 16)], (70, 70, 70, 255))
    compass.disc(16, 16, 1.5, (255, 255, 255, 255))
    icon('ico_geotag', compass)

    # Painted into the corner of thumbnails of any colour, so on a face of its own.
    icon('ico_like', Canvas(20, 20))

    icon('but_stars', star(32, (170, 110, 0), (255, 200, 30)))
    variant('but_stars', 'd', star(32, (150, 150, 150), (240, 240, 240)))


def smiley(size, colour, mood):
    """A face in colour; mood 1 smiles, 0 is straight, -1 frowns."""
    c = Canvas(size, size)
    r = size / 2 - max(1, size / 24)
    c.disc(size / 2, size / 2, r, (60, 60, 60, 255))
    c.disc(size / 2, size / 2, r - max(1, size / 16), colour + (255,))
    eye = max(1.2, size / 14)
    for ex in (size * 0.36, size * 0.64):
        c.disc(ex, size * 0.38, eye, (40, 40, 40, 255))
    pen = max(1.0, size / 22)
    for i in range(41):
        t = i / 40.0 * 2 - 1
        c.disc(size / 2 + t * size * 0.22, size * 0.64 + mood * (1 - t * t) * size * 0.1 - mood * size * 0.04,
               pen, (40, 40, 40, 255))
    return c


def quality_icons():
    """The print quality smileys, small and large, and the warning sign, 48 pixels high."""
    classes = (('bad', (207, 63, 63), -1), ('middle', (255, 221, 0), 0), ('good', (96, 182, 32), 1))
    for name, colour, mood in classes:
        icon('ico_smilie_qual_' + name, smiley(24, colour, mood))
    icon('ico_smilie_qual_greyed', smiley(24, (190, 190, 190), 0))
    for name, colour, mood in classes:
        icon('ico_smilie_qual_%s_200px' % name, smiley(200, colour, mood))
    sign = Canvas(54, 48)
    fill_polygon(sign, [(27, 0), (54, 48), (0, 48)], (30, 30, 30, 255))
    fill_polygon(sign, [(27, 6.5), (48.5, 44.5), (5.5, 44.5)], (255, 210, 0, 255))
    sign.rect(25, 16, 4, 17, (30, 30, 30, 255))
    sign.rect(25, 36, 4, 4, (30, 30, 30, 255))
    icon('Warning_Sign', sign)


def calendar_icon():
    c = Canvas(16, 16)
    c.rect(1, 2, 14, 13, (90, 90, 90, 255))
    c.rect(2, 3, 12, 11, (255, 255, 255, 255))
    c.rect(2, 3, 12, 3, (200, 50, 50, 255))
    c.rect(4, 1, 2, 3, (60, 60, 60, 255))
    c.rect(10, 1, 2, 3, (60, 60, 60, 255))
    for y in (7, 9, 11):
        for x in (3, 6, 9, 12):
            c.rect(x, y, 2, 1, (120, 120, 120, 255))
    icon('dateedit-calendaricon', c)


def sun_dial_pictures():
    """The sun, the earth and the earth at night of the sun dial, in the resources' shared icons."""
    folder = os.path.join(ROOT, 'icons', 'shared')
    os.makedirs(folder, exist_ok=True)
    size = 128
    sun = Canvas(size, size)
    for i in range(12):
        a = math.pi * i / 6
        tip = (size / 2 + 62 * math.cos(a), size / 2 + 62 * math.sin(a))
        left = (size / 2 + 38 * math.cos(a - 0.2), size / 2 + 38 * math.sin(a - 0.2))
        right = (size / 2 + 38 * math.cos(a + 0.2), size / 2 + 38 * math.sin(a + 0.2))
        fill_polygon(sun, [tip, left, right], (250, 170, 20, 255))
    sun.disc(size / 2, size / 2, 40, (255, 205, 40, 255))
    sun.png(os.path.join(folder, 'sun.png'))
    lands = [[(40, 30), (62, 24), (70, 44), (56, 62), (44, 56), (34, 44)],
             [(66, 70), (88, 64), (98, 82), (84, 104), (70, 96)],
             [(24, 70), (36, 76), (32, 92), (22, 84)]]
    for name, sea, land in (('earth', (40, 100, 200), (70, 160, 70)), ('earth-at-night', (10, 20, 50), (30, 40, 60))):
        c = Canvas(size, size)
        c.disc(size / 2, size / 2, size / 2 - 2, sea + (255,))
        for shape in lands:
            fill_polygon(c, shape, land + (255,))
        if name == 'earth-at-night':
            for x, y in ((44, 40), (52, 34), (58, 48), (76, 78), (86, 90), (30, 80), (64, 30), (80, 72)):
                c.disc(x, y, 1.6, (255, 220, 120, 255))
        c.png(os.path.join(folder, name + '.png'))


def glyph_button(size, colour):
    """A round button face in colour; the glyph is drawn on it in white."""
    c = Canvas(size, size)
    c.disc(size / 2, size / 2, size / 2 - 1, colour + (255,))
    c.disc(size / 2, size / 2, size / 2 - 3, tuple(min(255, v + 35) for v in colour) + (255,))
    return c


def arc_arrow(c, clockwise, rgba):
    """Three quarters of a circle, open at the top, with an arrow head at its upper left end
    pointing the way of the turn; the counter-clockwise one is the mirror image."""
    cx = cy = c.w / 2
    r = c.w * 0.26
    flip = (lambda x: x) if clockwise else (lambda x: c.w - x)
    # Screen angles (y down): from -60 degrees clockwise to 210 degrees.
    for i in range(55):
        a = math.radians(-60 + i * 5)
        c.disc(flip(cx + r * math.cos(a)), cy + r * math.sin(a), 1.3, rgba)
    a = math.radians(210)
    ex, ey = cx + r * math.cos(a), cy + r * math.sin(a)
    tx, ty = -math.sin(a), math.cos(a)  # the way of the turn
    nx, ny = math.cos(a), math.sin(a)  # outwards
    head, half = c.w * 0.16, c.w * 0.14
    fill_polygon(c, [(flip(ex + tx * head), ey + ty * head), (flip(ex + nx * half), ey + ny * half),
                     (flip(ex - nx * half), ey - ny * half)], rgba)


def navigation_icons():
    """The fourteen buttons of the navigation bar, 28 pixels, white glyphs on round faces."""
    size, white = 28, (255, 255, 255, 255)
    nav, show, mark, danger = (70, 95, 130), (40, 120, 80), (200, 130, 30), (190, 50, 50)

    c = glyph_button(size, nav)
    for x in (8, 15):
        for y in (8, 15):
            c.rect(x, y, 5, 5, white)
    icon('but_control_thumbnails', c)

    c = glyph_button(size, nav)
    c.rect(8, 8, 2, 12, white)
    fill_polygon(c, [(10, 14), (19, 8), (19, 20)], white)
    icon('ico_nav_first', c)

    c = glyph_button(size, nav)
    fill_polygon(c, [(8, 14), (18, 7), (18, 21)], white)
    icon('but_control_back', c)

    c = glyph_button(size, show)
    c.rect(9, 9, 10, 10, white)
    icon('but_control_stop_diashow', c)

    for name, outwards in (('but_control_fullscreen_on', True), ('but_control_fullscreen_off', False)):
        # Right-angled corners: at the rim pointing out, or near the centre pointing in.
        c = glyph_button(size, nav)
        reach, leg = (8, 6) if outwards else (2, -6)
        for sx, sy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
            x, y = 14 + sx * reach, 14 + sy * reach
            fill_polygon(c, [(x, y), (x - sx * leg, y), (x, y - sy * leg)], white)
        icon(name, c)

    c = glyph_button(size, show)
    c.rect(9, 8, 4, 12, white)
    c.rect(15, 8, 4, 12, white)
    icon('but_control_pause', c)

    c = glyph_button(size, show)
    fill_polygon(c, [(10, 7), (21, 14), (10, 21)], white)
    icon('but_control_play', c)

    c = glyph_button(size, nav)
    fill_polygon(c, [(20, 14), (10, 7), (10, 21)], white)
    icon('but_control_next', c)

    c = glyph_button(size, nav)
    fill_polygon(c, [(18, 14), (9, 8), (9, 20)], white)
    c.rect(18, 8, 2, 12, white)
    icon('ico_nav_last', c)

    c = glyph_button(size, mark)
    fill_polygon(c, [(6, 12), (22, 12), (19, 21), (9, 21)], white)
    for i in range(21):
        a = math.pi * i / 20
        c.disc(14 + 5 * math.cos(a), 12 - 5 * math.sin(a), 1.0, white)
    icon('but_control_shopping_basket', c)

    for name, clockwise in (('but_rotate_ccw', False), ('but_rotate_cw', True)):
        c = glyph_button(size, nav)
        arc_arrow(c, clockwise, white)
        icon(name, c)

    c = glyph_button(size, danger)
    fill_polygon(c, [(8, 10), (10, 8), (20, 18), (18, 20)], white)
    fill_polygon(c, [(18, 8), (20, 10), (10, 20), (8, 18)], white)
    icon('but_control_delete', c)


def zoom_icons():
    """Magnifying glasses with a minus and a plus, 20 pixels."""
    for name, plus in (('but_control_zoom_out', False), ('but_control_zoom_in', True)):
        c = Canvas(20, 20)
        c.disc(8, 8, 6.5, (60, 60, 60, 255))
        c.disc(8, 8, 5, (235, 240, 250, 255))
        fill_polygon(c, [(12, 13.5), (13.5, 12), (19, 17.5), (17.5, 19)], (60, 60, 60, 255))
        c.rect(5, 7, 6, 2, (40, 40, 40, 255))
        if plus:
            c.rect(7, 5, 2, 6, (40, 40, 40, 255))
        icon(name, c)


def expander_icon():
    """A triangle pointing down while expanded (On) and to the right while collapsed (Off)."""
    grey = (70, 70, 70, 255)
    down = Canvas(12, 12)
    fill_polygon(down, [(1, 3), (11, 3), (6, 9)], grey)
    icon('but_expander', down)
    right = Canvas(12, 12)
    fill_polygon(right, [(3, 1), (9, 6), (3, 11)], grey)
    variant('but_expander', 'e', right)


def step_pictures():
    """The working and the done mark of the progress step list, in the resources' shared icons."""
    folder = os.path.join(ROOT, 'icons', 'shared')
    os.makedirs(folder, exist_ok=True)
    working = Canvas(24, 24)
    for i in range(8):
        a = math.pi * i / 4
        shade = 70 + 22 * i
        working.disc(12 + 8 * math.cos(a), 12 + 8 * math.sin(a), 2.3, (shade, shade, shade, 255))
    working.png(os.path.join(folder, 'working.png'))
    tick = Canvas(24, 24)
    fill_polygon(tick, [(3, 13), (6, 10), (10, 14), (19, 4), (22, 7), (10, 20)], (40, 150, 50, 255))
    tick.png(os.path.join(folder, 'haekchen.png'))


def button(icon_id, letter, colour, size=32):
    c = Canvas(size, size)
    c.disc(size / 2, size / 2, size / 2 - 1, colour + (255,))
    c.disc(size / 2, size / 2, size / 2 - 4, tuple(min(255, v + 40) for v in colour) + (255,))
    scale = 2 if size >= 28 else 1
    c.text(size // 2 - text_width(letter, scale) // 2, size // 2 - 7 * scale // 2, letter, (255, 255, 255, 255), scale)
    icon(icon_id, c)


def frame_pieces(prefix, top, bottom, height):
    for piece, width in (('OLi', 24), ('OMi', 100), ('ORe', 24)):
        c = Canvas(width, height)
        c.vgradient(top + (255,), bottom + (255,))
        c.rect(0, height - 2, width, 2, (40, 40, 40, 255))
        if piece == 'OLi':
            c.rect(0, 0, 3, height, (255, 255, 255, 90))
        if piece == 'ORe':
            c.rect(width - 3, 0, 3, height, (0, 0, 0, 90))
        if piece == 'OMi':
            c.rect(0, height // 2, width, 1, (255, 255, 255, 40))
        icon('Frame_%s_%s_01' % (prefix, piece), c)


def logo(icon_id, label, colour, width=132, height=40):
    c = Canvas(width, height)
    c.rect(2, 4, width - 4, height - 8, colour + (255,))
    c.text(width // 2 - text_width(label, 2) // 2, height // 2 - 7, label, (255, 255, 255, 255), 2)
    icon(icon_id, c)


# The effects' actions and the editing docks' buttons: one lettered disc per id.
EDITING_ICONS = [
    ('ico_wb_gamma', 'G'), ('ico_oil_canvas', 'O'), ('ico_tone_seperation', 'T'), ('ico_charcoal', 'K'),
    ('ico_sepia', 'S'), ('ico_tint', 'E'), ('ico_motion_blur', 'B'), ('ico_relief2', 'R'), ('ico_swirl', 'V'), ('ico_arc', 'A'),
    ('ico_explosion', 'E'), ('ico_black_white', 'W'), ('ico_implosion', 'I'), ('ico_posterize', 'P'),
    ('ico_strong_contur', 'K'), ('ico_weak_contur', 'k'), ('ico_blur', 'W'), ('ico_contrast', 'C'),
    ('ico_wave', 'W'), ('ico_prisma', 'P'), ('ico_water_wave', 'R'), ('ico_3d_tiles', '3'),
    ('ico_radial_blur', 'R'), ('ico_spray', 'S'), ('ico_tiles', 'B'), ('ico_collage', 'C'), ('ico_scale', 'S'),
    ('ico_fx_horiz_mirror', 'H'), ('ico_fx_vert_mirror', 'V'), ('ico_red_eyes', 'R'), ('ico_dropshadow', 'D'),
    ('ico_save', 'S'), ('ico_save_as', 'N'), ('ico_del_editor', 'X'), ('ico_cut', 'Z'),
]
EDITING_DOCK_ICONS = [
    ('ico_fx_horiz_mirror_32px', 'H'), ('ico_fx_vert_mirror_32px', 'V'), ('ico_turn_90_deg_right_32px', 'R'),
    ('ico_turn_90_deg_left_32px', 'L'), ('ico_turn_180_deg_32px', '2'), ('ico_scale_32px', 'S'),
    ('ico_cut_32px', 'Z'),
]
# The single-image editor's own commands.
EDITOR_ICONS = [
    ('ico_turn_90_degrees_right', 'R'), ('ico_turn_90_degrees_left', 'L'), ('ico_turn_180_degrees', '2'),
    ('ico_red_eyes_man', 'R'), ('ico_bg_image', 'H'), ('ico_fit_window', 'F'), ('ico_original_size', '1'),
    ('ico_image_zoom_in', 'P'), ('ico_image_zoom_out', 'M'), ('ico_fx', 'E'), ('ico_crop', 'Z'),
]


def editing_icons():
    for icon_id, letter in EDITING_ICONS:
        button(icon_id, letter, (150, 70, 150), 24)
    for icon_id, letter in EDITING_DOCK_ICONS:
        button(icon_id, letter, (150, 70, 150), 32)
    for icon_id, letter in EDITOR_ICONS:
        button(icon_id, letter, (150, 70, 150), 24)


# The viewer's navigation bar and mark-for-order hint.
def mark_for_order_pictures():
    """The mark-for-order push button; the hint's host and discard icons are the registry's."""
    white, mark = (255, 255, 255, 255), (200, 130, 30)
    c = glyph_button(28, mark)
    fill_polygon(c, [(9, 6), (19, 6), (19, 22), (14, 17), (9, 22)], white)
    icon('But_Obj_Mark_For_Order', c)


# The viewer's commands (its action registry) that no other block draws.
VIEWER_ACTION_ICONS = [
    ('ico_open', 'O'), ('ico_save_to_directory', 'D'), ('ico_close_programm', 'X'), ('ico_delete', 'X'),
    ('ico_nav_next', 'N'), ('ico_nav_previous', 'P'), ('ico_fx_start_diashow', 'S'),
    ('ico_fx_stop_diashow', 'S'), ('ico_fill_window', 'F'), ('ico_thumbnails', 'I'), ('ico_fullscreen', 'V'),
    ('ico_settings_marenta', 'O'), ('ico_meta', 'M'), ('ico_clear_order', 'X'),
    ('ico_vkh', 'B'), ('ico_expandshrink', 'L'), ('ico_undo', 'U'), ('ico_redo', 'R'), ('ico_set_time', 'T'),
    ('ico_search_metadata', 'S'),
]


def viewer_action_icons():
    """Each face a shade of its own, so that no two of these pictures are the same."""
    drawn = {icon_id for icon_id, _ in ENTRIES}
    for i, (icon_id, letter) in enumerate(VIEWER_ACTION_ICONS):
        if icon_id not in drawn:
            button(icon_id, letter, (30 + 8 * i, 110, 200 - 6 * i), 24)


# The numbered steps of the capture-date correction dialog (its own digits: the shared
# font has none).
STEP_DIGITS = {
    '1': ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    '2': ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    '3': ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
}


def step_icon(icon_id, digit, rim, face):
    c = Canvas(32, 32)
    c.disc(16, 16, 15, rim + (255,))
    c.disc(16, 16, 12, face + (255,))
    for row, bits in enumerate(STEP_DIGITS[digit]):
        for col, bit in enumerate(bits):
            if bit == '1':
                c.rect(11 + 2 * col, 9 + 2 * row, 2, 2, (255, 255, 255, 255))
    icon(icon_id, c)


def date_dialog_step_icons():
    for digit in STEP_DIGITS:
        step_icon('ico_step_' + digit, digit, (230, 120, 40), (245, 150, 70))


def order_assistant_step_icons():
    """The steps of the order assistant; its last step reads "CD" or "net" by the way the
    order goes."""
    for name, digit, rim, face in (('01', '1', (40, 110, 190), (70, 140, 220)), ('02', '2', (40, 110, 190), (70, 140, 220)),
                                   ('03-cd', '3', (120, 90, 180), (150, 120, 210)),
                                   ('03-net', '3', (40, 150, 110), (70, 180, 140))):
        step_icon('ico_BestAssi-Step-' + name, digit, rim, face)


# The order markers: on the thumbnails (marked, handed over) and over the single-image view.
ORDER_MARKER_ICONS = [
    ('ico_booked_order', 'B', (40, 130, 60)), ('ico_selected_picture', 'V', (200, 120, 20)),
    ('ico_notepad_selected', 'M', (40, 90, 180)),
]


def order_marker_icons():
    for icon_id, letter, colour in ORDER_MARKER_ICONS:
        button(icon_id, letter, colour, 32)


# The photo list model's picture for a thumbnail still loading: an hourglass.
def sandglass_icon():
    c = Canvas(64, 64)
    frame = (110, 80, 50, 255)
    c.rect(14, 6, 36, 5, frame)
    c.rect(14, 53, 36, 5, frame)
    fill_polygon(c, [(18, 11), (46, 11), (34, 32), (46, 53), (18, 53), (30, 32)], (200, 215, 230, 255))
    fill_polygon(c, [(22, 14), (42, 14), (32, 27)], (220, 180, 90, 255))
    fill_polygon(c, [(32, 40), (42, 50), (22, 50)], (220, 180, 90, 255))
    icon('ico_sandglass', c)


# The photo explorer, the photo sources, the templates' pickers, the price list and the
# address check: (id, letter of the disc, face colour, size). The theme table draws most of
# them; the photo services keep their letter in the colour of their brand.
LIBRARY_ICONS = [
    ('ico_copy', 'K', 16), ('ico_directory', 'O', 16), ('ico_refresh', 'A', 16), ('ico_sort_name', 'N', 16),
    ('ico_sort_date', 'D', 16), ('ico_sort_rating', 'B', 16), ('ico_show_name', 'T', 16),
    ('ico_show_search_results', 'S', 16), ('ico_image_in_product', 'V', 20), ('ico_saved_layout', 'L', 22),
    ('ico_multicolor', 'F', 20), ('ico_expressable', 'E', 16), ('ico_info_RarerezAvav', 'I', 32),
    ('ico_warning_RarerezAvav', '?', 32),
]
SERVICE_ICONS = [
    ('ico_facebook', 'F', (59, 89, 152)), ('ico_flickr_16px', 'F', (0, 99, 220)),
    ('ico_instagram', 'I', (193, 53, 132)), ('ico_picasa_home', 'P', (120, 60, 160)),
    ('ico_picasa_web', 'P', (200, 60, 60)), ('ico_vantera_16px', 'V', (30, 120, 110)),
]


def library_icons():
    for i, (icon_id, letter, size) in enumerate(LIBRARY_ICONS):
        button(icon_id, letter, (40 + 9 * i, 120, 190 - 7 * i), size)
    for icon_id, letter, colour in SERVICE_ICONS:
        button(icon_id, letter, colour, 16)
    logo('ico_vantera_tessaro', 'TESSARO', (30, 120, 110), 110, 32)


# The pictures that two effects name as ":marenta/<file>", compiled into the library of the
# effect actions: (file, Breeze icon), in the size of the other effects' icons.
VIEWER = os.path.join(ROOT, '..', 'imageprocessinggui', 'resources', 'marenta')
VIEWER_PICTURES = [('emboss.png', 'draw-calligraphic'), ('effectSketch.png', 'tool_pen')]


def viewer_pictures():
    os.makedirs(VIEWER, exist_ok=True)
    for name, theme_name in VIEWER_PICTURES:
        canvas, source = theme_picture(theme_name, 24, 24, None)
        canvas.png(os.path.join(VIEWER, name), source)


def main():
    os.makedirs(ICONS, exist_ok=True)
    buttons = [('Start', 'H', 'Start'), ('File', 'O', 'File'), ('Wk', '$', 'Wk'), ('Prices', 'P', 'Prices'),
               ('Help', '?', 'Help')]
    for family, colour in (('Main', (32, 96, 168)), ('MainDia', (40, 130, 90)), ('FbDia', (170, 80, 40))):
        for _, letter, name in buttons:
            button('But_%s_%s_01' % (family, name), letter, colour)
        button('But_%s_%s_01' % (family, 'Option' if family == 'Main' else 'Edit'),
               'E' if family != 'Main' else 'S', colour)
    frame_pieces('Main', (70, 110, 160), (30, 60, 100), 48)
    frame_pieces('MainDia', (90, 150, 120), (40, 90, 70), 40)
    frame_pieces('FbDia', (200, 130, 90), (140, 70, 40), 40)
    frame_pieces('MtabMainDia', (200, 210, 220), (150, 160, 175), 36)
    frame_pieces('MtabFbDia', (230, 200, 180), (190, 150, 120), 36)
    for name, colour in (('Norm', (200, 60, 60)), ('Fb', (60, 120, 200)), ('Df', (120, 90, 180)),
                         ('Fg', (40, 150, 110)), ('Gk', (200, 140, 40)), ('Ka', (90, 90, 90)),
                         ('Pl', (180, 60, 140))):
        logo('Logo_Main_Right_%s_01' % name, name.upper(), colour)
    logo('Logo_Main_Left_Prog_01', 'ORLAVO', (20, 40, 70), 110)
    logo('Txt_Title_Map_01', 'KARTE', (60, 110, 60), 90, 28)
    logo('Logo_MainDia_FbAssi_01', 'ASSI', (170, 80, 40), 80, 32)
    logo('Logo_MainDia_diaAutoLay', 'AUTO', (40, 130, 90), 80, 32)
    button('ico_info', 'I', (40, 110, 190), 18)
    button('ico_print', 'D', (40, 110, 190), 24)
    button('ico_show_video', 'V', (190, 50, 50), 24)
    grip = Canvas(10, 16)
    for y in range(2, 15, 3):
        grip.rect(2, y, 2, 2, (90, 90, 90, 255))
        grip.rect(6, y, 2, 2, (90, 90, 90, 255))
    icon('ico_splitter_titlebar_handle', grip)
    for kind, label, colour in (('mitAssi', 'ASSI', (40, 110, 190)), ('ohnAssi', 'LEER', (120, 120, 120))):
        c = Canvas(220, 150)
        c.rect(10, 10, 200, 130, (245, 245, 245, 255))
        c.rect(10, 10, 200, 4, colour + (255,))
        c.rect(110, 14, 2, 126, (200, 200, 200, 255))
        c.text(110 - text_width(label, 3) // 2, 62, label, colour + (255,), 3)
        icon('Symb_Obj_FbStart_%s_01' % kind, c)
        c = Canvas(160, 36)
        c.rect(0, 0, 160, 36, colour + (255,))
        c.text(80 - text_width(label, 2) // 2, 11, label, (255, 255, 255, 255), 2)
        icon('But_Obj_fb_%s_01' % kind, c)
    splash = Canvas(480, 300)
    splash.vgradient((34, 58, 94, 255), (12, 20, 36, 255))
    splash.rect(0, 200, 480, 60, (255, 255, 255, 30))
    splash.disc(400, 70, 40, (230, 120, 40, 255))
    splash.text(40, 60, 'ORLAVO', (255, 255, 255, 255), 6)
    splash.text(42, 120, 'FOTOBUCH', (200, 210, 230, 255), 2)
    icon('Splash_01', splash)
    picker_icons()
    quality_icons()
    calendar_icon()
    sun_dial_pictures()
    navigation_icons()
    zoom_icons()
    expander_icon()
    step_pictures()
    editing_icons()
    mark_for_order_pictures()
    date_dialog_step_icons()
    order_assistant_step_icons()
    library_icons()
    order_marker_icons()
    sandglass_icon()
    viewer_action_icons()

    with open(os.path.join(GUI, 'icons-liste.xml'), 'w', encoding='utf-8') as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n<icons>\n')
        for icon_id, name in ENTRIES:
            extra = ''.join(' %s="%s"' % pair for pair in VARIANTS.get(icon_id, []))
            f.write('    <icon id="%s" a="%s"%s/>\n' % (icon_id, name, extra))
        f.write('</icons>\n')

    unknown = set(THEME) - {icon_id for icon_id, _ in ENTRIES}
    if unknown:
        raise SystemExit('theme_icons.txt names ids drawn nowhere: ' + ', '.join(sorted(unknown)))
    for source, name in BREEZE_LICENCES:
        shutil.copyfile(source, os.path.join(ICONS, name))

    write_cursors()
    viewer_pictures()


def bmp1(path, rows):
    """A 32x32 one-bit BMP; rows are strings of '1' (set) and '0'."""
    size = 32
    row_bytes = 4
    pixels = b''
    for row in reversed(rows):
        value = 0
        for i, bit in enumerate(row):
            if bit == '1':
                value |= 1 << (31 - i)
        pixels += struct.pack('>I', value)
    header_size = 14 + 40 + 8
    with open(path, 'wb') as f:
        f.write(b'BM' + struct.pack('<IHHI', header_size + len(pixels), 0, 0, header_size))
        f.write(struct.pack('<IiiHHIIiiII', 40, size, size, 1, 1, 0, len(pixels), 2835, 2835, 2, 2))
        f.write(b'\x00\x00\x00\x00\xff\xff\xff\x00')
        f.write(pixels)
    assert row_bytes * size == len(pixels)


def arrow_rows(kind):
    """A double arrow (or a circle arrow) on a 32x32 grid: the bitmap and a grown mask."""
    grid = [[0] * 32 for _ in range(32)]
    def dot(x, y):
        if 0 <= x < 32 and 0 <= y < 32:
            grid[y][x] = 1
    if kind == 'rotate':
        for a in range(30, 330, 2):
            r = math.radians(a)
            for rr in (9, 10):
                dot(int(16 + rr * math.cos(r)), int(16 - rr * math.sin(r)))
        for i in range(5):
            for j in range(-i, i + 1):
                dot(24 + j, 8 + i - 2)
    else:
        for t in range(-11, 12):
            for w in (0, 1):
                if kind == 'sizeVer':
                    dot(15 + w, 16 + t)
                elif kind == 'sizeHor':
                    dot(16 + t, 15 + w)
                elif kind == 'sizeBDiag':
                    dot(16 + t + w, 16 - t)
                else:
                    dot(16 + t + w, 16 + t)
        for i in range(6):
            for j in range(-i, i + 1):
                if kind == 'sizeVer':
                    dot(15 + j, 5 + i), dot(16 + j, 5 + i), dot(15 + j, 26 - i), dot(16 + j, 26 - i)
                elif kind == 'sizeHor':
                    dot(5 + i, 15 + j), dot(5 + i, 16 + j), dot(26 - i, 15 + j), dot(26 - i, 16 + j)
                elif kind == 'sizeBDiag':
                    dot(27 - i + j, 5 + i), dot(5 + i - j, 27 - i)
                else:
                    dot(5 + i - j, 5 + i), dot(27 - i + j, 27 - i)
    mask = [[0] * 32 for _ in range(32)]
    for y in range(32):
        for x in range(32):
            if any(grid[yy][xx] for yy in range(max(0, y - 1), min(32, y + 2)) for xx in range(max(0, x - 1), min(32, x + 2))):
                mask[y][x] = 1
    return [''.join(map(str, r)) for r in grid], [''.join(map(str, r)) for r in mask]


def write_cursors():
    folder = os.path.join(ROOT, 'cursor')
    os.makedirs(folder, exist_ok=True)
    for kind in ('sizeVer', 'sizeHor', 'sizeBDiag', 'sizeFDiag', 'rotate'):
        bitmap, mask = arrow_rows(kind)
        bmp1(os.path.join(folder, 'cursor_%s_bitmap.bmp' % kind), bitmap)
        bmp1(os.path.join(folder, 'cursor_%s_mask.bmp' % kind), mask)


if __name__ == '__main__':
    main()
