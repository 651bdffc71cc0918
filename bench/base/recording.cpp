/*
 * Stores frames as raw memory in the machine's own layout: each list is its size_t length followed
 * by its elements, so writer and reader must agree on type sizes and field order.
 */
#include "base/recording.h"

namespace bench {
namespace {

void Put(std::ostream& stream, const auto* values, size_t count = 1) {
  stream.write(reinterpret_cast<const char*>(values), static_cast<std::streamsize>(count * sizeof *values));
}

void Get(std::istream& stream, auto* values, size_t count = 1) {
  stream.read(reinterpret_cast<char*>(values), static_cast<std::streamsize>(count * sizeof *values));
}

void PutSize(std::ostream& stream, const auto& list) {
  const size_t size = list.size();
  Put(stream, &size);
}

void GetSize(std::istream& stream, auto& list) {
  size_t size = 0;
  Get(stream, &size);
  list.resize(size);
}

// The comma fold takes the lists from left to right, so Read must name them in Write's order.
void PutLists(std::ostream& stream, const auto&... lists) {
  ((PutSize(stream, lists), Put(stream, lists.data(), lists.size())), ...);
}

void GetLists(std::istream& stream, auto&... lists) {
  ((GetSize(stream, lists), Get(stream, lists.data(), lists.size())), ...);
}

}  // namespace

void RecordedFrame::Write(std::ostream& stream) const {
  PutSize(stream, calls);
  for (const Call& call : calls) {
    Put(stream, &call.clip);
    PutLists(stream, call.textureFile, call.vertices, call.indices);
  }
}

bool RecordedFrame::Read(std::istream& stream) {
  GetSize(stream, calls);
  for (Call& call : calls) {
    Get(stream, &call.clip);
    GetLists(stream, call.textureFile, call.vertices, call.indices);
  }
  // Reading exactly to the last byte sets no eof flag, so the last frame still counts and the next
  // attempt gives false.
  return stream.good();
}

}  // namespace bench
