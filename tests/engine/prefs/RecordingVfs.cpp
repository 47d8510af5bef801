/*
 * Stands in front of SQLite's default VFS and forwards its calls, noting main-database writes and
 * syncs together with the calling thread. SQLite enters through the callbacks in vfs_, whose
 * pAppData leads back to the RecordingVfs. Open then gives the file a forwarding method table and
 * remembers the owner, which is how later file calls reach Add. The record list is shared by
 * whichever threads use SQLite, so a mutex guards it in adding, clearing and counting.
 */
#include "tests/engine/prefs/RecordingVfs.h"

#include <algorithm>
#include <cassert>

namespace Testing {
namespace {

// Our file record, with the real layer's own right behind it in the same allocation.
struct File {
    // Must stay the first member: SQLite hands back a pointer to the start of the block, and Of
    // casts it to File.
    sqlite3_file base;
    // Points into the same block, so it is closed through its methods but not freed on its own.
    sqlite3_file* real;
    RecordingVfs* owner;
    // Taken from the open flags. Journals, logs and temporary files leave it false, so their
    // writes are not recorded.
    bool database;
};

File& Of(sqlite3_file* f) { return *reinterpret_cast<File*>(f); }
sqlite3_file* RealOf(sqlite3_file* f) { return Of(f).real; }
const sqlite3_io_methods& Methods(sqlite3_file* f) { return *RealOf(f)->pMethods; }
RecordingVfs& Owner(sqlite3_vfs* vfs) { return *static_cast<RecordingVfs*>(vfs->pAppData); }
sqlite3_vfs* RealVfs(sqlite3_vfs* vfs) { return Owner(vfs).Real(); }

// Version 3 promises SQLite the shared-memory and memory-mapping entries, so the table fills those
// too, and each forwards to the same entry of the real file's table.
const sqlite3_io_methods kFileMethods = {
    3,
    [](sqlite3_file* f) {
        const int rc = Methods(f).xClose(RealOf(f));
        // A null pMethods tells SQLite the file is not open. It is cleared after the real close,
        // whose result is kept for the caller.
        f->pMethods = nullptr;
        return rc;
    },
    [](sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
        return Methods(f).xRead(RealOf(f), buffer, amount, offset);
    },
    [](sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
        // Recorded before forwarding, so a write that fails is counted as well.
        if (Of(f).database) Of(f).owner->Add(RecordingVfs::Kind::DatabaseWrite);
        return Methods(f).xWrite(RealOf(f), buffer, amount, offset);
    },
    [](sqlite3_file* f, sqlite3_int64 size) { return Methods(f).xTruncate(RealOf(f), size); },
    [](sqlite3_file* f, int flags) {
        // There is no check of the database flag here: syncs of the log or a journal count too.
        Of(f).owner->Add(RecordingVfs::Kind::Sync);
        return Methods(f).xSync(RealOf(f), flags);
    },
    [](sqlite3_file* f, sqlite3_int64* size) { return Methods(f).xFileSize(RealOf(f), size); },
    [](sqlite3_file* f, int level) { return Methods(f).xLock(RealOf(f), level); },
    [](sqlite3_file* f, int level) { return Methods(f).xUnlock(RealOf(f), level); },
    [](sqlite3_file* f, int* out) { return Methods(f).xCheckReservedLock(RealOf(f), out); },
    [](sqlite3_file* f, int op, void* arg) { return Methods(f).xFileControl(RealOf(f), op, arg); },
    [](sqlite3_file* f) { return Methods(f).xSectorSize(RealOf(f)); },
    [](sqlite3_file* f) { return Methods(f).xDeviceCharacteristics(RealOf(f)); },
    [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        return Methods(f).xShmMap(RealOf(f), page, size, extend, out);
    },
    [](sqlite3_file* f, int offset, int n, int flags) { return Methods(f).xShmLock(RealOf(f), offset, n, flags); },
    [](sqlite3_file* f) { Methods(f).xShmBarrier(RealOf(f)); },
    [](sqlite3_file* f, int deleteFlag) { return Methods(f).xShmUnmap(RealOf(f), deleteFlag); },
    [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
        return Methods(f).xFetch(RealOf(f), offset, amount, out);
    },
    [](sqlite3_file* f, sqlite3_int64 offset, void* page) { return Methods(f).xUnfetch(RealOf(f), offset, page); },
};

int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    File& file = Of(f);
    // The first byte after our record. The constructor's szOsFile reserves the room there that the
    // real layer asked for.
    file.real = reinterpret_cast<sqlite3_file*>(&file + 1);
    file.owner = &Owner(vfs);
    file.database = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    // The real layer gets its own VFS pointer rather than the wrapper's, because it may read its
    // own fields through it.
    const int rc = RealVfs(vfs)->xOpen(RealVfs(vfs), name, file.real, flags, outFlags);
    // The real layer's close runs whenever it set its methods, even after a failed open.
    file.base.pMethods = file.real->pMethods ? &kFileMethods : nullptr;
    return rc;
}

}  // namespace

