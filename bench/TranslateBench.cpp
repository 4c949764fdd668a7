// Translating the box query from Oracle text: cold (parse, passes, emit every time) and through
// the translation cache, as the engine does for every statement it prepares.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "oracle/Translator.h"

namespace {

std::string BoxQuery() {
    std::ifstream in(std::string(VELQA_SOURCE_DIR) + "/src/export/sql/MainTable.sql");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void TranslateCold(benchmark::State& state) {
    const std::string sql = BoxQuery();
    for (auto _ : state) {
        benchmark::DoNotOptimize(oracle::Translate(sql));
    }
}
BENCHMARK(TranslateCold)->Unit(benchmark::kMicrosecond);

void TranslateCached(benchmark::State& state) {
    const std::string sql = BoxQuery();
    oracle::TranslationCache cache;
    cache.Get(sql);
    for (auto _ : state) {
        benchmark::DoNotOptimize(cache.Get(sql));
    }
}
BENCHMARK(TranslateCached)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
