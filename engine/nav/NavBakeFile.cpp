/*
 * Packs a finished bake into one binary file and unpacks it again, refusing whatever does not
 * match. WriteNavBakeFile appends the fields through Writer, ends with a checksum of all the bytes
 * before it, and renames a temporary file into place. ReadNavBakeFile loads the whole file and
 * hands it to Parse, which takes the same fields in the same order through Reader. The fields
 * carry no tags, so a change to one sequence needs the same change in the other, and a raised
 * kBakeVersion to turn older files away.
 */
#include "engine/nav/NavBakeFile.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>
#include <vector>

#include <DetourNavMesh.h>
#include <fmt/format.h>

#include "engine/nav/NavHash.h"

namespace engine {

namespace {

constexpr char kMagic[8] = {'H', 'S', 'N', 'A', 'V', 'B', 'A', 'K'};
// Bigger files are not ours: a one-tile mesh of the largest level is a few megabytes.
constexpr std::uintmax_t kMaxFileSize = 256u << 20;

// The variable's value, or empty when unset.
std::string_view Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string_view(value) : std::string_view();
}

// Appends values in the machine's byte order: the cache never leaves the machine.
class Writer {
public:
    // Copies the object's bytes as they lie, so T must be a plain value of fixed width;
    // WriteNavBakeFile casts its counts for that reason.
    template <class T>
    void Put(const T& value) {
        const auto* p = reinterpret_cast<const unsigned char*>(&value);
        bytes.insert(bytes.end(), p, p + sizeof(T));
    }
    void Put(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        bytes.insert(bytes.end(), p, p + size);
    }
    std::vector<unsigned char> bytes;
};

// Reads values back; every read past the end fails and leaves the reader failed.
class Reader {
public:
    Reader(const std::vector<unsigned char>& bytes, std::size_t size)
        : bytes_(bytes), size_(size) {}
    template <class T>
    bool Get(T& value) {
        return Get(&value, sizeof(T));
    }
    bool Get(void* data, std::size_t size) {
        // at_ never passes size_, so this subtraction cannot wrap, while at_ + size could for a
        // huge size.
        if (size > size_ - at_) return false;
        std::memcpy(data, bytes_.data() + at_, size);
        at_ += size;
        return true;
    }
    std::size_t left() const { return size_ - at_; }

private:
    const std::vector<unsigned char>& bytes_;
    // Parse passes the length without the trailing checksum, so no field can be read out of those
    // last eight bytes.
    std::size_t size_;  // bytes that may be read
    std::size_t at_ = 0;
};

std::uint64_t Checksum(const unsigned char* data, std::size_t size) {
    nav::Hasher h;
    h.Bytes(data, size);
    return h.value();
}

// The checks a stored bake must pass; the problem, or "" when it is whole.
std::string Parse(const std::vector<unsigned char>& bytes, std::uint64_t hash, BakedNavMesh& out) {
    // At least 16 bytes are needed, or the subtraction below would wrap. A bake with no pruned
    // polygons and no tile takes 44.
    if (bytes.size() < sizeof(kMagic) + sizeof(std::uint64_t)) return "truncated";
    const std::size_t body = bytes.size() - sizeof(std::uint64_t);
    std::uint64_t stored = 0;
    std::memcpy(&stored, bytes.data() + body, sizeof stored);
    Reader in(bytes, body);
    char magic[sizeof(kMagic)];
    // Tested before the checksum so that a foreign file is reported as foreign, not as corrupt.
    if (!in.Get(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0)
        return "not a navigation bake";
    if (stored != Checksum(bytes.data(), body)) return "corrupt or truncated (checksum)";
    std::uint32_t version = 0;
    std::uint64_t fileHash = 0;
    std::int32_t polygons = 0, triangles = 0;
    std::uint32_t pruned = 0, tileSize = 0;
    if (!in.Get(version) || !in.Get(fileHash)) return "truncated";
    // The version comes before the counts because the layout after it may differ between versions.
    if (version != kBakeVersion) return fmt::format("stale (bake version {})", version);
    if (fileHash != hash) return "stale (stored for other inputs)";
    if (!in.Get(polygons) || !in.Get(triangles) || !in.Get(pruned)) return "truncated";
    // Bounds the count before the resize below allocates for it: 3 pruned polygons need 12 bytes
    // still unread. It also lets the loop ignore the result of Get.
    if (polygons < 0 || triangles < 0 || pruned > static_cast<std::uint32_t>(polygons) ||
        pruned * sizeof(std::int32_t) > in.left()) {
        return "corrupt (counts)";
    }
    BakedNavMesh baked;
    baked.polygonCount = polygons;
    baked.triangleCount = triangles;
    baked.prunedPolygons.resize(pruned);
    for (int& index : baked.prunedPolygons) {
        std::int32_t i = 0;
        in.Get(i);
        if (i < 0 || i >= polygons) return "corrupt (pruned polygons)";
        index = i;
    }
    // The tile is the last field, so its size must equal what is left exactly; extra bytes are
    // refused as well as missing ones.
    if (!in.Get(tileSize) || tileSize != in.left()) return "corrupt (tile size)";
    baked.tileData.resize(tileSize);
    if (tileSize > 0) {
        in.Get(baked.tileData.data(), tileSize);
        dtMeshHeader header{};
        if (tileSize < sizeof header) return "corrupt (tile)";
        // Copied out because the byte buffer promises no alignment for a dtMeshHeader.
        std::memcpy(&header, baked.tileData.data(), sizeof header);
        if (header.magic != DT_NAVMESH_MAGIC || header.version != DT_NAVMESH_VERSION)
            return "stale (tile format)";
        // The pruned indices were checked against the stored count, so that count must be the
        // tile's own.
        if (header.polyCount != polygons) return "corrupt (tile polygons)";
    } else if (polygons != 0) {
        return "corrupt (no tile)";
    }
    // out is assigned only here, so a refused file leaves the caller's bake untouched.
    out = std::move(baked);
    return "";
}

}  // namespace

std::filesystem::path DefaultNavCacheFolder() {
    const std::filesystem::path relative = std::filesystem::path("horror-shooter") / "navmesh";
    // The XDG rules ignore a relative XDG_CACHE_HOME.
    if (const std::filesystem::path cache(Env("XDG_CACHE_HOME")); cache.is_absolute())
        return cache / relative;
    if (const std::string_view home = Env("HOME"); !home.empty())
        return std::filesystem::path(home) / ".cache" / relative;
    return {};
}

std::filesystem::path NavBakeFilePath(const std::filesystem::path& folder, std::uint64_t hash) {
    // Zero-padded to a fixed 16 digits: hash 0x2a gives 000000000000002a.navmesh.
    return folder / fmt::format("{:016x}.navmesh", hash);
}

NavBakeFileRead ReadNavBakeFile(const std::filesystem::path& folder, std::uint64_t hash) {
    NavBakeFileRead result;
    if (folder.empty()) return result;
    const std::filesystem::path file = NavBakeFilePath(folder, hash);
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return result;  // missing (or not a file): nothing to say
    // Checked before the buffer is allocated, since its size comes straight from the file.
    if (size > kMaxFileSize) {
        result.problem = fmt::format("{}: too large for a navigation bake", file.string());
        return result;
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    // A file that shrank after it was measured ends the read early and lands here. An empty file
    // passes and is reported by Parse as truncated.
    if (!in ||
        !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        result.problem = fmt::format("{}: cannot be read", file.string());
        return result;
    }
    BakedNavMesh baked;
    if (std::string problem = Parse(bytes, hash, baked); !problem.empty()) {
        result.problem = fmt::format("{}: {}", file.string(), problem);
        return result;
    }
    result.baked = std::move(baked);
    return result;
}

std::optional<std::string> WriteNavBakeFile(const std::filesystem::path& folder, std::uint64_t hash,
                                            const BakedNavMesh& baked) {
    if (folder.empty()) return std::string("no cache folder");
    if (!baked.error.empty()) return std::string("a failed bake is not kept");
    Writer out;
    out.Put(kMagic, sizeof kMagic);
    out.Put(kBakeVersion);
    out.Put(hash);
    out.Put(static_cast<std::int32_t>(baked.polygonCount));
    out.Put(static_cast<std::int32_t>(baked.triangleCount));
    out.Put(static_cast<std::uint32_t>(baked.prunedPolygons.size()));
    for (int index : baked.prunedPolygons) out.Put(static_cast<std::int32_t>(index));
    out.Put(static_cast<std::uint32_t>(baked.tileData.size()));
    out.Put(baked.tileData.data(), baked.tileData.size());
    // The argument is evaluated before Put appends, so the checksum covers everything up to itself
    // and not its own bytes.
    out.Put(Checksum(out.bytes.data(), out.bytes.size()));

    std::error_code ec;
    // The error is not looked at here: if the folder is still missing, mkstemp fails and reports
    // it.
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = NavBakeFilePath(folder, hash);
    // mkstemp overwrites the six X's in place, so temp then holds the real name. Sharing the
    // folder with the final file keeps the rename within one directory.
    std::string temp = file.string() + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return fmt::format("{}: cannot create a file there", folder.string());
    std::size_t written = 0;
    while (written < out.bytes.size()) {
        // write may take fewer bytes than asked, so the loop goes on from where it stopped.
        const ssize_t n = ::write(fd, out.bytes.data() + written, out.bytes.size() - written);
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    // close can report a write error that was delayed until then, so its result counts too.
    const bool closed = ::close(fd) == 0;
    if (written != out.bytes.size() || !closed) {
        std::filesystem::remove(temp, ec);
        return fmt::format("{}: cannot be written", temp);
    }
    // Replaces an older file of the same name in one step, which is how a stale bake gets
    // overwritten.
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return fmt::format("{}: cannot be replaced", file.string());
    }
    return std::nullopt;
}

}  // namespace engine