// The default layer is looked up before this one is registered; afterwards the lookup would find
// the wrapper itself and calls would loop.
RecordingVfs::RecordingVfs() : real_(sqlite3_vfs_find(nullptr)) {
    // Version 2 brought in xCurrentTimeInt64, which the wrapper offers and forwards.
    assert(real_ && real_->iVersion >= 2);
    vfs_.iVersion = 2;
    // SQLite allocates this many bytes for a file. If File took 32 and the real record 120, the
    // block would be 152 bytes.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.mxPathname = real_->mxPathname;
    vfs_.zName = "recording";
    vfs_.pAppData = this;
    vfs_.xOpen = Open;
    vfs_.xDelete = [](sqlite3_vfs* v, const char* name, int sync) {
        return RealVfs(v)->xDelete(RealVfs(v), name, sync);
    };
    vfs_.xAccess = [](sqlite3_vfs* v, const char* name, int flags, int* out) {
        return RealVfs(v)->xAccess(RealVfs(v), name, flags, out);
    };
    vfs_.xFullPathname = [](sqlite3_vfs* v, const char* name, int n, char* out) {
        return RealVfs(v)->xFullPathname(RealVfs(v), name, n, out);
    };
    vfs_.xDlOpen = [](sqlite3_vfs* v, const char* name) { return RealVfs(v)->xDlOpen(RealVfs(v), name); };
    vfs_.xDlError = [](sqlite3_vfs* v, int n, char* out) { RealVfs(v)->xDlError(RealVfs(v), n, out); };
    vfs_.xDlSym = [](sqlite3_vfs* v, void* handle, const char* symbol) {
        return RealVfs(v)->xDlSym(RealVfs(v), handle, symbol);
    };
    vfs_.xDlClose = [](sqlite3_vfs* v, void* handle) { RealVfs(v)->xDlClose(RealVfs(v), handle); };
    vfs_.xRandomness = [](sqlite3_vfs* v, int n, char* out) { return RealVfs(v)->xRandomness(RealVfs(v), n, out); };
    vfs_.xSleep = [](sqlite3_vfs* v, int micros) { return RealVfs(v)->xSleep(RealVfs(v), micros); };
    vfs_.xCurrentTime = [](sqlite3_vfs* v, double* out) { return RealVfs(v)->xCurrentTime(RealVfs(v), out); };
    vfs_.xGetLastError = [](sqlite3_vfs* v, int n, char* out) { return RealVfs(v)->xGetLastError(RealVfs(v), n, out); };
    vfs_.xCurrentTimeInt64 = [](sqlite3_vfs* v, sqlite3_int64* out) {
        return RealVfs(v)->xCurrentTimeInt64(RealVfs(v), out);
    };
    // The 1 makes this the default, so connections opened without naming a VFS go through it.
    sqlite3_vfs_register(&vfs_, 1);
}

// vfs_ lives inside this object, so it has to leave SQLite's list before the memory goes.
// Registering the real layer again with 1 makes it the default once more.
RecordingVfs::~RecordingVfs() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
}

// The thread id is read here, so Add must run on the thread doing the I/O. The file callbacks call
// it directly, which keeps that true.
void RecordingVfs::Add(Kind kind) {
    std::lock_guard lock(mutex_);
    records_.push_back({kind, std::this_thread::get_id()});
}

void RecordingVfs::Clear() {
    std::lock_guard lock(mutex_);
    records_.clear();
}

int RecordingVfs::CountOn(Kind kind, std::thread::id thread) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(records_.begin(), records_.end(),
                                          [&](const Record& r) { return r.kind == kind && r.thread == thread; }));
}

// The complement of CountOn: with three syncs, two of them on thread A, CountOn gives 2 for A and
// CountOff gives 1.
int RecordingVfs::CountOff(Kind kind, std::thread::id thread) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(records_.begin(), records_.end(),
                                          [&](const Record& r) { return r.kind == kind && r.thread != thread; }));
}

}  // namespace Testing
