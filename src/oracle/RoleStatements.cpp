// Recognising the statements that enable a role, by their tokens.
#include "oracle/RoleStatements.h"

#include "oracle/base/DialectError.h"
#include "oracle/lexer/Lexer.h"

namespace oracle {

bool SetsRole(std::string_view sql) {
    try {
        const auto tokens = Tokenize(sql);
        if (tokens.size() > 2 && tokens[0].IsKeyword("SET") && tokens[1].IsKeyword("ROLE")) {
            return true;
        }
        for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
            if (tokens[i].IsKeyword("DBMS_SESSION") && tokens[i + 1].IsOperator(".") &&
                tokens[i + 2].IsKeyword("SET_ROLE")) {
                return true;
            }
        }
        return false;
    } catch (const DialectError&) {
        return false;
    }
}

}  // namespace oracle
