// Converting the lines of an input stream in chunks, on several threads, with
// the output written in input order.
#pragma once

#include <functional>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::cli {

// An input that was not converted: its place ("line 3") and why.
struct BadInput {
  std::string where;
  std::string why;
};

// What the lines of one chunk gave, in their order.
struct ChunkOutput {
  std::string text;             // the output of the lines, one after another
  std::vector<BadInput> bad;    // the lines not converted
  long results = 0;             // how many lines wrote a result
};

// Converts one line (without its end) and appends what it gives to out.
// Called for the lines of a chunk in order, on one thread at a time; each
// thread has its own converter.
using LineConverter =
    std::function<void(std::string_view line, long number, ChunkOutput& out)>;

struct ChunkedRunOptions {
  int jobs = 1;               // converting threads; 1 converts on the calling thread
  bool lineByLine = false;    // a chunk of one line, each written at once
  size_t chunkLines = 512;    // a chunk ends after this many lines
  size_t chunkBytes = 1 << 18;  // or once its lines hold this many bytes
};

// Reads in to its end, line by line as ForEachInputLine does (lines end at
// LF, CR LF or CR; a byte-order mark at the start dropped; a line over
// kMaxLineBytes reported as BadInput and not converted), groups the lines in
// chunks, converts them with one converter per thread (makeConverter is
// called once per thread, on the calling thread) and hands each chunk's
// output to write, on the calling thread, in input order. At most a few
// chunks per thread are read ahead, so memory stays bounded however long the
// input. The output is the same for every jobs.
void ConvertLinesInChunks(std::istream& in, const ChunkedRunOptions& options,
                          const std::function<LineConverter()>& makeConverter,
                          const std::function<void(ChunkOutput&)>& write);

}  // namespace quorvel::cli
