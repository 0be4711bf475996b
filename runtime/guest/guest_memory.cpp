#include "runtime/guest/guest_memory.h"

#include <sys/mman.h>

namespace kiv::guest {

std::unique_ptr<GuestMemory> GuestMemory::Reserve() {
    // One read-write mapping that the host backs page by page on first touch;
    // MAP_NORESERVE keeps the 4 GiB out of the commit charge.
    void* p = mmap(nullptr, kReservationSize, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) return nullptr;
    return std::unique_ptr<GuestMemory>(new GuestMemory(static_cast<uint8_t*>(p)));
}

GuestMemory::~GuestMemory() { munmap(base_, kReservationSize); }

}  // namespace kiv::guest
