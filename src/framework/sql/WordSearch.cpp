// Case mapping, the predicate and the filter line of the word search.
#include "framework/sql/WordSearch.h"

#include "framework/sql/SqlSections.h"

namespace framework {

std::string AsciiUpper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

std::string AsciiLower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

std::string TrimBlanks(const std::string& text) {
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && blank(text[begin])) {
        ++begin;
    }
    while (end > begin && blank(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

std::string Predicado(const std::string& operador, const std::string& valor) {
    const std::string value = TrimBlanks(valor);
    if (operador == "Contendo") {
        return "LIKE " + QuoteLiteral("%" + value + "%") + " ";
    }
    if (operador == "Iniciado") {
        return "LIKE " + QuoteLiteral(value + "%") + " ";
    }
    if (operador == "Finalizado") {
        return "LIKE " + QuoteLiteral("%" + value) + " ";
    }
    return operador + " " + QuoteLiteral(value) + " ";
}

std::string FilterLine(const std::string& column, CaseMode mode, const std::string& operador,
                       const std::string& word) {
    std::string expression;
    std::string value;
    switch (mode) {
        case CaseMode::Upper:
            expression = "Upper(" + QuoteIdentifier(column) + ")";
            value = AsciiUpper(word);
            break;
        case CaseMode::Lower:
            expression = "Lower(" + QuoteIdentifier(column) + ")";
            value = AsciiLower(word);
            break;
        case CaseMode::Identical:
            expression = QuoteIdentifier(column);
            value = word;
            break;
    }
    return "WHERE " + expression + " " + Predicado(operador, value);
}

}  // namespace framework
