// The laid-out pages of the layout documents: page counts, every text and table row on its page
// in reading order, the block restriction beside its rows, and texts that stay inside their
// cells, clear of the rules, of each other and of the letterhead's header band and footer.
#include <QImage>
#include <QString>
#include <algorithm>
#include <cmath>

#include "LayoutDocumentsFixture.h"
#include "PdfText.h"
#include "reports/engine/TextMetrics.h"

namespace layout_documents_test {
namespace {

using reports::ElementKind;
using reports::PlacedItem;

constexpr double kTolerance = 0.05;  // mm

bool IsText(const PlacedItem& item) {
    return item.kind != ElementKind::Line && item.kind != ElementKind::Rectangle &&
           item.kind != ElementKind::Image;
}

// Texts of a page from top to bottom, left to right.
std::vector<const PlacedItem*> ReadingOrder(const reports::LaidOutPage& page) {
    std::vector<const PlacedItem*> texts;
    for (const PlacedItem& item : page.items) {
        if (IsText(item)) {
            texts.push_back(&item);
        }
    }
    std::stable_sort(texts.begin(), texts.end(), [](const PlacedItem* a, const PlacedItem* b) {
        if (std::abs(a->box.top - b->box.top) > kTolerance) {
            return a->box.top < b->box.top;
        }
        return a->box.left < b->box.left;
    });
    return texts;
}

std::string Joined(const std::vector<const PlacedItem*>& items) {
    std::string joined;
    for (const PlacedItem* item : items) {
        joined += item->text + ' ';
    }
    return joined;
}

// Where the text's ink lies: its measured width placed in its box as aligned.
reports::BoxMm InkOf(const PlacedItem& item) {
    const reports::TextMetrics metrics(item.font);
    const double width = metrics.Width(QString::fromStdString(item.text));
    double left = item.box.left;
    if (item.align == reports::HAlign::Center) {
        left += (item.box.width - width) / 2;
    } else if (item.align == reports::HAlign::Right) {
        left += item.box.width - width;
    }
    return {left, item.box.top, width, metrics.LineHeight()};
}

struct Rule {
    double x1, y1, x2, y2;
};

std::vector<Rule> RulesOf(const reports::LaidOutPage& page) {
    std::vector<Rule> rules;
    for (const PlacedItem& item : page.items) {
        const auto& b = item.box;
        if (item.kind == ElementKind::Line) {
            rules.push_back(b.height > b.width ? Rule{b.left, b.top, b.left, b.top + b.height}
                                               : Rule{b.left, b.top, b.left + b.width, b.top});
        } else if (item.kind == ElementKind::Rectangle) {
            const double r = b.left + b.width;
            const double d = b.top + b.height;
            rules.insert(rules.end(), {Rule{b.left, b.top, r, b.top}, Rule{b.left, d, r, d},
                                       Rule{b.left, b.top, b.left, d}, Rule{r, b.top, r, d}});
        }
    }
    return rules;
}

bool Crosses(const Rule& rule, const reports::BoxMm& ink) {
    const double right = ink.left + ink.width;
    const double bottom = ink.top + ink.height;
    if (rule.y1 == rule.y2) {
        return rule.y1 > ink.top && rule.y1 < bottom && rule.x1 < right && rule.x2 > ink.left;
    }
    return rule.x1 > ink.left && rule.x1 < right && rule.y1 < bottom && rule.y2 > ink.top;
}

bool Overlap(const reports::BoxMm& a, const reports::BoxMm& b) {
    return a.left < b.left + b.width - kTolerance && b.left < a.left + a.width - kTolerance &&
           a.top < b.top + b.height - kTolerance && b.top < a.top + a.height - kTolerance;
}

TEST_F(LayoutDocumentsFixture, EveryTextAndTableRowIsOnItsPageInOrder) {
    for (const DocumentCase& c : DocumentCases()) {
        SCOPED_TRACE(c.name);
        const auto doc = c.make(q_layout).PrintToDevices();
        ASSERT_EQ(doc.pages.size(), c.pages.size());
        for (std::size_t p = 0; p < c.pages.size(); ++p) {
            SCOPED_TRACE("page " + std::to_string(p + 1));
            testing_support::ExpectInOrder(Joined(ReadingOrder(doc.pages[p])), InOrder(c.pages[p]));
        }
    }
}

// The block's lines lie in the restriction column, from the top of row "377 a 377" to the rule
// under row "434 a 447", and read as the one restriction.
TEST_F(LayoutDocumentsFixture, TheRestrictionOfTheLast447ByteFieldsStandsBesideThemAsOneBlock) {
    const auto doc = exporter::ErpLayoutDocument(q_layout).PrintToDevices();
    ASSERT_EQ(doc.pages.size(), 3u);
    const auto& page = doc.pages[1];
    const auto texts = ReadingOrder(page);
    const auto top = std::find_if(texts.begin(), texts.end(),
                                  [](const PlacedItem* i) { return i->text == "377 a 377"; });
    const auto last = std::find_if(texts.begin(), texts.end(),
                                   [](const PlacedItem* i) { return i->text == "434 a 447"; });
    ASSERT_TRUE(top != texts.end() && last != texts.end());
    double bottom = 297;
    for (const Rule& rule : RulesOf(page)) {
        if (rule.y1 == rule.y2 && rule.y1 > (*last)->box.top) {
            bottom = std::min(bottom, rule.y1);
        }
    }
    std::vector<const PlacedItem*> block;
    for (const PlacedItem* item : texts) {
        if (item->box.left >= 169 - kTolerance && item->box.top >= (*top)->box.top - 1 &&
            item->box.top < bottom) {
            block.push_back(item);
        }
    }
    ASSERT_GT(block.size(), 1u);
    EXPECT_EQ(Joined(block), kBlockRestriction + ' ');
    EXPECT_GE(block.front()->box.top, (*top)->box.top - 1);
    EXPECT_LE(InkOf(*block.back()).top + InkOf(*block.back()).height, bottom);
}

// A text cut at its box, run over a rule, over another text, or drowned in the letterhead's
// header band (to 18 mm from the top) or footer (from 280 mm) is a fault of the definitions.
TEST_F(LayoutDocumentsFixture, TextsStayInTheirBoxesClearOfRulesEachOtherAndTheLetterhead) {
    for (const DocumentCase& c : DocumentCases()) {
        const auto doc = c.make(q_layout).PrintToDevices();
        for (std::size_t p = 0; p < doc.pages.size(); ++p) {
            SCOPED_TRACE(c.name + " page " + std::to_string(p + 1));
            const auto& page = doc.pages[p];
            ASSERT_FALSE(page.items.empty());
            const PlacedItem& letterhead = page.items.front();
            EXPECT_EQ(letterhead.kind, ElementKind::Image) << "painted first, behind the text";
            EXPECT_NEAR(letterhead.box.top, 1, kTolerance);
            EXPECT_NEAR(letterhead.box.width, 210, kTolerance);
            EXPECT_NEAR(letterhead.box.height, 286, kTolerance);
            EXPECT_FALSE(QImage(QString::fromStdString(letterhead.text)).isNull());
            const auto rules = RulesOf(page);
            const auto texts = ReadingOrder(page);
            for (std::size_t i = 0; i < texts.size(); ++i) {
                const PlacedItem& item = *texts[i];
                const reports::BoxMm ink = InkOf(item);
                SCOPED_TRACE(item.text);
                EXPECT_LE(ink.width, item.box.width + kTolerance) << "cut at its box";
                EXPECT_GE(ink.left, item.box.left - kTolerance);
                EXPECT_GE(ink.top, 18);
                EXPECT_LE(ink.top + ink.height, 280);
                for (const Rule& rule : rules) {
                    EXPECT_FALSE(Crosses(rule, ink))
                        << "rule " << rule.x1 << "," << rule.y1 << " " << rule.x2 << "," << rule.y2;
                }
                for (std::size_t j = i + 1; j < texts.size(); ++j) {
                    EXPECT_FALSE(Overlap(ink, InkOf(*texts[j]))) << texts[j]->text;
                }
            }
        }
    }
}

}  // namespace
}  // namespace layout_documents_test
