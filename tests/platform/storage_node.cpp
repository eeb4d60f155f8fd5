// BNode: attributes as user.* extended attributes, raw bytes in, raw bytes out, with type codes
// that survive and every read checked against the caller's buffer.
#include <Entry.h>
#include <Node.h>

#include <cstring>
#include <unistd.h>

#include "storage_fixture.h"
#include <TestingHooks.h>

namespace {

std::string readAll(const BNode& node, const char* name) {
    attr_info info;
    if (node.GetAttrInfo(name, &info) != B_OK) return "<none>";
    std::string value(size_t(info.size), '\0');
    ssize_t n = node.ReadAttr(name, info.type, 0, value.data(), value.size());
    return n < 0 ? "<error>" : value.substr(0, size_t(n));
}

} // namespace

// Gives each test a fresh file called "Ann Smith" in the temporary folder. The inherited TearDown
// also takes back a home folder that a test has set.
class Node : public StorageTest {
protected:
    std::string file;
    void SetUp() override {
        // The base class goes first, because MakeFile puts the file into the folder it prepares.
        StorageTest::SetUp();
        file = MakeFile("Ann Smith");
    }
};

TEST_F(Node, ReadsTextAttributesThatOtherToolsWrote) {
    SetAttribute(file, "user.META:name", "Ann Smith");
    // The explicit length of 9 keeps the NUL after the eight characters; built from the literal
    // alone, the string would end before it.
    SetAttribute(file, "user.META:hphone", std::string("555-1234\0", 9));
    BNode node(file.c_str());
    ASSERT_EQ(node.InitCheck(), B_OK);
    attr_info info;
    ASSERT_EQ(node.GetAttrInfo("META:name", &info), B_OK);
    // Only the value was written here, without a type code, and such an attribute is reported as
    // text.
    EXPECT_EQ(info.type, B_STRING_TYPE);
    EXPECT_EQ(info.size, 9);
    EXPECT_EQ(readAll(node, "META:name"), "Ann Smith");
    EXPECT_EQ(readAll(node, "META:hphone"), std::string("555-1234\0", 9));
}

TEST_F(Node, WritesRawBytesAndKeepsTheTypeCode) {
    BNode node(file.c_str());
    int32 value = 0x01020304;
    ASSERT_EQ(node.WriteAttr("count", B_INT32_TYPE, 0, &value, 4), 4);
    // The bytes are stored as they lie in memory, lowest first on a little-endian machine, so
    // 0x01020304 becomes 04 03 02 01.
    EXPECT_EQ(Attribute(file, "user.count"), std::string("\x04\x03\x02\x01", 4));
    attr_info info;
    ASSERT_EQ(node.GetAttrInfo("count", &info), B_OK);
    EXPECT_EQ(info.type, B_INT32_TYPE);
    EXPECT_EQ(info.size, 4);
    // Another node on the same file sees the same type.
    BNode again(file.c_str());
    ASSERT_EQ(again.GetAttrInfo("count", &info), B_OK);
    EXPECT_EQ(info.type, B_INT32_TYPE);

    // Rewritten as text, it is plain for other tools again.
    ASSERT_EQ(node.WriteAttr("count", B_STRING_TYPE, 0, "four", 5), 5);
    ASSERT_EQ(node.GetAttrInfo("count", &info), B_OK);
    EXPECT_EQ(info.type, B_STRING_TYPE);
    EXPECT_EQ(Attribute(file, "user.count"), std::string("four\0", 5));
    // The type code of a value that is not text lies in a second attribute, named by this prefix
    // and the attribute's name. Writing text takes it away; left behind, it would make the text
    // read as an integer.
    EXPECT_EQ(Attribute(file, "user.vindara.type:count"), "<none>");
}

