// The database routines every screen shares: company name, single-value lookup, current
// company, server clock and the hand-over of the host's connection parameters. Each runs its
// own short-lived query on "Data_Base" and keeps nothing between calls.
#pragma once

#include <string>

#include "database/core/Variant.h"

std::string NomeEmpresa(double codigo);
// `table`, `field`, `keyColumn` and `condition` are the callers' own fixed names and
// conditions, never user input; the key value always travels as a bound parameter.
db::Variant BuscaValorCampo(const std::string& table, const std::string& field,
                            const std::string& keyColumn, const std::string& condition,
                            const db::Variant& keyValue);
db::Variant EmpresaAtual();
double DataHoraServidor();
std::string LeParametrosSessao();
