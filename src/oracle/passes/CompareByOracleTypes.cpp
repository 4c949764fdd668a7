// Comparisons by the types of their two sides, as Oracle makes them (SQL Language Reference,
// "Data Type Comparison Rules" and "Implicit Data Conversion"):
// - two CHARs, that is text literals, CHAR columns and concatenations of two CHARs, compare with
//   blank padding: the shorter is padded with blanks, so 'a ' = 'a'. A VARCHAR2 on either side (a
//   VARCHAR2 column, a bind variable, a function's result) means no padding. The tested side is
//   marked, and the emitter gives it the padding collation, which leaves the other side and the
//   plan of a comparison with a bind as they are. DECODE is no comparison here: Oracle compares
//   its values nonpadded.
// - a text compared with a NUMBER is read as a number, ORA-01722 when it is none: a text literal,
//   a CHAR or VARCHAR2 column (on every row, as Oracle reads it) and a bind variable, whose value
//   is converted on its side alone so that an index on the NUMBER column still serves. A text
//   literal against a DATE column is read as a date in the session's date format.
#include <algorithm>
#include <array>
#include <string>

#include "oracle/ast/Walk.h"
#include "oracle/passes/Pass.h"
#include "oracle/passes/StoredColumnType.h"

namespace oracle::passes {
namespace {

using ast::Expr;
using ast::ExprKind;
using ast::ExprPtr;

class Comparisons {
  public:
    Comparisons(const ast::Select* select, const ColumnTypeLookup& columnTypes)
        : select_(select), columnTypes_(columnTypes) {}

    void Rewrite(ExprPtr& slot) {
        Expr& e = *slot;
        std::size_t step = 1;
        std::size_t end = e.args.size();
        if (e.kind == ExprKind::Binary) {
            static constexpr std::array<const char*, 7> kOps = {"=", "<>", "!=", "<",
                                                                ">", "<=", ">="};
            if (std::find(kOps.begin(), kOps.end(), e.text) == kOps.end()) {
                return;
            }
        } else if (e.kind == ExprKind::Case && e.caseOperand) {
            step = 2;  // the WHEN values, not the results
            end -= e.caseElse ? 1 : 0;
        } else if (e.kind != ExprKind::Between && e.kind != ExprKind::InList) {
            return;
        }
        bool allChar = true;
        for (std::size_t k = 1; k < end; k += step) {
            allChar = Compare(e.args[0], e.args[k]) && allChar;
        }
        e.args[0]->blankPadded = allChar && end > 1;
    }

  private:
    // Converts a text literal on one side to the other's type; true when both sides are CHARs.
    bool Compare(ExprPtr& tested, ExprPtr& other) {
        const ColumnType left = TypeOf(*tested);
        const ColumnType right = TypeOf(*other);
        ConvertText(other, *tested, left);
        ConvertText(tested, *other, right);
        return left == ColumnType::Char && right == ColumnType::Char;
    }

    // Converts `text` to the type of `other`, of type `otherSide`, where Oracle does: a text to
    // a number against a NUMBER (a bind variable against a NUMBER column), a text literal to a
    // date against a DATE.
    void ConvertText(ExprPtr& text, const Expr& other, ColumnType otherSide) const {
        const char* function = nullptr;
        if (otherSide == ColumnType::Number) {
            const ColumnType own = TypeOf(*text);
            const bool isText = own == ColumnType::Char || own == ColumnType::Varchar2;
            const bool bindOnColumn =
                text->kind == ExprKind::Bind && other.kind == ExprKind::Column;
            function = isText || bindOnColumn ? "ora_to_number" : nullptr;
        } else if (otherSide == ColumnType::Date && text->kind == ExprKind::String) {
            function = "ora_to_date";
        }
        if (function == nullptr) {
            return;
        }
        auto converted = ast::MakeExpr(ExprKind::BuiltinCall, text->pos, function);
        converted->args.push_back(std::move(text));
        ast::UpdateHeight(*converted);
        text = std::move(converted);
    }

    ColumnType TypeOf(const Expr& e) const {
        switch (e.kind) {
            case ExprKind::String:
                return ColumnType::Char;  // a text literal is a CHAR
            case ExprKind::Number:
                return ColumnType::Number;
            case ExprKind::Unary:
                return e.text != "NOT" && e.args[0]->kind == ExprKind::Number ? ColumnType::Number
                                                                              : ColumnType::Unknown;
            case ExprKind::Column:
                return select_ ? StoredColumnType(*select_, e, columnTypes_) : ColumnType::Unknown;
            case ExprKind::Binary:
                // Two CHARs concatenate to a CHAR; with a VARCHAR2 the result is a VARCHAR2.
                if (e.text == "||") {
                    const bool chars = TypeOf(*e.args[0]) == ColumnType::Char &&
                                       TypeOf(*e.args[1]) == ColumnType::Char;
                    return chars ? ColumnType::Char : ColumnType::Varchar2;
                }
                return ColumnType::Unknown;
            case ExprKind::BuiltinCall:
                return e.text == "ora_to_number" ? ColumnType::Number : ColumnType::Unknown;
            default:
                return ColumnType::Unknown;
        }
    }

    const ast::Select* select_;
    const ColumnTypeLookup& columnTypes_;
};

}  // namespace

void CompareByOracleTypes(ast::Program& program, const ColumnTypeLookup& columnTypes) {
    ast::ForEachQuery(program, [&](ast::Query& query) {
        for (ast::Select& select : query.branches) {
            Comparisons comparisons(&select, columnTypes);
            ast::ForEachExprRoot(select, [&](ExprPtr& root) {
                ast::ForEachSlot(root, [&](ExprPtr& slot) { comparisons.Rewrite(slot); });
            });
        }
    });
    Comparisons outsideQueries(nullptr, columnTypes);
    for (auto& statement : program.statements) {
        ast::ForEachStatementExprRoot(statement, [&](ExprPtr& root) {
            ast::ForEachSlot(root, [&](ExprPtr& slot) { outsideQueries.Rewrite(slot); });
        });
    }
}

}  // namespace oracle::passes
