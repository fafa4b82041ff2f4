/*
 * Exercises three independent helpers: a stack of fixed capacity that drops its oldest items, a
 * zip packer and reader, and the calculation of a portrait window size. The stack reports misuse
 * with exceptions. The zip reader answers failures with an empty result or a count of 0, while the
 * packer throws when it cannot write. The zip tests build their input in a temporary folder, pack
 * it and read single entries back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/DropOutStack.h"
#include "foundation/ForceWindowAspectRatio.h"
#include "foundation/ZipUtils.h"
#include "tests/support/TempFolder.h"

using Corvane::DropOutStack;
using Corvane::ZipUtils;

namespace {

// Checks both the type and the exact message. Another exception type is not caught here, so it
// reaches the test framework and fails the test.
void ExpectIndexError(const std::function<void()>& call) {
    try {
        call();
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Index out of bounds");
    }
}

// Creates the parent folders first, because a file stream does not. Binary mode keeps the bytes as
// given on every platform, so they can be compared after unpacking.
void Write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

TEST(DropOutStack, KeepsTheNewestItemsNewestFirst) {
    DropOutStack<std::string> stack(3);
    // With room for three, pushing d drops a, the oldest item.
    for (const char* item : {"a", "b", "c", "d"}) stack.Push(item);
    EXPECT_EQ(stack.Count(), 3);
    EXPECT_EQ(stack.Items(), (std::vector<std::string>{"d", "c", "b"}));
    EXPECT_EQ(stack.Peek(), "d");
    // Index 0 is the newest item, so 2 is the oldest of three; 3 and -1 lie just outside the
    // range.
    EXPECT_EQ(stack.GetItem(2), "b");
    ExpectIndexError([&] { stack.GetItem(3); });
    ExpectIndexError([&] { stack.GetItem(-1); });

    EXPECT_EQ(stack.Pop(), "d");
    EXPECT_EQ(stack.Pop(), "c");
    // After two pops only b is left. The dropped a does not come back, so e lands directly on b.
    stack.Push("e");
    EXPECT_EQ(stack.Items(), (std::vector<std::string>{"e", "b"}));
}

TEST(DropOutStack, PopsInReverseAndRefusesToPopWhenEmpty) {
    DropOutStack<int> stack(4);
    stack.Push(1);
    stack.Push(2);
    EXPECT_EQ(stack.Pop(), 2);
    EXPECT_EQ(stack.Pop(), 1);
    // Empty: the same error as a bad index, and the stack does not move.
    ExpectIndexError([&] { stack.Pop(); });
    ExpectIndexError([&] { stack.Peek(); });
    stack.Push(3);
    EXPECT_EQ(stack.Items(), (std::vector<int>{3}));
    stack.Clear();
    EXPECT_EQ(stack.Count(), 0);
    // A capacity below one is refused on construction, with a different error from the one for bad
    // indices.
    EXPECT_THROW(DropOutStack<int>(0), std::invalid_argument);
}

TEST(ZipUtils, PacksAFolderWithoutExcludedExtensionsAndReadsTextBack) {
    TestSupport::TempFolder folder;
    const std::string source = folder.Path("content");
    // The text mixes characters of one, two, three and four bytes in UTF-8, which matters for the
    // small buffers below.
    const std::string text = "grüße, 世界 and 🎲 dice";
    Write(source + "/readme.txt", text);
    Write(source + "/deep/er/data.json", "{}");
    Write(source + "/deep/skip.meta", "x");
    Write(source + "/skip.meta", "x");
    const std::string archive = folder.Path("content.zip");
    ZipUtils::CompressFolder(archive, "", source, {".meta"});

    // Four files went in and the two .meta files, one at the top and one deeper down, were left
    // out; folders do not add to the count.
    EXPECT_EQ(ZipUtils::GetFileCount(archive, ""), 2);
    // Buffers of 1 to 3 bytes cut the dice character, which takes four, across several reads, so
    // the reader must join the pieces before the text is right.
    for (int bufferSize : {1, 2, 3, 7, 4096}) {
        EXPECT_EQ(ZipUtils::GetFileFromZip(archive, "readme.txt", "", bufferSize), text) << bufferSize;
    }
    // Entry names are relative to the packed folder and use forward slashes, without the folder's
    // own name in front.
    EXPECT_EQ(ZipUtils::GetFileFromZip(archive, "deep/er/data.json", ""), "{}");
    EXPECT_FALSE(ZipUtils::GetFileFromZip(archive, "deep/skip.meta", "").has_value());
    EXPECT_FALSE(ZipUtils::GetFileFromZip(archive, "missing.txt", "").has_value());
    EXPECT_FALSE(ZipUtils::GetFileFromZip(archive, "readme.txt", "", 0).has_value());
}

TEST(ZipUtils, PasswordProtectedArchivesNeedTheirPassword) {
    TestSupport::TempFolder folder;
    Write(folder.Path("in/secret.txt"), "hidden");
    Write(folder.Path("in/empty.txt"), "");
    const std::string archive = folder.Path("locked.zip");
    ZipUtils::CompressFolder(archive, "pa55word", folder.Path("in"));
    EXPECT_EQ(ZipUtils::GetFileFromZip(archive, "secret.txt", "pa55word"), "hidden");
    // A wrong or absent password reads as nothing instead of raising an error.
    EXPECT_FALSE(ZipUtils::GetFileFromZip(archive, "secret.txt", "wrong").has_value());
    EXPECT_FALSE(ZipUtils::GetFileFromZip(archive, "secret.txt", "").has_value());
    EXPECT_FALSE(ZipUtils::GetFileFromZip(archive, "empty.txt", "pa55word").has_value());  // empty entry
}

TEST(ZipUtils, MissingOrBrokenArchivesReadAsNothing) {
    TestSupport::TempFolder folder;
    EXPECT_EQ(ZipUtils::GetFileCount(folder.Path("missing.zip"), ""), 0);
    EXPECT_FALSE(ZipUtils::GetFileFromZip(folder.Path("missing.zip"), "a", "").has_value());
    // Starts with the letters of a zip signature but has no archive structure behind them, so
    // opening it has to fail cleanly.
    Write(folder.Path("broken.zip"), "PK not really");
    EXPECT_EQ(ZipUtils::GetFileCount(folder.Path("broken.zip"), ""), 0);
    // Writing, unlike reading, throws: the archive's parent folder is not created for the caller.
    EXPECT_THROW(ZipUtils::CompressFolder(folder.Path("no/such/dir/out.zip"), "", folder.path()), std::runtime_error);
}

TEST(ForceWindowAspectRatio, AsksForAPortraitWindowOfTheRatio) {
    using Size = Corvane::ForceWindowAspectRatio::Size;
    // The longer side becomes the height and the width follows from it: 1920 x 0.5625 = 1080. A
    // window already close to the ratio keeps its size, as 563 / 1000 does in the last case.
    EXPECT_EQ(Corvane::ForceWindowAspectRatio::PortraitSize(1920, 1080, 0.5625f), (Size{1080, 1920}));
    EXPECT_EQ(Corvane::ForceWindowAspectRatio::PortraitSize(800, 1000, 0.5625f), (Size{562, 1000}));  // 562.5 -> even
    EXPECT_EQ(Corvane::ForceWindowAspectRatio::PortraitSize(563, 1000, 0.5625f), (Size{563, 1000}));  // within 0.01
}
