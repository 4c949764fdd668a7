// The pages of a report as the layout computed them: every item with its final text and its box
// in millimetres from the page's top-left corner. Painting reads this and decides nothing.
#pragma once

#include <string>
#include <vector>

#include "reports/engine/ReportDefinition.h"

namespace reports {

struct BoxMm {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

struct PlacedItem {
    ElementKind kind = ElementKind::Label;
    std::string name;  // the element's name
    BoxMm box;
    std::string text;  // texts; the picture file of an image
    FontSpec font;
    HAlign align = HAlign::Left;
    double lineWidth = 0;  // points
};

struct LaidOutPage {
    std::vector<PlacedItem> items;
};

struct LaidOutDocument {
    double pageWidth = 0;
    double pageHeight = 0;
    std::vector<LaidOutPage> pages;
};

}  // namespace reports
