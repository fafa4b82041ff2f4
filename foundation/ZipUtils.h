#pragma once
// ZIP archives: reading one text entry, counting entries, and packing a folder. Nothing in the game calls
// these today; they are kept for tools and content pipelines.
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace Corvane {

class ZipUtils {
public:
    // The text of `fileInZip` (UTF-8, read in chunks of `bufferSize` bytes); `pass` is the archive password
    // when not empty. None when the entry is missing or empty, and on any error.
    static std::optional<std::string> GetFileFromZip(const std::string& zipFileName, const std::string& fileInZip,
                                                     const std::string& pass, int bufferSize = 4096);
    // The number of entries; 0 on any error.
    static int GetFileCount(const std::string& zipFileName, const std::string& pass);
    // Writes the files of `folderName` and its subfolders into a new archive `outPathname` (compression
    // level 9), named by their paths relative to the folder with "/" separators, with their last-write
    // times. Files whose extension (with its dot, e.g. ".meta") is in `exclude` are left out. A non-empty
    // password encrypts every entry with AES-256. Throws std::runtime_error when the archive cannot be made.
    static void CompressFolder(const std::string& outPathname, const std::string& password,
                               const std::string& folderName, const std::set<std::string>& exclude = {});
};

}  // namespace Corvane