TEST_F(Node, ReadsNoMoreThanTheBufferHolds) {
    SetAttribute(file, "user.META:name", "Ann Smith");
    BNode node(file.c_str());
    char buffer[8];
    // The filler shows a byte written too far: after a read of three, the fourth must still be
    // '#'.
    memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(node.ReadAttr("META:name", B_STRING_TYPE, 0, buffer, 3), 3);
    EXPECT_EQ(std::string(buffer, 4), "Ann#");
    // From position 4 the nine bytes have five left, so five are returned although the buffer has
    // room for eight.
    EXPECT_EQ(node.ReadAttr("META:name", B_STRING_TYPE, 4, buffer, sizeof buffer), 5);
    EXPECT_EQ(std::string(buffer, 5), "Smith");
    // A position at the end of the value or beyond it reads nothing and is no error, while a
    // negative one is refused.
    EXPECT_EQ(node.ReadAttr("META:name", B_STRING_TYPE, 9, buffer, sizeof buffer), 0);
    EXPECT_EQ(node.ReadAttr("META:name", B_STRING_TYPE, 1000, buffer, sizeof buffer), 0);
    EXPECT_EQ(node.ReadAttr("META:name", B_STRING_TYPE, -1, buffer, sizeof buffer), B_BAD_VALUE);
    EXPECT_EQ(node.ReadAttr("META:name", B_STRING_TYPE, 0, nullptr, 4), B_BAD_VALUE);
    // A null buffer is accepted when no bytes are asked for.
    EXPECT_EQ(node.ReadAttr("META:name", B_STRING_TYPE, 0, nullptr, 0), 0);
}

TEST_F(Node, AWriteAtAPositionKeepsWhatLiesBeforeIt) {
    BNode node(file.c_str());
    ASSERT_EQ(node.WriteAttr("note", B_STRING_TYPE, 0, "abcdef", 6), 6);
    // The value ends where the write ends: "XY" at position 2 turns "abcdef" into "abXY", and the
    // old "ef" is gone.
    ASSERT_EQ(node.WriteAttr("note", B_STRING_TYPE, 2, "XY", 2), 2);
    EXPECT_EQ(readAll(node, "note"), "abXY");
    // The value has four bytes, so a write at position 6 fills bytes 4 and 5 with zeros and makes
    // it seven long.
    ASSERT_EQ(node.WriteAttr("note", B_STRING_TYPE, 6, "Z", 1), 1);
    EXPECT_EQ(readAll(node, "note"), std::string("abXY\0\0Z", 7));
    // Writing nothing at position 0 empties the attribute but does not remove it, so GetAttrInfo
    // still finds it, with size 0.
    ASSERT_EQ(node.WriteAttr("note", B_STRING_TYPE, 0, "", 0), 0);
    attr_info info;
    ASSERT_EQ(node.GetAttrInfo("note", &info), B_OK);
    EXPECT_EQ(info.size, 0);
    ASSERT_EQ(node.WriteAttr("fresh", B_STRING_TYPE, 2, "x", 1), 1);
    EXPECT_EQ(readAll(node, "fresh"), std::string("\0\0x", 3));
}

TEST_F(Node, RemoveTakesTheValueAndItsType) {
    BNode node(file.c_str());
    int32 value = 7;
    node.WriteAttr("count", B_INT32_TYPE, 0, &value, 4);
    ASSERT_EQ(node.RemoveAttr("count"), B_OK);
    EXPECT_EQ(Attribute(file, "user.count"), "<none>");
    EXPECT_EQ(Attribute(file, "user.vindara.type:count"), "<none>");
    // The first call has removed the attribute, so a second one reports it as missing.
    EXPECT_EQ(node.RemoveAttr("count"), B_ENTRY_NOT_FOUND);
}

TEST_F(Node, AMissingAttributeIsReportedAsSuch) {
    BNode node(file.c_str());
    // Filled in beforehand to show that a failed GetAttrInfo leaves the caller's size alone.
    attr_info info{B_RAW_TYPE, 42};
    EXPECT_EQ(node.GetAttrInfo("META:nickname", &info), B_ENTRY_NOT_FOUND);
    EXPECT_EQ(info.size, 42);
    char buffer[4];
    EXPECT_EQ(node.ReadAttr("META:nickname", B_STRING_TYPE, 0, buffer, 4), B_ENTRY_NOT_FOUND);
}

TEST_F(Node, RefusesBadNamesPositionsAndSizes) {
    BNode node(file.c_str());
    attr_info info;
    char byte = 'x';
    // The cast gives both elements the same type, without which the loop's list could not be
    // deduced.
    for (const char* name : {static_cast<const char*>(nullptr), ""}) {
        EXPECT_EQ(node.GetAttrInfo(name, &info), B_BAD_VALUE);
        EXPECT_EQ(node.WriteAttr(name, B_STRING_TYPE, 0, &byte, 1), B_BAD_VALUE);
        EXPECT_EQ(node.RemoveAttr(name), B_BAD_VALUE);
    }
    // Linux allows at most 255 bytes in the name of an extended attribute.
    std::string longName(300, 'n');
    EXPECT_EQ(node.WriteAttr(longName.c_str(), B_STRING_TYPE, 0, &byte, 1), B_BAD_VALUE);
    EXPECT_EQ(node.GetAttrInfo(longName.c_str(), &info), B_BAD_VALUE);
    EXPECT_EQ(node.WriteAttr("a", B_STRING_TYPE, -1, &byte, 1), B_BAD_VALUE);
    EXPECT_EQ(node.WriteAttr("a", B_STRING_TYPE, 0, nullptr, 1), B_BAD_VALUE);
    std::string tooBig(BNode::kMaxAttrSize + 1, 'x');
    EXPECT_EQ(node.WriteAttr("a", B_STRING_TYPE, 0, tooBig.data(), tooBig.size()), B_BAD_VALUE);
    // The limit applies to position and size together: one byte written at kMaxAttrSize would make
    // the value one byte too long.
    EXPECT_EQ(node.WriteAttr("a", B_STRING_TYPE, BNode::kMaxAttrSize, &byte, 1), B_BAD_VALUE);
    // None of the refused writes may leave an attribute behind.
    EXPECT_EQ(Attribute(file, "user.a"), "<none>");
}

