#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace velliora {

/// The one way into the files of the data folder: the save and the stand-ins' files alike. Only a plain file can hold
/// what the game keeps there: reading or writing a pipe waits for ever for the other end, and a folder, a device or a
/// socket keeps nothing.
namespace PlainFile {

using Handle = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

/// Throws, naming the file and what it is, when something other than a plain file is at `path`. Nothing there yet is
/// fine.
void Check(const std::string& path);

/// As `Check`, and refuses a link too: for a file that is used only in its own place, never through a link to a file
/// elsewhere.
void CheckIsOwn(const std::string& path);

/// Opens it as `std::fopen` does, with "r", "w" or "a". Throws as `Check` does, and that even when a pipe takes the
/// file's place in the meantime; null when the open fails otherwise.
Handle Open(const std::string& path, const char* mode);

/// A new, empty file for writing, in place of whatever stands at `path`, which is removed and never written into: not
/// a link to a file elsewhere, nor a file that another name or program shares. Null when it cannot be made.
Handle Create(const std::string& path);

}  // namespace PlainFile

}  // namespace velliora
