// velqa-export end to end, from process start to exit, against what a user would schedule
// instead: the box query hand-written for plain SQLite with a C writer (bench/CExport), run as a
// process of its own (this program with --plain). On a 100,000-box demo database
// (VELQA_BENCH_DB_100K, default /tmp/velqa-bench-100k.db, made on first use):
// - one document: the largest manifest, and the fixed cost of a run (the manifest nearest to ten
//   boxes) against `velqa-sql "SELECT 1 FROM DUAL"`;
// - every manifest with an invoice: one process per document for both, the C baseline as one
//   process for all, and velqa-export's batch form (--romaneios-de/--ate/--pasta) when the
//   build has it.
// Times are the CPU time (user and system) of the child processes; each figure is the fastest of
// interleaved rounds (VELQA_BENCH_ROUNDS, default 9 for one document and 3 for every manifest).
// VELQA_BENCH_EXPORT measures another build's velqa-export.
// The files of both sides are compared byte for byte.
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "CExport.h"
#include "erp/demo/DemoDatabase.h"

namespace {

namespace fs = std::filesystem;
using bench::Document;

constexpr const char* kRolePassword = "bench";

std::string DatabasePath() {
    const char* path = std::getenv("VELQA_BENCH_DB_100K");
    return path ? path : "/tmp/velqa-bench-100k.db";
}

// A tool of this build; VELQA_BENCH_EXPORT names another velqa-export to measure.
std::string Tool(const char* name) {
    const char* other = std::getenv("VELQA_BENCH_EXPORT");
    if (other && std::string(name) == "velqa-export") {
        return other;
    }
    return std::string(VELQA_BINARY_DIR) + "/tools/" + name;
}

// Runs `args` as a child process with the user and role of the export, output to /dev/null;
// returns its CPU time in seconds, or a negative value when it failed.
double CpuOfProcess(const std::vector<std::string>& args) {
    std::fflush(stdout);  // else the child's stdout would write our buffer once more
    const pid_t pid = fork();
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        setenv("VELQA_USER", "VELQA_GERENTE", 1);
        setenv("VELQA_ROLE_PASSWORD", kRolePassword, 1);
        std::vector<char*> argv;
        for (const auto& a : args) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    const double cpu = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? cpu : -1;
}

struct Manifest {
    Document document;
    long boxes = 0;
};

// The manifests that have an invoice not cancelled, with their box counts, in key order.
std::vector<Manifest> Manifests() {
    sqlite3* db = nullptr;
    sqlite3_open_v2(DatabasePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(
        db,
        "SELECT P.CODIGO_EMPRESA, P.SEQUENCIAL_ROMANEIO, COUNT(*) "
        "FROM VELQA_VEN__PEDIDO P "
        "JOIN VELQA_VEN__ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO "
        "JOIN VELQA_VEN__ITEM_PEDIDO_LOTE IPL "
        "ON IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO "
        "JOIN VELQA_PCP__LOTE_ENTRADA LE "
        "ON LE.ID_ITEM_PEDIDO_LOTE = IPL.ID_ITEM_PEDIDO_LOTE "
        "WHERE P.SEQUENCIAL_ROMANEIO IS NOT NULL AND EXISTS (SELECT 1 "
        "FROM VELQA_MAT__NOTA_SAIDA NS WHERE NS.SEQUENCIAL_PEDIDO = "
        "P.SEQUENCIAL_PEDIDO AND NS.SITUACAO <> 'C') "
        "GROUP BY 1, 2 ORDER BY 2",
        -1, &st, nullptr);
    std::vector<Manifest> out;
    while (sqlite3_step(st) == SQLITE_ROW) {
        out.push_back({{sqlite3_column_double(st, 0), sqlite3_column_double(st, 1)},
                       sqlite3_column_int64(st, 2)});
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

std::string Number(double value) {
    return std::to_string(static_cast<long long>(value));
}

std::vector<std::string> ProductExport(const Document& d, const std::string& out) {
    return {Tool("velqa-export"),
            "--db",
            DatabasePath(),
            "--empresa",
            Number(d.empresa),
            "--romaneio",
            Number(d.romaneio),
            "--layout",
            "erp",
            "--output",
            out,
            "--force"};
}

// This program as the C baseline's process: every document given, each into its own file.
std::vector<std::string> PlainExport(const std::vector<Document>& documents,
                                     const std::string& folder) {
    std::vector<std::string> args = {fs::read_symlink("/proc/self/exe"), "--plain", folder};
    for (const auto& d : documents) {
        args.push_back(Number(d.empresa) + ":" + Number(d.romaneio));
    }
    return args;
}

int RunPlain(int argc, char** argv) {
    const exporter::Layout layout = exporter::Layout::Torvanel;
    for (int i = 3; i < argc; ++i) {
        const std::string document = argv[i];
        const auto colon = document.find(':');
        const Document d{std::stod(document.substr(0, colon)),
                         std::stod(document.substr(colon + 1))};
        bench::CRun(DatabasePath(), bench::Statement::Plain, d, &layout,
                    std::string(argv[2]) + "/" + document.substr(colon + 1) + ".txt");
    }
    return 0;
}

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int Rounds(int fallback) {
    const char* rounds = std::getenv("VELQA_BENCH_ROUNDS");
    return rounds ? std::max(1, std::atoi(rounds)) : fallback;
}

// The fastest CPU time of each of `works` over interleaved rounds (negative: some run failed).
std::vector<double> Fastest(int rounds, const std::vector<std::function<double()>>& works) {
    std::vector<double> best(works.size(), -1);
    for (int r = 0; r < rounds; ++r) {
        for (std::size_t w = 0; w < works.size(); ++w) {
            const double cpu = works[w]();
            if (cpu < 0) {
                best[w] = -1;
                continue;
            }
            if (r == 0 || (best[w] >= 0 && cpu < best[w])) {
                best[w] = cpu;
            }
        }
    }
    return best;
}

bool ToolHasBatchExport() {
    const std::string help = "/tmp/velqa-bench-export-help.txt";
    const std::string command = Tool("velqa-export") + " --help > " + help + " 2>&1";
    return std::system(command.c_str()) >= 0 && Bytes(help).find("--pasta") != std::string::npos;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == "--plain") {
        return RunPlain(argc, argv);
    }
    if (!fs::exists(DatabasePath())) {
        std::printf("writing the 100,000-box demo database %s ...\n", DatabasePath().c_str());
        erp::demo::WriteDemoDatabase(
            DatabasePath(), {.boxes = 100000, .seed = 27531, .rolePassword = kRolePassword});
    }
    const auto manifests = Manifests();
    long boxes = 0;
    const Manifest* largest = &manifests.front();
    const Manifest* small = &manifests.front();
    for (const auto& m : manifests) {
        boxes += m.boxes;
        largest = m.boxes > largest->boxes ? &m : largest;
        small = std::labs(m.boxes - 10) < std::labs(small->boxes - 10) ? &m : small;
    }
    std::printf("%zu manifests with an invoice, %ld boxes; CPU time of the processes\n",
                manifests.size(), boxes);

    const fs::path work =
        fs::temp_directory_path() / ("velqa-bench-process-" + std::to_string(getpid()));
    fs::create_directories(work / "product");
    fs::create_directories(work / "plain");
    fs::create_directories(work / "batch");
    const auto productFile = [&](const Document& d) {
        return (work / "product" / (Number(d.romaneio) + ".txt")).string();
    };
    const auto one = [&](const Manifest& m, const char* what) {
        const auto best = Fastest(
            Rounds(9),
            {[&] { return CpuOfProcess(ProductExport(m.document, productFile(m.document))); },
             [&] { return CpuOfProcess(PlainExport({m.document}, work / "plain")); },
             [&] {
                 return CpuOfProcess(
                     {Tool("velqa-sql"), "--db", DatabasePath(), "SELECT 1 FROM DUAL"});
             }});
        const bool same = Bytes(productFile(m.document)) ==
                          Bytes(work / "plain" / (Number(m.document.romaneio) + ".txt"));
        std::printf(
            "%-28s %5ld boxes  velqa-export %6.3f s  plain %6.3f s  ÷ plain %5.2f  "
            "velqa-sql SELECT 1 %6.3f s  ÷ it %5.2f  same bytes: %s\n",
            what, m.boxes, best[0], best[1], best[0] / best[1], best[2], best[0] / best[2],
            same ? "yes" : "NO");
    };
    one(*largest, "one manifest, the largest");
    one(*small, "fixed cost, ten-box manifest");

    std::vector<Document> documents;
    for (const auto& m : manifests) {
        documents.push_back(m.document);
    }
    const bool batch = ToolHasBatchExport();
    std::vector<std::function<double()>> works = {
        [&] {
            double total = 0;
            for (const auto& d : documents) {
                const double cpu = CpuOfProcess(ProductExport(d, productFile(d)));
                if (cpu < 0) {
                    return -1.0;
                }
                total += cpu;
            }
            return total;
        },
        [&] {
            double total = 0;
            for (const auto& d : documents) {
                total += CpuOfProcess(PlainExport({d}, work / "plain"));
            }
            return total;
        },
        [&] { return CpuOfProcess(PlainExport(documents, work / "plain")); },
    };
    if (batch) {
        works.push_back([&] {
            return CpuOfProcess({Tool("velqa-export"), "--db", DatabasePath(), "--empresa", "0",
                                 "--layout", "erp", "--romaneios-de", "01/01/1900", "--ate",
                                 "31/12/2999", "--pasta", (work / "batch").string(), "--force"});
        });
    }
    const auto best = Fastest(Rounds(3), works);
    long different = 0;
    for (const auto& d : documents) {
        different += Bytes(productFile(d)) != Bytes(work / "plain" / (Number(d.romaneio) + ".txt"));
    }
    std::printf(
        "every manifest, a process each: velqa-export %7.3f s  plain %7.3f s  ÷ plain %5.2f"
        "  files differing: %ld\n",
        best[0], best[1], best[0] / best[1], different);
    if (batch) {
        std::printf(
            "every manifest, one process:    velqa-export %7.3f s  plain %7.3f s  ÷ plain %5.2f\n",
            best[3], best[2], best[3] / best[2]);
    } else {
        std::printf(
            "every manifest, one process:    plain %7.3f s  (this velqa-export has no batch "
            "form: --pasta)\n",
            best[2]);
    }
    fs::remove_all(work);
    return 0;
}