TEST_F(Node, AValueTheFileSystemCannotHoldIsAFailureNotASuccess) {
    BNode node(file.c_str());
    std::string big(60000, 'b');
    ssize_t written = node.WriteAttr("big", B_RAW_TYPE, 0, big.data(), big.size());
    // How much an attribute can hold depends on the file system of the temporary folder, so both
    // outcomes are accepted. What may not happen is a part being stored: either all 60000 bytes
    // come back or the attribute does not exist.
    if (written >= 0) {
        EXPECT_EQ(written, ssize_t(big.size()));
        EXPECT_EQ(readAll(node, "big"), big);
    } else {
        EXPECT_EQ(Attribute(file, "user.big"), "<none>");
    }
}

TEST_F(Node, OpensFilesFoldersAndLinksButNotWhatIsMissing) {
    EXPECT_EQ(BNode(folder.c_str()).InitCheck(), B_OK);
    BNode folderNode(folder.c_str());
    EXPECT_EQ(folderNode.WriteAttr("tag", B_STRING_TYPE, 0, "x", 1), 1);
    EXPECT_EQ(Attribute(folder, "user.tag"), "x");

    std::string link = File("link");
    ASSERT_EQ(symlink(file.c_str(), link.c_str()), 0);
    // The link is followed, so the attribute written through it is found on the file itself.
    BNode throughLink(link.c_str());
    ASSERT_EQ(throughLink.InitCheck(), B_OK);
    throughLink.WriteAttr("via", B_STRING_TYPE, 0, "link", 4);
    EXPECT_EQ(Attribute(file, "user.via"), "link");

    BNode missing(File("missing").c_str());
    EXPECT_EQ(missing.InitCheck(), B_ENTRY_NOT_FOUND);
    attr_info info;
    // A node that failed to open answers B_NO_INIT to later calls; the reason for the failure is
    // kept in InitCheck.
    EXPECT_EQ(missing.GetAttrInfo("x", &info), B_NO_INIT);
    EXPECT_EQ(missing.WriteAttr("x", B_STRING_TYPE, 0, "x", 1), B_NO_INIT);
    // An empty path is a wrong argument, while a node made without one has merely not been set up
    // yet.
    EXPECT_EQ(BNode("").InitCheck(), B_BAD_VALUE);
    EXPECT_EQ(BNode().InitCheck(), B_NO_INIT);
}

TEST_F(Node, ACopyReadsTheSameNodeAndMadeFromARefOrEntryToo) {
    SetAttribute(file, "user.META:name", "Ann");
    BNode original(file.c_str());
    BNode copy(original);
    EXPECT_EQ(readAll(copy, "META:name"), "Ann");
    entry_ref ref(file.c_str());
    EXPECT_EQ(readAll(BNode(&ref), "META:name"), "Ann");
    BEntry entry(file.c_str());
    EXPECT_EQ(readAll(BNode(&entry), "META:name"), "Ann");
    // The cast picks the constructor, since a bare nullptr would fit several pointer types.
    EXPECT_EQ(BNode(static_cast<const BEntry*>(nullptr)).InitCheck(), B_BAD_VALUE);
}

TEST_F(Node, BootHomeIsTheHomeFolder) {
    // Must come before the node is made, because its path is resolved against this folder:
    // "/boot/home/Ann Smith" then means the file made in SetUp.
    SetHomeFolderForTesting(folder.c_str());
    SetAttribute(file, "user.META:name", "Ann");
    BNode node("/boot/home/Ann Smith");
    EXPECT_EQ(readAll(node, "META:name"), "Ann");
}
