// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled against one layer with one header: one of a layer that the layer does not link, whose
// include must fail to compile, or one of its own, which must build. The header comes from the
// build.
#include VELLANOR_UPWARD_HEADER
