#include "foundation/ZipUtils.h"

#include <zip.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/platform/Utf8.h"

namespace Corvane {

namespace {

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

struct EntryCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// The archive read whole into memory and opened from there; `bytes` must outlive it.
Archive OpenInMemory(const std::string& path, const std::string& pass, std::vector<char>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) return nullptr;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        return nullptr;
    }
    Archive archive(zip_open_from_source(source, ZIP_RDONLY, &error));
    if (!archive) zip_source_free(source);
    zip_error_fini(&error);
    if (archive && !pass.empty()) zip_set_default_password(archive.get(), pass.c_str());
    return archive;
}

std::string Failure(const std::string& what, zip_t* archive) {
    return "ZipUtils: " + what + (archive ? std::string(": ") + zip_strerror(archive) : std::string());
}

}  // namespace

std::optional<std::string> ZipUtils::GetFileFromZip(const std::string& zipFileName, const std::string& fileInZip,
                                                    const std::string& pass, int bufferSize) {
    if (bufferSize <= 0) return std::nullopt;
    std::vector<char> bytes;
    Archive archive = OpenInMemory(zipFileName, pass, bytes);
    if (!archive) return std::nullopt;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive.get(), fileInZip.c_str(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) || stat.size == 0) {
        return std::nullopt;
    }
    std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen(archive.get(), fileInZip.c_str(), 0));
    if (!entry) return std::nullopt;
    std::string content;
    std::vector<char> chunk(static_cast<std::size_t>(bufferSize));
    for (;;) {
        const zip_int64_t read = zip_fread(entry.get(), chunk.data(), chunk.size());
        if (read < 0) return std::nullopt;
        if (read == 0) break;
        content.append(chunk.data(), static_cast<std::size_t>(read));
    }
    // Decoded once at the end, so a character split between two chunks stays whole.
    return Engine::Utf8::Sanitize(content);
}

int ZipUtils::GetFileCount(const std::string& zipFileName, const std::string& pass) {
    std::vector<char> bytes;
    Archive archive = OpenInMemory(zipFileName, pass, bytes);
    if (!archive) return 0;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    return count < 0 ? 0 : static_cast<int>(count);
}

void ZipUtils::CompressFolder(const std::string& outPathname, const std::string& password,
                              const std::string& folderName, const std::set<std::string>& exclude) {
    namespace fs = std::filesystem;
    int errorCode = 0;
    Archive archive(zip_open(outPathname.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &errorCode));
    if (!archive) throw std::runtime_error("ZipUtils: cannot create '" + outPathname + "'");

    const fs::path root(folderName);
    std::error_code walkError;
    for (fs::recursive_directory_iterator it(root, walkError), end; !walkError && it != end; it.increment(walkError)) {
        if (!it->is_regular_file()) continue;
        const fs::path& file = it->path();
        if (exclude.count(file.extension().string()) != 0) continue;
        const std::string name = file.lexically_relative(root).generic_string();

        zip_source_t* source = zip_source_file(archive.get(), file.c_str(), 0, -1);
        if (!source) throw std::runtime_error(Failure("cannot read '" + file.string() + "'", archive.get()));
        const zip_int64_t index =
            zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(source);
            throw std::runtime_error(Failure("cannot add '" + name + "'", archive.get()));
        }
        const auto index64 = static_cast<zip_uint64_t>(index);
        zip_set_file_compression(archive.get(), index64, ZIP_CM_DEFLATE, 9);
        const auto written = fs::last_write_time(file);
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
            std::chrono::file_clock::to_sys(written).time_since_epoch());
        zip_file_set_mtime(archive.get(), index64, static_cast<time_t>(seconds.count()), 0);
        if (!password.empty() &&
            zip_file_set_encryption(archive.get(), index64, ZIP_EM_AES_256, password.c_str()) != 0) {
            throw std::runtime_error(Failure("cannot encrypt '" + name + "'", archive.get()));
        }
    }
    if (walkError) throw std::runtime_error("ZipUtils: cannot read folder '" + folderName + "'");
    if (zip_close(archive.get()) != 0)
        throw std::runtime_error(Failure("cannot write '" + outPathname + "'", archive.get()));
    archive.release();  // closed
}

}  // namespace Corvane
