// Oracle number format models for TO_CHAR(number, model) and TO_NUMBER(text, model). Elements
// implemented: 9 0 D G . , the FM prefix, the signs S (first or last), MI and PR (last), $, B,
// the currency symbols L, C and U (first or last), V, EEEE and X; and, each alone, TM, TM9, TME
// and RN. D and G are the session's decimal and group characters; a literal '.' or ',' is always
// a point or a comma; the currency symbols follow the territory.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "oracle/runtime/decimal/Decimal.h"
#include "oracle/runtime/formats/NlsSettings.h"

namespace oracle {

class NumberFormat {
  public:
    // Throws OracleError (ORA-01481) for a malformed model.
    static NumberFormat Parse(std::string_view model);

    std::string Format(const Decimal& value, const NlsSettings& nls) const;
    // TO_NUMBER(text, model); throws OracleError (ORA-01722) for text the model does not fit,
    // UnsupportedError for RN.
    Decimal Read(std::string_view text, const NlsSettings& nls) const;

  private:
    enum class Sign { Default, LeadingS, TrailingS, TrailingMI, TrailingPR };
    enum class Currency { None, Local, Iso, Dual };
    // A model of one element that stands alone.
    enum class Whole { None, TextMinimum, TextMinimumScientific, Roman };

    // One character per element: '9', '0', 'D' (session decimal), '.', 'G' (session group), ','.
    std::vector<char> elements_;
    bool fillMode_ = false;
    int integerPositions_ = 0;
    int fractionPositions_ = 0;
    Sign sign_ = Sign::Default;
    Currency currency_ = Currency::None;
    bool currencyLast_ = false;
    bool dollar_ = false;
    bool blankZero_ = false;   // B
    bool scientific_ = false;  // EEEE
    int shift_ = 0;            // digits after V
    int hexDigits_ = 0;        // X elements (and leading 0s, in elements_)
    bool hexLower_ = false;
    Whole whole_ = Whole::None;
    bool romanLower_ = false;

    std::string Overflow() const;
    std::string Digits(const Decimal& value, char decimal, char group, bool& overflow) const;
    std::string Scientific(const Decimal& value, char decimal) const;
    std::string Hexadecimal(const Decimal& value) const;
    std::string RomanNumeral(const Decimal& value) const;
    std::string CurrencySymbol(const NlsSettings& nls) const;
    // The digits, decimal mark and group separators of a fixed-point model.
    Decimal ReadDigits(std::string_view text, const NlsSettings& nls) const;
};

}  // namespace oracle
