// velqa-demo-db: writes a demo database of the stand-in ERP from a fixed seed.
//   velqa-demo-db --out FILE [--boxes N] [--seed S] [--role-password-file F]
// The password of the role VELQA_USER comes from the file given, else from the environment
// variable VELQA_ROLE_PASSWORD; it is stored only as a salted hash and never printed.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "database/core/ParseNumber.h"
#include "erp/demo/DemoDatabase.h"
#include "wording/DatabaseMessages.h"

namespace {

// Reads the options, obtains the role password and passes both to WriteDemoDatabase, then reports
// the file's size and the time taken. Parse and RolePassword signal failure with an empty
// optional, which main turns into a message on stderr and exit code 2 before anything is written.
// An exception while writing or reporting gives exit code 1.
constexpr const char* kUsage =
    "usage: velqa-demo-db --out FILE [--boxes N] [--seed S] [--role-password-file F]\n";
constexpr const char* kNoPassword =
    "velqa-demo-db: no password for the role VELQA_USER. Set the environment variable "
    "VELQA_ROLE_PASSWORD, or pass --role-password-file FILE (its first line is the password).\n";

struct Arguments {
    std::string out;
    std::string passwordFile;
    erp::demo::DemoOptions options;
};

std::optional<Arguments> Parse(int argc, char** argv) {
    Arguments arguments;
    // Takes name and value together; the bound keeps argv[k + 1] in range, so a last name without
    // a value is not visited here. A repeated option keeps its last value.
    for (int k = 1; k + 1 < argc; k += 2) {
        const std::string_view name = argv[k];
        const std::string_view value = argv[k + 1];
        if (name == "--out") {
            arguments.out = value;
        } else if (name == "--role-password-file") {
            arguments.passwordFile = value;
        } else if (name == "--boxes") {
            const auto boxes = db::ParseNumber<std::int64_t>(value);
            if (!boxes || *boxes < 0) {
                return std::nullopt;
            }
            arguments.options.boxes = *boxes;
        } else if (name == "--seed") {
            const auto seed = db::ParseNumber<std::uint64_t>(value);
            if (!seed) {
                return std::nullopt;
            }
            arguments.options.seed = *seed;
        } else {
            return std::nullopt;
        }
    }
    // argc counts the program name, so complete pairs make it odd: "--out F" gives 3, while "--out
    // F --seed" gives 4 and is refused.
    if (argc % 2 == 0 || arguments.out.empty()) {
        return std::nullopt;
    }
    return arguments;
}

// A password file takes precedence: if it can't be read, the result is empty and the environment
// is not consulted.
std::optional<std::string> RolePassword(const std::string& passwordFile) {
    std::string password;
    if (!passwordFile.empty()) {
        std::ifstream file(passwordFile);
        if (!file || !std::getline(file, password)) {
            return std::nullopt;
        }
        // getline drops only the '\n', so a line ending in CRLF would otherwise leave '\r' as part
        // of the password.
        if (!password.empty() && password.back() == '\r') {
            password.pop_back();
        }
    } else if (const char* fromEnvironment = std::getenv("VELQA_ROLE_PASSWORD")) {
        password = fromEnvironment;
    }
    // Covers an unset variable, one set to nothing and a blank first line alike.
    if (password.empty()) {
        return std::nullopt;
    }
    return password;
}

}  // namespace

int main(int argc, char** argv) {
    auto arguments = Parse(argc, argv);
    if (!arguments) {
        std::cerr << kUsage;
        return 2;
    }
    const auto password = RolePassword(arguments->passwordFile);
    if (!password) {
        std::cerr << kNoPassword;
        return 2;
    }
    arguments->options.rolePassword = *password;
    try {
        const auto start = std::chrono::steady_clock::now();
        erp::demo::WriteDemoDatabase(arguments->out, arguments->options);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        // The size is an integer division, so a file under 1 MiB shows as 0.
        std::cout << "velqa-demo-db: wrote " << arguments->out << " (" << arguments->options.boxes
                  << " boxes besides the named cases, seed " << arguments->options.seed << ", "
                  << std::filesystem::file_size(arguments->out) / (1024 * 1024) << " MiB) in "
                  << took.count() << " s\n";
    } catch (const std::exception& e) {
        std::cerr << "velqa-demo-db: " << wording::UserMessage(e) << "\n";
        return 1;
    }
    return 0;
}
