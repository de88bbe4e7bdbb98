/*
 * Gives file-based tests a private folder under the system's test directory, along with helpers to
 * read back what the code under test wrote.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

/// A fresh folder per test, removed afterwards.
class ServicesTestFolder : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps test processes running side by side apart.
        m_folder = std::filesystem::path(::testing::TempDir()) /
                   ("services-" + std::to_string(::getpid()) + "-" + info->name());
        // Clears leftovers of an earlier run that ended before TearDown and had the same process
        // id.
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    static std::string readFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    // Lines come without their newline, and a missing or empty file gives an empty list.
    static std::vector<std::string> readLines(const std::filesystem::path& path) {
        std::ifstream in(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    std::filesystem::path m_folder;
};
