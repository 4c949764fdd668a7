// Oracle datetime format models (DD/MM/YYYY, HH24:MI:SS, DD-MON-RR, ...) for TO_CHAR of a date
// and for TO_DATE. Elements implemented: D DD DDD DY DAY MM MON MONTH RM Q W WW IW J SYYYY YYYY
// Y,YYY YYY YY Y IYYY IYY IY I RRRR RR SCC CC HH HH12 HH24 MI SS SSSSS AM PM A.M. P.M. AD BC A.D.
// B.C., the TH, SP, SPTH and THSP suffixes of number elements (output only, in English), the FM
// and FX modifiers, punctuation and "quoted text". Every other element is refused when the model
// is read, naming it; TO_DATE refuses those Oracle takes for output only (ORA-01820). Names of
// months and days follow the date language, the first day of the week (D) the territory.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "oracle/runtime/calendar/DateLocale.h"
#include "oracle/runtime/calendar/DateTime.h"

namespace oracle {

class DateFormat {
  public:
    enum class Element {
        Literal,
        FillMode,
        ExactMode,
        Day,
        DayOfWeek,
        DayOfYear,
        DayName,
        DayAbbreviation,
        WeekOfMonth,
        WeekOfYear,
        IsoWeek,
        Quarter,
        Julian,
        Month,
        MonthAbbreviation,
        MonthName,
        RomanMonth,
        SignedYear4,
        YearWithComma,
        Year4,
        Year3,
        Year2,
        Year1,
        IsoYear4,
        IsoYear3,
        IsoYear2,
        IsoYear1,
        RoundYear4,
        RoundYear2,
        Century,
        SignedCentury,
        Era,
        EraDotted,
        Hour24,
        Hour12,
        Minute,
        Second,
        SecondOfDay,
        Meridian,
        MeridianDotted,
    };
    // How a word element is written in the model: MON, Mon or mon.
    enum class LetterCase { Upper, Capitalized, Lower };
    // What follows a number element: its ordinal suffix (5TH), the number spelled (FIVE), or
    // both (FIFTH).
    enum class Suffix { None, Ordinal, Spelled, SpelledOrdinal };

    struct Item {
        Element element = Element::Literal;
        std::string literal;  // Literal only; quoted text without its quotes
        bool quoted = false;
        LetterCase letterCase = LetterCase::Upper;
        Suffix suffix = Suffix::None;
        LetterCase suffixCase = LetterCase::Upper;  // of a TH suffix as written
    };

    // Throws OracleError (ORA-01821) for a model it cannot read, UnsupportedError for an Oracle
    // element this layer does not implement.
    static DateFormat Parse(std::string_view model);

    // TO_CHAR(date, model) of a day count (rounded to the second).
    std::string Format(double dayCount, const DateLocale& locale = {}) const;
    // TO_DATE(text, model): a day count; throws OracleError with Oracle's message for text that
    // does not fit the model. `now` gives the defaults: current year and month, RR's century.
    double Read(std::string_view text, const DateTimeParts& now,
                const DateLocale& locale = {}) const;

  private:
    std::vector<Item> items_;
};

// The months in Roman numerals (RM), January first.
inline constexpr std::array<std::string_view, 12> kRomanMonths = {
    "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};

// RR's rule: a two-digit year goes to the century that puts it nearest the current year.
int ResolveRoundYear(int twoDigitYear, int currentYear);

}  // namespace oracle
