// Words the demo data is made of: Brazilian company and customer names, meat cuts and packings,
// vehicle plate letters.
#pragma once

#include <span>
#include <string_view>

namespace erp::demo {

struct CompanyEntry {
    int code;
    std::string_view legalName;
};

// The demo's companies; company 3 carries the accented legal name the name routine must keep.
std::span<const CompanyEntry> Companies();

std::span<const std::string_view> CustomerKinds();     // "Supermercado", "Açougue", ...
std::span<const std::string_view> CustomerNames();     // "São Jorge", "Boa Esperança", ...
std::span<const std::string_view> CustomerSuffixes();  // "Ltda.", "S.A.", "ME", ...

struct CutEntry {
    std::string_view name;
    bool fromQuarter;  // beef cut traced back to a carcass quarter and its slaughter record
};
std::span<const CutEntry> Cuts();
std::span<const std::string_view> Packings();  // "Resfriado 20kg", "Congelado cx 25kg", ...

}  // namespace erp::demo
