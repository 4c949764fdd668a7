// TO_CHAR, TO_NUMBER and TO_DATE, plus ora_date, which makes a DATE of a day count: rounded to
// the whole second a DATE holds, and marked so that the functions it is passed to convert it
// with the session's date format (the translator wraps an expression it knows to be a DATE).
#include <array>
#include <optional>

#include "oracle/runtime/OracleError.h"
#include "oracle/runtime/calendar/LocalClock.h"
#include "oracle/runtime/decimal/NumberText.h"
#include "oracle/runtime/formats/NumberFormat.h"
#include "oracle/runtime/functions/NlsParameters.h"
#include "oracle/runtime/functions/Registry.h"

namespace oracle {
namespace {

// A TO_CHAR model read both ways once per statement: whether it is a number or a date model
// shows only against the value (a DATE column arrives as a plain number).
struct ToCharModel {
    std::optional<NumberFormat> number;
    std::optional<DateFormat> date;
    std::string numberError;
    std::string dateError;
    // Which error tells more when the model is neither: the number one when the model has a
    // digit (no date element has 9 or 0) or an element of number models only.
    bool numberErrorFirst = false;

    static ToCharModel Compile(std::string_view model) {
        ToCharModel compiled;
        try {
            compiled.number = NumberFormat::Parse(model);
        } catch (const UnsupportedError& e) {
            compiled.numberError = e.what();
            compiled.numberErrorFirst = true;
        } catch (const OracleError& e) {
            compiled.numberError = e.what();
            compiled.numberErrorFirst = model.find_first_of("90") != std::string_view::npos;
        }
        try {
            compiled.date = DateFormat::Parse(model);
        } catch (const OracleError& e) {
            compiled.dateError = e.what();
        }
        return compiled;
    }

    const NumberFormat& Number() const {
        if (!number) {
            throw OracleError(numberError);
        }
        return *number;
    }
    const DateFormat& Date() const {
        if (!date) {
            throw OracleError(dateError);
        }
        return *date;
    }
};

// The session's settings, with those of a third argument ('NLS_NUMERIC_CHARACTERS = ...').
// `overridden` holds them when the call has its own; else the session's are used in place.
const NlsSettings& CallNls(const FunctionCall& call, NlsSettings& overridden) {
    if (call.ArgCount() < 3) {
        return call.Nls();
    }
    overridden = call.Compiled(2, NlsOverrides::Parse)->Apply(call.Nls());
    return overridden;
}

void ToChar(FunctionCall& call) {
    if (call.AnyNull()) {
        call.ReturnNull();
        return;
    }
    if (call.ArgCount() == 1) {
        call.ReturnText(call.Text(0));
        return;
    }
    const auto model = call.Compiled(1, ToCharModel::Compile);
    NlsSettings overridden;
    const NlsSettings& nls = CallNls(call, overridden);
    const bool asDate = call.IsDate(0) || (!call.IsText(0) && !model->number &&
                                           (model->date || !model->numberErrorFirst));
    if (asDate) {
        call.ReturnText(model->Date().Format(call.DayCount(0), nls.dateLocale));
    } else {
        // Text is read as a number first, as Oracle does for TO_CHAR(text, model).
        call.ReturnText(model->Number().Format(call.Number(0), nls));
    }
}

void ToNumber(FunctionCall& call) {
    if (call.AnyNull()) {
        call.ReturnNull();
        return;
    }
    if (call.ArgCount() >= 2 && call.IsText(0)) {
        const auto model = call.Compiled(1, NumberFormat::Parse);
        NlsSettings overridden;
        call.ReturnNumber(model->Read(call.RawText(0), CallNls(call, overridden)));
        return;
    }
    call.ReturnNumber(call.Number(0));
}

// TO_DATE(x [, model]): a DATE or number argument is first turned into text by the session's
// date format, as Oracle does, so its time is lost unless that format shows it.
void ToDate(FunctionCall& call) {
    if (call.AnyNull()) {
        call.ReturnNull();
        return;
    }
    const DateLocale& locale = call.Nls().dateLocale;
    const std::string text = call.IsText(0)
                                 ? std::string(call.RawText(0))
                                 : call.SessionDateFormat().Format(call.DayCount(0), locale);
    std::shared_ptr<const DateFormat> model;
    if (call.ArgCount() == 2) {
        model = call.Compiled(1, DateFormat::Parse);
    }
    const DateFormat& format = model ? *model : call.SessionDateFormat();
    call.ReturnDate(format.Read(text, CurrentLocalTime(), locale));
}

void MarkAsDate(FunctionCall& call) {
    if (call.IsNull(0)) {
        call.ReturnNull();
        return;
    }
    call.ReturnDate(RoundToSecond(call.DayCount(0)));
}

constexpr std::array kFunctions = {
    FunctionSpec{"ora_to_char", 1, 3, Invoke<ToChar>},
    FunctionSpec{"ora_to_number", 1, 3, Invoke<ToNumber>},
    FunctionSpec{"ora_to_date", 1, 2, Invoke<ToDate>},
    FunctionSpec{"ora_date", 1, 1, Invoke<MarkAsDate>},
};

}  // namespace

std::span<const FunctionSpec> ConversionFunctions() {
    return kFunctions;
}

}  // namespace oracle
