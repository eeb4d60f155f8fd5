// A fresh folder under /tmp for one test, removed with everything in it afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/xattr.h>

// Gives each test a directory that exists when its body starts and is deleted once it ends, with
// helpers for the files and extended attributes in it. gtest runs SetUp and TearDown around every
// test, so a fixture that overrides one must call this version too.
class TempFolder : public testing::Test {
protected:
    std::filesystem::path folder;

    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this must be a writable array.
        char name[] = "/tmp/vindara-data-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder = name;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string File(const std::string& name) const { return (folder / name).string(); }

    static void Write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static std::string Attribute(const std::string& path, const char* name) {
        char value[4096];
        ssize_t n = getxattr(path.c_str(), name, value, sizeof value);
        return n < 0 ? std::string("<none>") : std::string(value, n);
    }
    static void SetAttribute(const std::string& path, const char* name, const std::string& v) {
        ASSERT_EQ(setxattr(path.c_str(), name, v.data(), v.size(), 0), 0);
    }
    // Names in the folder, to see that no temporary file was left behind.
    std::vector<std::string> Entries() const {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(folder))
            out.push_back(e.path().filename().string());
        // Directory iteration has no set order; sorting makes the list comparable.
        std::sort(out.begin(), out.end());
        return out;
    }
};
