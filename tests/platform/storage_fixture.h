// A fresh folder under /tmp (which keeps user.* extended attributes) for one storage test,
// removed afterwards, with helpers that touch files and attributes directly, as other tools
// (setfattr, a file manager) would.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/xattr.h>

#include <HomeFolder.h>

class StorageTest : public testing::Test {
public:
    // The raw extended attribute, or "<none>".
    static std::string Xattr(const std::string& path, const std::string& name) {
        ssize_t size = getxattr(path.c_str(), name.c_str(), nullptr, 0);
        if (size < 0) return "<none>";
        std::string value(size_t(size), '\0');
        size = getxattr(path.c_str(), name.c_str(), value.data(), value.size());
        return size < 0 ? "<none>" : value.substr(0, size_t(size));
    }

protected:
    std::string folder;

    void SetUp() override {
        char name[] = "/tmp/vindara-storage-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder = name;
    }
    void TearDown() override {
        SetHomeFolderForTesting(nullptr);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
        std::filesystem::remove_all(folder);
    }

    std::string Path(const std::string& name) const { return folder + "/" + name; }

    std::string MakeFile(const std::string& name, const std::string& bytes = "") const {
        std::string path = Path(name);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string MakeFolder(const std::string& name) const {
        std::filesystem::create_directories(Path(name));
        return Path(name);
    }
    static std::string Contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void SetXattr(const std::string& path, const std::string& name,
                         const std::string& value) {
        ASSERT_EQ(setxattr(path.c_str(), name.c_str(), value.data(), value.size(), 0), 0);
    }
};
