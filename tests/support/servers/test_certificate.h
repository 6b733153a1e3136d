#pragma once

#include "support/platform/temp_directory.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace test_support {

// A throw-away self-signed certificate for 127.0.0.1, made by openssl in `dir`.
inline bool make_test_certificate(const std::filesystem::path& dir) {
    const std::string command = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1"
                                " -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1"
                                " -keyout '" + (dir / "key.pem").string() + "' -out '" + (dir / "cert.pem").string() +
                                "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// A throw-away self-signed certificate and key for 127.0.0.1 in a folder of their own,
// with room beside them for a test's database files.
class test_certificate {
public:
    test_certificate() : made_(make_test_certificate(folder_.path())) {}
    bool made() const { return made_; }
    std::string cert() const { return (folder_.path() / "cert.pem").string(); }
    std::string key() const { return (folder_.path() / "key.pem").string(); }
    std::string file(const std::string& name) const { return (folder_.path() / name).string(); }

private:
    temp_directory folder_;
    bool made_;
};

}  // namespace test_support
