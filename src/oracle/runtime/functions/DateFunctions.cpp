// ADD_MONTHS, LAST_DAY, MONTHS_BETWEEN and NEXT_DAY. A text argument where a date goes is read
// with the session's date format, as Oracle converts it; the results keep the time of the date.
#include <array>

#include "oracle/runtime/CaseMapping.h"
#include "oracle/runtime/OracleError.h"
#include "oracle/runtime/calendar/DateCalendar.h"
#include "oracle/runtime/functions/Registry.h"

namespace oracle {
namespace {

void AddMonthsTo(FunctionCall& call) {
    if (call.AnyNull()) {
        call.ReturnNull();
        return;
    }
    call.ReturnDate(AddMonths(call.Date(0), call.WholeNumber(1)));
}

void LastDay(FunctionCall& call) {
    if (call.IsNull(0)) {
        call.ReturnNull();
        return;
    }
    call.ReturnDate(LastDayOfMonth(call.Date(0)));
}

void MonthsBetweenDates(FunctionCall& call) {
    if (call.AnyNull()) {
        call.ReturnNull();
        return;
    }
    call.ReturnExact(MonthsBetween(call.Date(0), call.Date(1)), false);
}

// The weekday (0 Sunday) a day name of the session's date language gives: the abbreviation is
// the least that is read, and whatever follows it is ignored, as Oracle does.
int WeekdayNamed(std::string_view text, const DateLocale& locale) {
    const std::string upper = ToUpper(text);
    const auto& abbreviations = locale.Names().dayAbbreviations;
    for (std::size_t i = 0; i < abbreviations.size(); ++i) {
        if (upper.rfind(abbreviations[i], 0) == 0) {
            return static_cast<int>(i);
        }
    }
    throw OracleError("ORA-01846: not a valid day of the week");
}

// NEXT_DAY(d, day): the first day named `day` later than d.
void NextDay(FunctionCall& call) {
    if (call.AnyNull()) {
        call.ReturnNull();
        return;
    }
    const DateTimeParts date = SplitDayCount(call.Date(0));
    const int wanted = WeekdayNamed(call.Text(1), call.Nls().dateLocale);
    const int ahead = (wanted - Weekday(JoinDayCount(date)) + 6) % 7 + 1;
    call.ReturnDate(JoinDayCount(AddSeconds(date, ahead * 86400LL)));
}

constexpr std::array kFunctions = {
    FunctionSpec{"ora_add_months", 2, 2, Invoke<AddMonthsTo>},
    FunctionSpec{"ora_last_day", 1, 1, Invoke<LastDay>},
    FunctionSpec{"ora_months_between", 2, 2, Invoke<MonthsBetweenDates>},
    FunctionSpec{"ora_next_day", 2, 2, Invoke<NextDay>},
};

}  // namespace

std::span<const FunctionSpec> DateFunctions() {
    return kFunctions;
}

}  // namespace oracle
