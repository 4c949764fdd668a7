// VELQA.SO_NUMERO (the digits of a text) and VELQA.PKG_ERRO.MENSAGEM_ERRO (the user-facing
// wording of an error message).
#include <string>

#include "erp/ErrorWording.h"
#include "erp/Sql.h"
#include "erp/routines/Routine.h"

namespace erp::routines {
namespace {

void SoNumero(sqlite3_context* context, int, sqlite3_value** args) {
    const auto text = ArgumentText(args[0]);
    std::string digits;
    for (char c : text.value_or("")) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    // Oracle has no empty text: a text without digits gives NULL.
    if (digits.empty()) {
        sqlite3_result_null(context);
    } else {
        sqlite3_result_text(context, digits.c_str(), static_cast<int>(digits.size()),
                            SQLITE_TRANSIENT);
    }
}

void MensagemErro(sqlite3_context* context, int, sqlite3_value** args) {
    Guarded(context, [context, args] {
        const auto message = ArgumentText(args[0]);
        if (!message) {
            sqlite3_result_null(context);
            return;
        }
        const std::string wording =
            WordErrorMessage(*message, ReadWordingPatterns(sqlite3_context_db_handle(context)));
        sqlite3_result_text(context, wording.c_str(), static_cast<int>(wording.size()),
                            SQLITE_TRANSIENT);
    });
}

constexpr Routine kRoutines[] = {
    {"VELQA.SO_NUMERO", 1, Effect::Pure, SoNumero},
    {"VELQA.PKG_ERRO.MENSAGEM_ERRO", 1, Effect::ReadsDatabase, MensagemErro},
};

}  // namespace

std::span<const Routine> TextRoutines() {
    return kRoutines;
}

}  // namespace erp::routines
