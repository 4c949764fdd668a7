// The one routine that paints a laid-out page, used alike by the preview viewer, the printer
// and the PDF writer, so that the three show the same pages.
#pragma once

#include <QPointF>

#include "reports/engine/LaidOutDocument.h"

class QPainter;

namespace reports {

// Paints `page` with its top-left corner at `origin` (device pixels), `pixelsPerMm` pixels to
// the millimetre. The painter's device decides the font resolution; the page's paper is not
// painted (the viewer fills it, paper needs none).
void PaintPage(QPainter& painter, const LaidOutPage& page, QPointF origin, double pixelsPerMm);

}  // namespace reports
