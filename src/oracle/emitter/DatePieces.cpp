#include "oracle/emitter/DatePieces.h"

#include "oracle/emitter/IntegerLiterals.h"

#include <array>
#include <string_view>
#include <vector>

#include "text/AsciiCase.h"

namespace oracle::emitter {

using ast::Expr;
using ast::ExprKind;

namespace {

// One element or punctuation character of a model.
struct Item {
    std::size_t modelBegin;
    std::size_t modelLength;
    std::size_t width;  // of its text in every formatted date
    bool element;
};

// The model's items when every one has a fixed width, else nothing. Element names are matched
// as the runtime matches them, longest first at each place; a model holding a longer element
// that starts like one of these (DDD, MON, HH, SSSSS...) is refused.
std::optional<std::vector<Item>> FixedWidthItems(std::string_view model) {
    struct Element {
        std::string_view name;
        std::size_t width;
    };
    static constexpr std::array<Element, 6> kElements = {Element{"YYYY", 4}, Element{"HH24", 2},
                                                         Element{"DD", 2},   Element{"MM", 2},
                                                         Element{"MI", 2},   Element{"SS", 2}};
    const std::string upper = text::AsciiUpper(std::string(model));
    if (upper.find("DDD") != std::string::npos || upper.find("SSSSS") != std::string::npos) {
        return std::nullopt;
    }
    std::vector<Item> items;
    for (std::size_t at = 0; at < upper.size();) {
        if (std::string_view("/-:., ").find(upper[at]) != std::string_view::npos) {
            items.push_back({at, 1, 1, false});
            ++at;
            continue;
        }
        bool matched = false;
        for (const Element& element : kElements) {
            if (std::string_view(upper).substr(at, element.name.size()) == element.name) {
                items.push_back({at, element.name.size(), element.width, true});
                at += element.name.size();
                matched = true;
                break;
            }
        }
        if (!matched) {
            return std::nullopt;
        }
    }
    return items;
}

// A value that is a DATE or NULL, never a text or a number without the date mark.
bool IsDateValue(const Expr& e) {
    return e.kind == ExprKind::BuiltinCall && !e.window &&
           ((e.text == "ora_date" && e.args.size() == 1) || e.text == "ora_to_date");
}

std::optional<DatePiece> AsToChar(const Expr& e) {
    if (e.kind != ExprKind::BuiltinCall || e.text != "ora_to_char" || e.window ||
        e.args.size() != 2 || !IsDateValue(*e.args[0]) || e.args[1]->kind != ExprKind::String ||
        !FixedWidthItems(e.args[1]->text)) {
        return std::nullopt;
    }
    return DatePiece{e.args[0].get(), e.args[1]->text};
}

// The same value on every evaluation in a row: one column of the row, marked as a date.
bool SameDate(const Expr& a, const Expr& b) {
    return a.text == "ora_date" && b.text == "ora_date" && a.args.size() == 1 &&
           b.args.size() == 1 && a.args[0]->kind == ExprKind::Column &&
           b.args[0]->kind == ExprKind::Column && a.args[0]->names == b.args[0]->names &&
           !a.args[0]->outerJoin && !b.args[0]->outerJoin;
}

}  // namespace

std::optional<DatePiece> AsDatePiece(const Expr& e) {
    if (e.kind != ExprKind::BuiltinCall || e.text != "ora_substr" || e.window) {
        return AsToChar(e);
    }
    const auto position = e.args.size() == 3 ? IntegerLiteral(*e.args[1]) : std::nullopt;
    const auto length = e.args.size() == 3 ? IntegerLiteral(*e.args[2]) : std::nullopt;
    if (!position || !length || *position < 1 || *length < 1) {
        return std::nullopt;
    }
    auto whole = AsToChar(*e.args[0]);
    if (!whole) {
        return std::nullopt;
    }
    // The items whose text runs from position to position + length - 1 of the formatted date,
    // as the part of the model that gives them.
    const auto begin = static_cast<std::size_t>(*position - 1);
    const auto end = begin + static_cast<std::size_t>(*length);
    const auto items = FixedWidthItems(whole->format);
    std::size_t at = 0;  // in the formatted text
    std::optional<std::size_t> modelBegin;
    bool anyElement = false;
    for (const Item& item : *items) {
        if (at == begin) {
            modelBegin = item.modelBegin;
        }
        at += item.width;
        if (modelBegin) {
            anyElement = anyElement || item.element;
            if (at == end && anyElement) {
                return DatePiece{whole->date, whole->format.substr(
                                                  *modelBegin, item.modelBegin + item.modelLength -
                                                                   *modelBegin)};
            }
            if (at >= end) {
                return std::nullopt;
            }
        }
    }
    return std::nullopt;
}

std::optional<DatePiece> Joined(const DatePiece& first, const DatePiece& second) {
    if (!SameDate(*first.date, *second.date)) {
        return std::nullopt;
    }
    const std::string format = first.format + second.format;
    const auto items = FixedWidthItems(format);
    const auto firstItems = FixedWidthItems(first.format);
    const auto secondItems = FixedWidthItems(second.format);
    // Joined, the two models must read as the items of one followed by those of the other.
    if (!items || !firstItems || !secondItems ||
        items->size() != firstItems->size() + secondItems->size()) {
        return std::nullopt;
    }
    return DatePiece{first.date, format};
}

}  // namespace oracle::emitter
