#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace fitwerk::test {

// A folder of the running test's own, named after the process and the test, removed with
// everything in it when the object goes.
class Testordner final {
public:
    Testordner()
        : Ordner(std::filesystem::temp_directory_path() /
                 ("fitwerk-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        std::filesystem::create_directories(Ordner);
    }
    ~Testordner()
    {
        std::error_code fehler;
        std::filesystem::remove_all(Ordner, fehler);
    }
    Testordner(const Testordner&) = delete;
    Testordner& operator=(const Testordner&) = delete;

    [[nodiscard]] std::string Pfad(const std::string& name) const { return (Ordner / name).string(); }

private:
    std::filesystem::path Ordner;
};

} // namespace fitwerk::test
