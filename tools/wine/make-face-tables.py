#!/usr/bin/env python3
"""Writes the simulated desktop's face tables (platform/os/sim/sim_face_tables.cpp)
from what Wine measures of the reference faces.

    make-face-tables.py MEASURED_96 MEASURED_120 OUTPUT.cpp

MEASURED_* are the output of `ampliform-face-probe table FACE...` run under
Wine (tools/wine/wine-session.sh sets up the faces) at 96 and at 120 dpi for
the faces named below: one line per face, em height 6 to 40 pixels, normal
and bold, upright and italic, with the font's metrics and the advance of
every character U+0020 to U+00FF. The outline faces' widths do not depend
on the resolution; the bitmap faces' strikes do (the em-11 strike of MS Sans
Serif is in the 96-dpi set only), hence the two files.

Outline faces: each character's width in thousandths of the em is the value
whose rounding comes closest to Wine's advances over the em heights 8 to 40
(those of 11 to 32 counted three times); the ascent, descent and external
leading, in ten-thousandths of the em, the middle of the values that round
to Wine's at every em height from 6 to 40; where the hinted advance at an em
height from 8 to 32 differs from that rounding, the row of differences of
that height is kept, so that the model gives Wine's advances there exactly.
"""
import sys

FIRST, COUNT = 0x20, 224
FIT_EMS = list(range(8, 41))
HINTED_EMS = list(range(8, 33))
DELTA_CODES = {0: '.', 1: '+', -1: '-', 2: '#', -2: '='}

# (C++ name, the face the probe asked for, family Wine draws)
OUTLINE = [
    ('kTahomaFace', 'Tahoma', 'Tahoma'),
    ('kLiberationSansFace', 'Arial', 'Liberation Sans'),
    ('kLiberationSerifFace', 'Times New Roman', 'Liberation Serif'),
    ('kLiberationMonoFace', 'Courier New', 'Liberation Mono'),
]
# (C++ name, face asked for, family, strikes' em heights and the
# resolutions that have them, bold drawn by widening each glyph)
BITMAP = [
    ('kMsSansSerifFace', 'MS Sans Serif', 'MS Sans Serif'),
    ('kSystemFace', 'System', 'System'),
]


def load(path):
    rows = {}
    for line in open(path, encoding='utf-8'):
        if not line.startswith('F|'):
            continue
        r = line.rstrip('\n').split('|')
        rows[(r[1], -int(r[2]), int(r[3]), int(r[4]))] = dict(
            drawn=r[5], height=int(r[6]), ascent=int(r[7]), descent=int(r[8]),
            internal=int(r[9]), external=int(r[10]), average=int(r[11]),
            maximum=int(r[12]), weight=int(r[13]), pitch=int(r[14]),
            widths=[int(x) for x in r[15].split(',')])
    return rows


def scale(thousandths, em):
    return (thousandths * em + 500) // 1000


def weight_of(em):
    return 3 if 11 <= em <= 32 else 1


def best_thousandths(samples):
    guess = int(1000 * sum(v for _, v in samples) / max(1, sum(em for em, _ in samples)))
    best = None
    for t in range(max(0, guess - 200), guess + 200):
        error = sum(abs(scale(t, em) - v) * weight_of(em) for em, v in samples)
        if best is None or error < best[0]:
            best = (error, t)
    return best[1]


def fit_metric(rows, face, key, weight):
    return best_thousandths([(em, rows[(face, em, weight, 0)][key]) for em in FIT_EMS])


