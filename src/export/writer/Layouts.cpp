// Column lists of the layouts, as the receiving systems read them.
#include "export/writer/Layouts.h"

#include "database/core/Query.h"

namespace exporter {

// Fields 1-29 of the ERP and 203 layouts; field 30 is the box number, formed by the writer.
const char* const kCommonFields[29] = {
    "COD_FILIAL",
    "SERIE",
    "NUMERO_DOC",
    "NUMERO_ITEM",
    "SEQ_PESAGEM",
    "NUMERO_VOLUME",
    "COD_PRODUTO",
    "COD_REF",
    "DATA_PRODUCAO",
    "DATA_VALIDADE",
    "DATA_CONGELAMENTO",
    "BRANCOS1",
    "PES_LIQUIDO",
    "TARA_INTERNA",
    "TARA_EXTERNA",
    "STATUS_VOLUME",
    "BRANCOS2",
    "LOTE",
    "QTDE_INTERNA",
    "QTDE_EMBALAGEM",
    "COD_HISTORICO_PAD",
    "PES_BRUTO",
    "TMV",
    "HORA",
    "BRANCOS3",
    "TMV2",
    "BRANCOS4",
    "QTDE_AUX",
    "BRANCOS5",
};
// Fields 31-40 of the ERP layout.
const char* const kErpFields[10] = {
    "CODIGO_BARRA", "CODIGO_CAIXAS", "UNIDADE_PRODUCAO", "DATA_EMBALAGEM", "CODIGO_SIF",
    "ID_PALLET",    "TARA_PALLET",   "TARA_RACK",        "TARA_STRECH",    "TARA_CANTONEIRA",
};
// Fields 41-49, only for a box linked to a carcass quarter.
const char* const kTraceabilityFields[9] = {
    "BANDA", "SEQUENCIA_ABATE",   "DATA_ABATE",      "ID_ESPECIE", "SEXO", "ID_IDADE",
    "DIA",   "ID_REGISTRO_ABATE", "CNPJ_FORNECEDOR",
};
const char* const k127Fields[11] = {
    "NUMERO_ETIQUETA",  "CODIGO_PRODUTO",    "ID_IDIOMA",       "PESO_LIQUIDO",
    "QUANTIDADE_PECAS", "PESO_BRUTO",        "data_producao",   "data_congelamento",
    "data_validade",    "cnpj_destinatario", "rastreabilidade",
};

namespace {

bool IsUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::size_t CharacterCount(const std::string& utf8) {
    std::size_t n = 0;
    for (char c : utf8) {
        n += !IsUtf8Continuation(c);
    }
    return n;
}

}  // namespace

std::string FirstCharacters(const std::string& utf8, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t seen = 0; i < utf8.size(); ++i) {
        if (!IsUtf8Continuation(utf8[i]) && seen++ == count) {
            break;
        }
    }
    return utf8.substr(0, i);
}

std::string BoxNumberField(const std::string& stored) {
    auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    std::size_t b = 0;
    std::size_t e = stored.size();
    while (b < e && isBlank(stored[b])) {
        ++b;
    }
    while (e > b && isBlank(stored[e - 1])) {
        --e;
    }
    std::string field = stored.substr(b, e - b);
    const std::size_t chars = CharacterCount(field);
    if (chars < 25) {
        field.append(25 - chars, ' ');
    }
    return field;
}

LineFormatter::LineFormatter(Layout layout, db::Query& rows) : layout_(layout), rows_(rows) {
    auto add = [&](std::vector<Part>& to, const char* name, Part::Form form = Part::Form::AsIs) {
        to.push_back({rows_.FieldByName(name).Index(), form});
    };
    if (layout_ == Layout::P127) {
        for (const char* name : k127Fields) {
            add(parts_, name);
        }
        return;
    }
    for (const char* name : kCommonFields) {
        const std::string n = name;
        const bool shorten = layout_ == Layout::P203 && (n == "NUMERO_DOC" || n == "BRANCOS2");
        add(parts_, name,
            !shorten            ? Part::Form::AsIs
            : n == "NUMERO_DOC" ? Part::Form::First6
                                : Part::Form::First27);
    }
    add(parts_, "NUMERO_ETIQUETA", Part::Form::BoxNumber);
    if (layout_ == Layout::Torvanel) {
        for (const char* name : kErpFields) {
            add(parts_, name);
        }
        for (const char* name : kTraceabilityFields) {
            add(traceability_, name);
        }
        traceabilityFlag_ = rows_.FieldByName("GERAR_RASTREABILIDADE").Index();
    }
}

std::string LineFormatter::Line() const {
    std::string line;
    line.reserve(480);
    auto append = [&](const std::vector<Part>& parts) {
        for (const auto& part : parts) {
            const std::string text = rows_.Fields(part.field).AsString();
            switch (part.form) {
                case Part::Form::AsIs:
                    line += text;
                    break;
                case Part::Form::BoxNumber:
                    line += BoxNumberField(text);
                    break;
                case Part::Form::First6:
                    line += FirstCharacters(text, 6);
                    break;
                case Part::Form::First27:
                    line += FirstCharacters(text, 27);
                    break;
            }
        }
    };
    append(parts_);
    if (traceabilityFlag_ >= 0 && rows_.Fields(traceabilityFlag_).AsFloat() == 1) {
        append(traceability_);
    }
    return line;
}

}  // namespace exporter
