// WorkAreaLender: the single decompression work area that package entry
// readers borrow from Open to Close, lent under a lock (loader threads open
// files while the main thread does). The FileSystem is the lender; readers
// receive it through their package, so they need not know the file system.
#pragma once

#include <cstdint>

namespace game {

class Mutex;
class StridedArray;

class WorkAreaLender {
public:
    WorkAreaLender(const WorkAreaLender&) = delete;
    WorkAreaLender& operator=(const WorkAreaLender&) = delete;

    // The work area, or null while it is lent out or before InitWorkArea.
    // Any thread.
    void* AcquireWorkArea();
    void ReleaseWorkArea(void* area);

protected:
    WorkAreaLender() = default;
    ~WorkAreaLender();

    // One area of size bytes from the Allocator, which must exist; false
    // when the area or its lock cannot be had.
    bool InitWorkArea(uint32_t size);
    void ShutdownWorkArea();

private:
    StridedArray* work_area_pool_ = nullptr;
    Mutex* work_area_lock_ = nullptr;
};

}  // namespace game
