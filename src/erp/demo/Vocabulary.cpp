// The word lists themselves.
#include "erp/demo/Vocabulary.h"

namespace erp::demo {
namespace {

constexpr CompanyEntry kCompanies[] = {
    {1, "Frigorífico Serra Dourada S.A."},
    {2, "Indústria de Carnes Vale do Paranaíba Ltda."},
    {3, "Açougue Central Ltda"},
    {4, "Frigorífico São João do Araguaia Ltda."},
};

constexpr std::string_view kCustomerKinds[] = {
    "Supermercado", "Açougue",     "Casa de Carnes", "Mercearia", "Distribuidora de Alimentos",
    "Churrascaria", "Restaurante", "Atacadão",       "Empório",   "Comercial",
};

constexpr std::string_view kCustomerNames[] = {
    "São Jorge",     "Boa Esperança", "Três Irmãos",   "Bom Preço",      "Santa Luzia",
    "Nossa Senhora", "Irmãos Araújo", "Pão de Mel",    "Estrela do Sul", "Vitória",
    "Ipiranga",      "Primavera",     "Paraná",        "Goiás",          "Cuiabá",
    "Maringá",       "União",         "Sertão",        "Guaíra",         "Jataí",
    "Real",          "Central",       "Família Souza", "Conceição",      "Itaúna",
};

constexpr std::string_view kCustomerSuffixes[] = {"Ltda.", "S.A.", "ME", "EIRELI", "Ltda. EPP"};

constexpr CutEntry kCuts[] = {
    {"Dianteiro Bovino", true},
    {"Traseiro Bovino", true},
    {"Ponta de Agulha", true},
    {"Alcatra", true},
    {"Contrafilé", true},
    {"Picanha", true},
    {"Fraldinha", true},
    {"Patinho", true},
    {"Coxão Mole", true},
    {"Coxão Duro", true},
    {"Acém", true},
    {"Músculo", true},
    {"Costela Bovina", true},
    {"Maminha", true},
    {"Filé Mignon", true},
    {"Cupim", true},
    {"Lagarto", true},
    {"Paleta Bovina", true},
    {"Miúdos Bovinos", false},
    {"Fígado Bovino", false},
    {"Bucho Bovino", false},
    {"Rabo Bovino", false},
    {"Sebo Industrial", false},
    {"Carne Moída", false},
};

constexpr std::string_view kPackings[] = {
    "Resfriado cx 20kg", "Congelado cx 25kg", "Resfriado a vácuo", "Congelado IQF", "Embalado pç",
};

}  // namespace

std::span<const CompanyEntry> Companies() {
    return kCompanies;
}
std::span<const std::string_view> CustomerKinds() {
    return kCustomerKinds;
}
std::span<const std::string_view> CustomerNames() {
    return kCustomerNames;
}
std::span<const std::string_view> CustomerSuffixes() {
    return kCustomerSuffixes;
}
std::span<const CutEntry> Cuts() {
    return kCuts;
}
std::span<const std::string_view> Packings() {
    return kPackings;
}

}  // namespace erp::demo
