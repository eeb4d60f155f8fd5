// A fresh folder under /tmp (which keeps user.* extended attributes) for one test, removed with
// everything in it afterwards, and helpers that touch files and attributes directly, as other
// tools (an editor, setfattr, a file manager) would.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/xattr.h>
#include <vector>

class TempFolder : public testing::Test {
public:
    static void Write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The raw extended attribute, or "<none>".
    static std::string Attribute(const std::string& path, const std::string& name) {
        ssize_t size = getxattr(path.c_str(), name.c_str(), nullptr, 0);
        if (size < 0) return "<none>";
        std::string value(size_t(size), '\0');
        size = getxattr(path.c_str(), name.c_str(), value.data(), value.size());
        return size < 0 ? "<none>" : value.substr(0, size_t(size));
    }
    static void SetAttribute(const std::string& path, const std::string& name,
                             const std::string& value) {
        ASSERT_EQ(setxattr(path.c_str(), name.c_str(), value.data(), value.size(), 0), 0);
    }

protected:
    std::filesystem::path folder;

    void SetUp() override {
        char name[] = "/tmp/vindara-test-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder = name;
    }
    // A test may have taken rights away from the folder; they come back before it goes.
    void TearDown() override {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
        std::filesystem::remove_all(folder);
    }

    std::string File(const std::string& name) const { return (folder / name).string(); }

    // The file `name` in the folder, its own folders made first, holding the bytes.
    std::string MakeFile(const std::string& name, const std::string& bytes = "") const {
        std::string path = File(name);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        Write(path, bytes);
        return path;
    }
    std::string MakeFolder(const std::string& name) const {
        std::filesystem::create_directories(File(name));
        return File(name);
    }

    // Names in the folder, sorted: to see that no temporary file was left behind.
    std::vector<std::string> Entries() const {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(folder))
            out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
};
