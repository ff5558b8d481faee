/*
 * Turns zip bytes into a map of files and back, wholly in memory. Reading checks an entry's name
 * and stated size before unpacking it. Writing adds the files in map order with a fixed date and
 * compression level, which keeps the output repeatable. The zip library takes over a share of a
 * source that it accepts, and the zip_source_keep calls add one for the pointer here that will
 * also free it.
 */
#include "engine/assets/archive.h"

#include <zip.h>

#include "engine/core/files.h"

namespace engine {
namespace {

constexpr zip_uint64_t kLargestArchive = 512 << 20;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

Source InMemory(std::string_view bytes) {
  return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), &zip_source_free};
}

Archive OpenArchive(const Source& source, int flags) {
  Archive archive(source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr, &zip_discard);
  if (!archive) throw ContentError("it is not a whole zip archive");
  zip_source_keep(source.get());  // The archive has taken over the first share.
  return archive;
}

std::string ReadEntry(zip_t& archive, const zip_stat_t& entry) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(&archive, entry.index, 0), &zip_fclose);
  // Asking for a byte more reads on to the end, which is where the checksum is tested.
  std::string bytes(entry.size + 1, '\0');
  // For a stated size of 10 it asks for 11 bytes and must get 10, and one more read must then give
  // 0. A longer or shorter entry fails.
  if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(entry.size) ||
      zip_fread(file.get(), &bytes.back(), 1) != 0) {
    throw ContentError("its entry '" + std::string(entry.name) + "' is corrupt");
  }
  bytes.pop_back();
  return bytes;
}

void AddEntry(zip_t& archive, const std::string& path, std::string_view bytes) {
  constexpr zip_uint16_t kFirstOfJanuary1980 = 1 << 5 | 1;
  // The source points at the caller's bytes without copying them, and they are read at zip_close,
  // so they must live until then.
  Source source = InMemory(bytes);
  const zip_int64_t index = zip_file_add(&archive, path.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
  if (index < 0) throw IoError("cannot archive " + path + ": " + zip_strerror(&archive));
  zip_source_keep(source.get());
  zip_file_set_dostime(&archive, index, 0, kFirstOfJanuary1980, 0);
  zip_set_file_compression(&archive, index, ZIP_CM_DEFLATE, 6);
}

std::string Contents(zip_source_t& source) {
  zip_stat_t whole;
  if (zip_source_stat(&source, &whole) != 0 || zip_source_open(&source) != 0) throw IoError("cannot finish an archive");
  std::string bytes(whole.size, '\0');
  zip_source_read(&source, bytes.data(), bytes.size());
  zip_source_close(&source);
  return bytes;
}

}  // namespace

BundleFiles ReadArchive(std::string_view bytes) {
  if (bytes.empty()) throw ContentError("it is empty");
  const Archive archive = OpenArchive(InMemory(bytes), ZIP_RDONLY);

  BundleFiles files;
  zip_uint64_t room = kLargestArchive;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
    zip_stat_t entry;
    if (zip_stat_index(archive.get(), i, 0, &entry) != 0) throw ContentError("its list of entries is corrupt");
    if (!StaysInside(entry.name)) throw ContentError("its entry '" + std::string(entry.name) + "' leads outside it");
    // The limit is on the unpacked sizes added up. Comparing before subtracting keeps the unsigned
    // room from wrapping, and refuses an entry before memory is set aside for it.
    if (entry.size > room) throw ContentError("it is too large");
    room -= entry.size;
    files[entry.name] = ReadEntry(*archive, entry);
  }
  return files;
}

std::string WriteArchive(const BundleFiles& files) {
  // The library writes nothing at all for an archive without entries, so that one is spelt out: a bare end record.
  if (files.empty()) return std::string("PK\5\6").append(18, '\0');

  const Source output = InMemory({});
  Archive archive = OpenArchive(output, ZIP_TRUNCATE);
  for (const auto& [path, bytes] : files) AddEntry(*archive, path, bytes);
  // A failed close does not free the archive, so the pointer still owns it here and discards it
  // after the throw. The output has a share of its own, which outlives a good close and lets
  // Contents read it.
  if (zip_close(archive.get()) != 0)
    throw IoError(std::string("cannot write an archive: ") + zip_strerror(archive.get()));
  archive.release();  // Closing has freed it.
  return Contents(*output);
}

}  // namespace engine
