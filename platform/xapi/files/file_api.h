// The console's file calls as the game makes them, served from folders of the
// PC. A game path names a device ("game:" or "update:") and a path below it
// with backslashes; a path without a device is taken below "game:". The game
// writes its paths in lower case, so each component is matched without regard
// to case against what is on disk (the unpacked data keeps its own case).
//
// Game paths never leave their device's folder: a ".." component, a path that
// starts with a separator without a device, or an unknown device is refused
// (not found). Files open for reading only.
//
// Handles are 32-bit numbers of this layer's own table; kInvalidHandleValue
// means failure. All calls are safe from any thread; one handle is used by one
// thread at a time. The host maps the devices' folders through
// file_api_wiring.h.
#pragma once

#include <cstdint>

#include "platform/xapi/files/file_api_constants.h"

namespace xapi {

using Handle = uint32_t;

// Opens an existing regular file for reading. Any other access or disposition
// is refused. share is accepted and not needed here (files are never written).
Handle CreateFileA(const char* path, uint32_t access, uint32_t share, uint32_t disposition);
// True on success, with the bytes read (0 at the end of the file).
bool ReadFile(Handle file, void* buffer, uint32_t count, uint32_t* bytes_read);
// Low 32 bits of the size; the high word goes to *high when given.
// kInvalidFileSize for a bad handle.
uint32_t GetFileSize(Handle file, uint32_t* high);
// Moves the file position; returns the new position or kInvalidSetFilePointer.
// method: kFileBegin, kFileCurrent or kFileEnd.
uint32_t SetFilePointer(Handle file, int32_t distance, uint32_t method);

struct FindData {
    uint32_t attributes = 0;  // kFileAttributeDirectory for folders
    uint32_t size = 0;        // low 32 bits of a file's size
    char name[kMaxPath] = {};
};

// pattern: a folder and a last component of '*' and '?' wildcards (matched
// without regard to case). Entries come sorted by name so that every run sees
// the same order; "." and ".." are not listed. Invalid when the folder cannot
// be read or nothing matches.
Handle FindFirstFileA(const char* pattern, FindData* data);
bool FindNextFileA(Handle search, FindData* data);

// The file and search part of the console's CloseHandle.
bool CloseFileHandle(Handle handle);

}  // namespace xapi
