// tests/engine/store/FaultyVfs.h: an SQLite file system, made the default while it lives, that
// passes everything to the real one until told to refuse writes as a full disk, a failing
// medium or a read-only medium does. Tests run as root in CI, where permission bits stop nothing.
#pragma once

#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace engine::test {

/// What the disk does with writes.
enum class DiskFault {
    kNone,      // writes go through
    kFull,      // every write fails as on a full disk (SQLITE_FULL)
    kIoError,   // every write fails as on a failing medium (SQLITE_IOERR_WRITE)
    kReadOnly,  // files open read-only, none can be created, writes fail (SQLITE_READONLY)
};

/// Registers itself as SQLite's default file system for its lifetime (one at a time).
class FaultyVfs {
public:
    FaultyVfs() {
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "faulty";
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = &Open;
        vfs_.xAccess = &Access;
        Methods();
        sqlite3_vfs_register(&vfs_, 1);
    }
    FaultyVfs(const FaultyVfs&) = delete;
    FaultyVfs& operator=(const FaultyVfs&) = delete;
    ~FaultyVfs() { sqlite3_vfs_unregister(&vfs_); }

    /// From now on the disk does this.
    static void Set(DiskFault fault) { Fault() = fault; }

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
    };

    static std::atomic<DiskFault>& Fault() {
        static std::atomic<DiskFault> fault{DiskFault::kNone};
        return fault;
    }
    static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }
    static FaultyVfs& Self(sqlite3_vfs* vfs) { return *static_cast<FaultyVfs*>(vfs->pAppData); }

    // The error a write meets now, SQLITE_OK when it goes through.
    static int WriteFault() {
        switch (Fault().load()) {
            case DiskFault::kFull: return SQLITE_FULL;
            case DiskFault::kIoError: return SQLITE_IOERR_WRITE;
            case DiskFault::kReadOnly: return SQLITE_READONLY;
            case DiskFault::kNone: break;
        }
        return SQLITE_OK;
    }

    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* out) {
        FaultyVfs& self = Self(vfs);
        File* wrapper = reinterpret_cast<File*>(file);
        wrapper->real = reinterpret_cast<sqlite3_file*>(wrapper + 1);
        wrapper->base.pMethods = nullptr;
        if (Fault().load() == DiskFault::kReadOnly && (flags & SQLITE_OPEN_READWRITE) != 0) {
            if (name == nullptr || ::access(name, F_OK) != 0) return SQLITE_CANTOPEN;
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        }
        const int rc = self.real_->xOpen(self.real_, name, wrapper->real, flags, out);
        if (rc == SQLITE_OK && wrapper->real->pMethods != nullptr) wrapper->base.pMethods = &self.methods_;
        return rc;
    }

    static int Access(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
        FaultyVfs& self = Self(vfs);
        const int rc = self.real_->xAccess(self.real_, name, flags, out);
        if (flags == SQLITE_ACCESS_READWRITE && Fault().load() == DiskFault::kReadOnly) *out = 0;
        return rc;
    }

    // Every method passes through; writes and truncations meet the fault first.
    void Methods() {
        methods_ = {};
        methods_.iVersion = 3;
        methods_.xClose = [](sqlite3_file* f) {
            sqlite3_file* real = Real(f);
            return real->pMethods->xClose(real);
        };
        methods_.xRead = [](sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
            return Real(f)->pMethods->xRead(Real(f), buffer, amount, offset);
        };
        methods_.xWrite = [](sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
            if (const int fault = WriteFault(); fault != SQLITE_OK) return fault;
            return Real(f)->pMethods->xWrite(Real(f), buffer, amount, offset);
        };
        methods_.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
            if (const int fault = WriteFault(); fault != SQLITE_OK) return fault;
            return Real(f)->pMethods->xTruncate(Real(f), size);
        };
        methods_.xSync = [](sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); };
        methods_.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
            return Real(f)->pMethods->xFileSize(Real(f), size);
        };
        methods_.xLock = [](sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); };
        methods_.xUnlock = [](sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); };
        methods_.xCheckReservedLock = [](sqlite3_file* f, int* out) {
            return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
        };
        methods_.xFileControl = [](sqlite3_file* f, int op, void* arg) {
            return Real(f)->pMethods->xFileControl(Real(f), op, arg);
        };
        methods_.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
        methods_.xDeviceCharacteristics = [](sqlite3_file* f) {
            return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
        };
        methods_.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
            return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
        };
        methods_.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
            return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
        };
        methods_.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
        methods_.xShmUnmap = [](sqlite3_file* f, int remove) {
            return Real(f)->pMethods->xShmUnmap(Real(f), remove);
        };
        methods_.xFetch = [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
            return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
        };
        methods_.xUnfetch = [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
            return Real(f)->pMethods->xUnfetch(Real(f), offset, page);
        };
    }

    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
    sqlite3_io_methods methods_{};
};

}  // namespace engine::test
