// SPDX-License-Identifier: GPL-3.0-or-later
// The text of a picture's SVG as other programs draw it. QSvgGenerator names only the font the
// program drew with ("MS Sans Serif"), which a viewer without it replaces with a font of other
// widths, and it writes a label whose access key is underlined as three runs, each at the place
// the program's own font gave it, so that in another font the runs overlap ("TripleSearch").
// Here each font gets a generic family to fall back on (sans-serif, or monospace for a
// fixed-pitch font), and runs that continue each other on one line become one text element, so
// that the viewer lays the label out as a whole.
#pragma once

#include <QByteArray>

namespace vel {

QByteArray WithPortableText(const QByteArray& svg);

}  // namespace vel
