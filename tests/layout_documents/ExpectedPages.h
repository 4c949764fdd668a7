// What each layout documentation page must print, in order, as the layouts are documented for
// the importing party: the texts above the table and the table's rows, cell by cell. Written
// from the layout documentation itself, not from the report definitions.
#pragma once

#include <string>
#include <vector>

namespace layout_documents_test {

// A table row's cells from left to right; an empty cell prints nothing.
using Row = std::vector<std::string>;

// One printed page. It is filled by position in the functions below, so reordering the members
// would change what their braces mean. The tests pair a document's pages with these by index, and
// InOrder flattens one into the sequence to look for.
struct ExpectedPage {
    std::vector<std::string> texts;  // title, headings, text lines and size line, in order
    // Goes into InOrder unfiltered, unlike the row cells, so an empty heading would be expected as
    // an empty text.
    Row header;
    // Each row has as many cells as the header, four in the position tables and three in the CSV
    // one; nothing checks this, so a missing cell would only show up as a text not looked for.
    std::vector<Row> rows;
};

// The CNPJ the tests give the 127-position document.
inline const std::string kTestCnpj = "12.345.678/0001-95";

// The restriction printed once beside the rows "377 a 377" to "434 a 447".
inline const std::string kBlockRestriction =
    "Campos obrigatórios na caso o registro do aquivo tenha 447 bytes";

// Cells are position range, type, description and restriction. The ranges are plain strings that
// nothing here computes with, so a moved field has to be edited by hand in every later row. The
// weight examples have three implied decimals in six digits: 53,5 kg is 53,500 and is written
// 053500, filling positions 85 to 90.
inline const std::vector<Row> kErpPage1 = {
    {"1 a 3", "Alfa-Numérico", "Código da Filial", ""},
    {"4 a 6", "Numérico", "Série do Documento", "Obrigatório"},
    {"7 a 15", "Numérico", "Número do documento com 9 posições e zeros a  esquerda", "Obrigatório"},
    {"16 a 18", "Numérico", "No. do item do documento com 3 posições e zeros a esquerda", ""},
    {"19 a 24", "Numérico",
     "Seq. de pesagem com 6 posições e zeros a esquerda, não pode se repetir no arquivo", ""},
    {"25 a 36", "Alfa-Numérico", "Cod Filial + Série Volume + Numero volume (Mandar com 12 zeros)",
     ""},
    {"37 a 48", "Alfa-Numérico", "Cod. Produto com 12 posições alinhado a esquerda", "Obrigatório"},
    {"49 a 52", "Alfa-Numérico", "Cod. Referencia do Produto fixo  0 + mais 3 espaços", ""},
    {"53 a 60", "Alfa-Numérico", "Data de produção do volume", "Obrigatório"},
    {"61 a 68", "Alfa-Numérico", "Data de Validade do volume", "Obrigatório"},
    {"69 a 76", "Alfa-Numérico", "Data de congelamento do volume", ""},
    {"77 a 84", "Alfa-Numérico", "Brancos", ""},
    {"85 a 90", "Numérico", "Peso Líquido - Qtde KG com 3 decimais Ex. 53,5 kg ficaria 053500",
     "Obrigatório"},
    {"91 a 96", "Numérico", "Tara Interna - com 3 decimais Ex. 100 g ficaria 000100",
     "Obrigatório"},
    {"97 a 102", "Numérico", "Tara Externa - com 3 decimais Ex. 1 kg ficaria 001000",
     "Obrigatório"},
    {"103 a 103", "Alfa-Numérico", "E = em estoque, B = Baixado (Mandar com B)", ""},
    {"104 a 130", "Alfa-Numérico", "Brancos", ""},
    {"131 a 140", "Alfa-Numérico", "Preencher com * + 9 espaços em branco", ""},
    {"141 a 143", "Numérico", "Quant. Interna do Volume", ""},
    {"144 a 146", "Numérico", "Quant. dentro das embalagens dentro do volume", ""},
    {"147 a 149", "Alfa-Numérico", "Brancos", ""},
    {"150 a 155", "Numérico", "Peso Bruto - Qtde KG com 3 decimais Ex. 53,5 kg ficaria 053500",
     "Obrigatório"},
    {"156 a 158", "Alfa-Numérico", "Preencher com TMV", ""},
    {"159 a 164", "Numérico", "Hora de geração do volume Ex. 14h:48m:09s ' 144809", ""},
    {"165 a 171", "Alfa-Numérico", "Brancos", ""},
    {"171 a 171", "Alfa-Numérico", "Preencger com TMV", ""},
    {"174 a 174", "Alfa-Numérico", "Brancos", ""},
    {"175 a 180", "Numérico", "Qtde PC/CX com 3 decimais Ex. 2 PC ficaria 002000", "Obrigatório"},
    {"181 a 181", "Alfa-Numérico", "Brancos", ""},
    {"182 a 206", "Numérico", "Numero caixa + Brancos (10 Para o numero da caixa + 15 brancos)",
     "Obrigatório"},
    {"207 a 246", "Alfa-Numérico", "Codigo de Barras", ""},
    {"247 a 260", "Alfa-Numérico", "Número Caixa", ""},
    {"261 a 320", "Alfa-Numérico", "Unidade de Produção", ""},
    {"321 a 328", "Alfa-Numérico", "Data da Embalagem (formato DDMMYYYY)", ""},
    {"329 a 332", "Alfa-Numérico", "Número SIF", ""},
};
// Continues the table of page 1 at position 333. The shorter record ends with "371 a 376"; the
// nine rows from "377 a 377" on exist only in the 447-byte one. The restriction stands in the
// first of those rows but applies to all nine. ErpPage2Rows finds that row by its index, 5, so a
// row added or removed above it must change the index there as well.
inline const std::vector<Row> kErpPage2 = {
    {"333 a 352", "Numérico", "ID Pallet", ""},
    {"353 a 358", "Numérico", "Tara Pallet", ""},
    {"359 a 364", "Numérico", "Tara Rack", ""},
    {"365 a 370", "Numérico", "Tara Strech", ""},
    {"371 a 376", "Numérico", "Tara Cantoneira", ""},
    {"377 a 377", "Numérico", "Banda (1 ou 2)",
     "Campos obrigatórios na caso o registro do aquivo tenha 447 bytes"},
    {"378 a 381", "Numérico", "Sequência Abate Exemplo 0001", ""},
    {"382 a 389", "Numérico", "Data de Abate DDMMYYYY", ""},
    {"390 a 398", "Numérico", "Id Espécie Animal", ""},
    {"399 a 399", "Alfa-Numérico", "Sexo M ou F", ""},
    {"400 a 408", "Numérico", "Id Idade Animal", ""},
    {"409 a 424", "Numérico", "D.I.A", ""},
    {"425 a 433", "Numérico", "Id Registro Abate", ""},
    {"434 a 447", "Numérico", "CNPJ Fornecedor", ""},
};
// Fields here are separated rather than placed by position, so the rows have no range or type
// cell, and their order is the order of the fields in the file. The last row prints "SIF" as both
// name and description, and InOrder therefore lists it twice.
inline const std::vector<Row> kCsvPage = {
    {"NúmeroCaixa", "Número da Caixa que esta no código de Barras", "Obrigatório"},
    {"Código Produto", "Código do Produto para ser identificado", "Obrigatório"},
    {"Data Produção", "Data de produção do volume", "Obrigatório"},
    {"Data Validade", "Data de Validade do volume", "Obrigatório"},
    {"Peso Líquido", "Peso Líquido do Produto", "Obrigatório"},
    {"Embalagem Primária", "Tara Interna com 3 decimais", "Obrigatório"},
    {"Embalagem Secundária", "Tara Externa com 3 decimais", "Obrigatório"},
    {"Peso Bruto", "Peso Bruto de Qtde KG com 3 decimais", "Obrigatório"},
    {"Quantidade Peças", "Qtde PC/CX com 3 decimais", "Obrigatório"},
    {"SIF", "SIF", "Obrigatório"},
};
// Same fields as the start of the ERP record, but the document number has 6 positions instead of
// 9, so each later field starts three positions earlier: the product code at 34 instead of 37, the
// box number at 179 instead of 182.
inline const std::vector<Row> k203 = {
    {"1 a 3", "Alfa-Numérico", "Código da Filial", ""},
    {"4 a 6", "Numérico", "Série do Documento", "Obrigatório"},
    {"7 a 12", "Numérico", "Número do documento com 6 posições e zeros a  esquerda", "Obrigatório"},
    {"13 a 15", "Numérico", "No. do item do documento com 3 posições e zeros a esquerda", ""},
    {"16 a 21", "Numérico",
     "Seq. de pesagem com 6 posições e zeros a esquerda, não pode se repetir no arquivo", ""},
    {"22 a 33", "Alfa-Numérico", "Cod Filial + Série Volume + Numero volume (Mandar com 12 zeros)",
     ""},
    {"34 a 45", "Alfa-Numérico", "Cod. Produto com 12 posições alinhado a esquerda", "Obrigatório"},
    {"46 a 49", "Alfa-Numérico", "Cod. Referencia do Produto fixo  0 + mais 3 espaços", ""},
    {"50 a 57", "Alfa-Numérico", "Data de produção do volume", "Obrigatório"},
    {"58 a 65", "Alfa-Numérico", "Data de Validade do volume", "Obrigatório"},
    {"66 a 73", "Alfa-Numérico", "Data de congelamento do volume", ""},
    {"74 a 81", "Alfa-Numérico", "Brancos", ""},
    {"82 a 87", "Numérico", "Peso Líquido - Qtde KG com 3 decimais Ex. 53,5 kg ficaria 053500",
     "Obrigatório"},
    {"88 a 93", "Numérico", "Tara Interna - com 3 decimais Ex. 100 g ficaria 000100",
     "Obrigatório"},
    {"94 a 99", "Numérico", "Tara Externa - com 3 decimais Ex. 1 kg ficaria 001000", "Obrigatório"},
    {"100 a 100", "Alfa-Numérico", "E = em estoque, B = Baixado (Mandar com B)", ""},
    {"101 a 127", "Alfa-Numérico", "Brancos", ""},
    {"128 a 137", "Alfa-Numérico", "Preencher com * + 9 espaços em branco", ""},
    {"138 a 140", "Numérico", "Quant. Interna do Volume", ""},
    {"141 a 143", "Numérico", "Quant. dentro das embalagens dentro do volume", ""},
    {"144 a 146", "Alfa-Numérico", "Brancos", ""},
    {"147 a 152", "Numérico", "Peso Bruto - Qtde KG com 3 decimais Ex. 53,5 kg ficaria 053500",
     "Obrigatório"},
    {"153 a 155", "Alfa-Numérico", "Preencher com TMV", ""},
    {"156 a 161", "Numérico", "Hora de geração do volume Ex. 14h:48m:09s ' 144809", ""},
    {"162 a 167", "Alfa-Numérico", "Brancos", ""},
    {"168 a 170", "Alfa-Numérico", "Preencger com TMV", ""},
    {"171 a 171", "Alfa-Numérico", "Brancos", ""},
    {"172 a 177", "Numérico", "Qtde PC/CX com 3 decimais Ex. 2 PC ficaria 002000", "Obrigatório"},
    {"178 a 178", "Alfa-Numérico", "Brancos", ""},
    {"179 a 203", "Numérico", "Numero caixa + Brancos (10 Para o numero da caixa + 15 brancos)",
     "Obrigatório"},
};
// The CNPJ row repeats the value of kTestCnpj as literal text, and the fixture passes that
// constant to the document, so the two must change together. Its range, 96 to 113, is 18
// positions, the length of the CNPJ with its punctuation. Likewise the dates take 19 positions for
// dd/mm/yyyy hh:mm:ss.
inline const std::vector<Row> k127 = {
    {"1 a 12", "Numérico", "Número Caixa  - Formato: 999999999999", "Obrigatório"},
    {"13 a 19", "Numérico", "Código do Produto utilizado pelo Destinatário - Formato: 9999999",
     "Obrigatório"},
    {"20 a 21", "Numérico", "Idioma - Formato: 99", "Obrigatório"},
    {"22 a 28", "Numérico", "Peso Líquido - Qtde KG com 3 casas decimais - Formato: 999.999",
     "Obrigatório"},
    {"29 a 31", "Numérico", "Quantidade PC/CX - Formato: 999", "Obrigatório"},
    {"32 a 38", "Numérico", "Peso Bruto- Qtde KG com 3 casas decimais - Formato: 999.999",
     "Obrigatório"},
    {"39 a 57", "Alfa-Numérico", "Data de Produção - Formato: dd/mm/yyyy hh:mm:ss", "Obrigatório"},
    {"58 a 76", "Alfa-Numérico", "datacongresf - Formato: dd/mm/yyyy hh:mm:ss", "Obrigatório"},
    {"77 a 95", "Alfa-Numérico", "Data de Validade - Formato: dd/mm/yyyy hh:mm:ss", "Obrigatório"},
    {"96 a 113", "Alfa-Numérico", "CNPJ do Destinatário - Texto Fixo Contendo: 12.345.678/0001-95",
     "Obrigatório"},
    {"114 a 127", "Alfa-Numérico", "Rastreablidade - Texto Fixo Contendo: 00000000000000",
     "Obrigatório"},
};

// The seven texts above a position table; only the last, the size line, differs between documents.
// The long sentence is two entries because it is printed as two lines. Within an entry, adjacent
// literals are joined by the compiler, so a comma added between them would turn one expected text
// into two.
inline std::vector<std::string> IntroTexts(const std::string& sizeLine) {
    return {"Leiaute Importação de Produtos",
            "Informações gerais sobre o arquivo.",
            "As informações  do tipo  numérica deverão  ser  preenchidas com zeros à esquerda e as "
            "informações",
            "alfa-numéricas deverão ser alinhadas à esquerda, preenchida com espaços  em branco à "
            "direita.",
            "O arquivo deverá possuir a extensão txt.",
            "Estrutura lógica do arquivo.",
            sizeLine};
}

// Shared by the position tables; the CSV page has its own three headings.
inline const Row kHeader = {"Posição", "Tipo", "Descrição", "Restrição"};

// Page 2's rows without the block restriction, which the tests check on its own.
inline std::vector<Row> ErpPage2Rows() {
    // A copy, since kErpPage2 is const and keeps the full documented row.
    std::vector<Row> rows = kErpPage2;
    // Row 5 is "377 a 377" and cell 3 its restriction. That text is printed as several lines
    // beside the block's rows, so in reading order its pieces fall between the cells of other rows
    // and would not be found whole after this one. Once cleared, the cell is skipped by InOrder.
    rows[5][3].clear();
    return rows;
}

// The order is the page order, and the restriction test relies on it by taking the block from the
// second page. Both position pages repeat the introduction and the header; the CSV page has its
// own texts and no size line.
inline std::vector<ExpectedPage> ErpPages() {
    return {
        {IntroTexts("* tamanho 376 ou 447 bytes"), kHeader, kErpPage1},
        {IntroTexts("* tamanho 376 ou 447 bytes"), kHeader, ErpPage2Rows()},
        {{"Lay-Out Importação de Produtos - Padrão CSV", "Informações gerais sobre o arquivo.",
          "As informações  devem ser separadas por \";\"", "Não precisa de tamanho fixo de campos",
          "As informações precisam seguir a ordem dos campos descritos abaixo",
          "O arquivo deverá possuir a extensão txt.", "Estrutura lógica do arquivo."},
         {"Campo", "Descrição", "Restrição"},
         kCsvPage},
    };
}

// A single page: the table must fit on it, because the tests compare the page count before looking
// at any text.
inline std::vector<ExpectedPage> Pages203() {
    return {{IntroTexts("* tamanho = 203 bytes"), kHeader, k203}};
}

// One page as well, with the same introduction and header as the other position tables.
inline std::vector<ExpectedPage> Pages127() {
    return {{IntroTexts("* tamanho = 128 bytes"), kHeader, k127}};
}

// Every text of a page in reading order.
inline std::vector<std::string> InOrder(const ExpectedPage& page) {
    // Starts from a copy of the texts, then adds the header and the rows from top to bottom, each
    // from left to right. The layout test sorts the placed items the same way, by top and then by
    // left, so the two sequences can be compared.
    std::vector<std::string> texts = page.texts;
    texts.insert(texts.end(), page.header.begin(), page.header.end());
    for (const Row& row : page.rows) {
        for (const std::string& cell : row) {
            // An empty cell places no text, so expecting one would be wrong: the row "1 a 3" adds
            // three entries, not four.
            if (!cell.empty()) {
                texts.push_back(cell);
            }
        }
    }
    return texts;
}

}  // namespace layout_documents_test