def fit_vertical(rows, face, key):
    """A vertical metric in ten-thousandths of the em: the middle of the values
    that round to Wine's at every em height measured."""
    samples = [(em, rows[(face, em, 400, 0)][key]) for em in range(6, 41)]
    fits = [t for t in range(0, 20000)
            if all((t * em + 5000) // 10000 == v for em, v in samples)]
    if not fits:
        sys.exit(f'{face}: no single {key} fits every em height')
    return (fits[0] + fits[-1]) // 2


def outline_style(rows, face, weight, italic):
    widths = [best_thousandths([(em, rows[(face, em, weight, italic)]['widths'][i])
                                for em in FIT_EMS]) for i in range(COUNT)]
    hinted = []
    for em in HINTED_EMS:
        measured = rows[(face, em, weight, italic)]['widths']
        deltas = [m - scale(t, em) for m, t in zip(measured, widths)]
        if any(deltas):
            if any(d not in DELTA_CODES for d in deltas):
                sys.exit(f'{face} {weight} {italic} em {em}: hinting off by more than 2 px')
            hinted.append((em, ''.join(DELTA_CODES[d] for d in deltas)))
    return widths, hinted


def c_widths(name, values, per_line=16):
    out = [f'constexpr std::array<std::uint16_t, kModelChars> {name}{{']
    for i in range(0, len(values), per_line):
        chunk = ', '.join(str(v) for v in values[i:i + per_line])
        out.append(f'    {chunk},  // U+{FIRST + i:04X}')
    out.append('};')
    return out


def c_bytes(name, values, per_line=16):
    out = [f'constexpr std::array<std::uint8_t, kModelChars> {name}{{']
    for i in range(0, len(values), per_line):
        chunk = ', '.join(str(v) for v in values[i:i + per_line])
        out.append(f'    {chunk},  // U+{FIRST + i:04X}')
    out.append('};')
    return out


def c_hinted(name, hinted):
    out = [f'constexpr std::array<HintedRow, {len(hinted)}> {name}{{{{']
    for em, row in hinted:
        out.append(f'    {{{em},')
        for i in range(0, COUNT, 64):
            end = ' "' if i + 64 < COUNT else ' "'
            out.append(f'    "{row[i:i + 64]}"' + ('},' if i + 64 >= COUNT else ''))
    out.append('}};')
    return out


def main():
    rows96, rows120 = load(sys.argv[1]), load(sys.argv[2])
    lines = []
    for cname, asked, family in OUTLINE:
        drawn = rows96[(asked, 11, 400, 0)]['drawn']
        styles = {}
        for weight, italic, label in ((400, 0, 'Regular'), (700, 0, 'Bold'),
                                      (400, 1, 'Italic'), (700, 1, 'BoldItalic')):
            styles[label] = outline_style(rows96, asked, weight, italic)
        base = cname[1:-4]
        names = {}
        for label, (widths, hinted) in styles.items():
            same = next((other for other in names
                         if styles[other][0] == widths and styles[other][1] == hinted), None)
            if same is not None:
                names[label] = names[same]
                continue
            names[label] = f'k{base}{label}'
            lines += c_widths(f'k{base}{label}Widths', widths)
            lines += c_hinted(f'k{base}{label}Hinted', hinted)
            lines.append('')
        ascent = fit_vertical(rows96, asked, 'ascent')
        descent = fit_vertical(rows96, asked, 'descent')
        external = fit_vertical(rows96, asked, 'external')
        avg = [fit_metric(rows96, asked, 'average', w) for w in (400, 700)]
        mx = [fit_metric(rows96, asked, 'maximum', w) for w in (400, 700)]
        pitch = rows96[(asked, 11, 400, 0)]['pitch']
        def style(label):
            n = names[label]
            return f'{{{n}Widths, {n}Hinted}}'
        lines.append(f'// {family}, as Wine draws "{asked}" (GetTextFaceW: "{drawn}").')
        lines.append(f'constexpr OutlineFace {cname}Data{{')
        lines.append(f'    "{family}", {ascent}, {descent}, {external}, {avg[0]}, {avg[1]}, {mx[0]}, {mx[1]}, 0x{pitch:02X},')
        lines.append(f'    {{{{{style("Regular")}, {style("Bold")}, {style("Italic")}, {style("BoldItalic")}}}}},')
        lines.append('};')
        lines.append(f'const OutlineFace& {cname} = {cname}Data;')
        lines.append('')
    for cname, asked, family in BITMAP:
        base = cname[1:-4]
        strikes = []
        seen = {}
        for em in range(6, 41):
            for dpi, rows in ((96, rows96), (120, rows120)):
                r = rows[(asked, em, 400, 0)]
                strike_em = r['height'] - r['internal']
                if strike_em == em:
                    seen.setdefault(em, {})[dpi] = r
        for em, by_dpi in sorted(seen.items()):
            r = by_dpi.get(96) or by_dpi[120]
            # A strike that is a smaller one drawn twice (or more) as large is
            # Wine's scaling, which the model does itself.
            if any(em % s[0] == 0 and r['widths'] == [em // s[0] * w for w in s[3]['widths']]
                   for s in strikes):
                continue
            bold = rows96[(asked, em, 700, 0)] if 96 in by_dpi else rows120[(asked, em, 700, 0)]
            extra = {b - n for n, b in zip(r['widths'], bold['widths'])}
            if len(extra) != 1:
                sys.exit(f'{asked} em {em}: bold is not a fixed widening')
            lowest = 0 if 96 in by_dpi else 97
            highest = 96 if 120 not in by_dpi else 960
            lines += c_bytes(f'k{base}Strike{em}', r['widths'])
            strikes.append((em, lowest, highest, r, bold, extra.pop()))
        lines.append(f'constexpr std::array<BitmapStrike, {len(strikes)}> k{base}Strikes{{{{')
        for em, lowest, highest, r, bold, extra in strikes:
            lines.append(f'    {{{em}, {lowest}, {highest}, {r["height"]}, {r["ascent"]}, {r["external"]}, '
                         f'{r["average"]}, {bold["average"]}, {r["maximum"]}, {bold["maximum"]}, {extra}, '
                         f'{r["weight"]}, &k{base}Strike{em}}},')
        lines.append('}};')
        pitch = rows96[(asked, 11, 400, 0)]['pitch']
        lines.append(f'constexpr BitmapFace {cname}Data{{"{family}", 0x{pitch:02X}, k{base}Strikes}};')
        lines.append(f'const BitmapFace& {cname} = {cname}Data;')
        lines.append('')
    header = '''// The simulated desktop's face tables: the advance widths and metrics of
// the reference faces as Wine draws them on the test machines (Debian's
// fonts-wine and fonts-liberation2). Made by tools/wine/make-face-tables.py
// from the measures of ampliform-face-probe (then clang-format); do not edit
// by hand.
#include "sim/sim_face_tables.h"

namespace ampliform::os::sim {
namespace {

'''
    body = '\n'.join(lines)
    # The named faces are defined outside the anonymous namespace.
    data, refs = [], []
    for line in body.split('\n'):
        (refs if line.startswith('const ') else data).append(line)
    text = header + '\n'.join(data).rstrip() + '\n\n}  // namespace\n\n' + '\n'.join(refs) + \
        '\n\n}  // namespace ampliform::os::sim\n'
    open(sys.argv[3], 'w', encoding='utf-8').write(text)


if __name__ == '__main__':
    main()
