#include "parallel_lines.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include "input_lines.h"

namespace quorvel::cli {

namespace {

struct Chunk {
  struct Line {
    size_t begin = 0;
    size_t size = 0;
    long number = 0;
    bool tooLong = false;
  };
  std::string bytes;  // the lines one after another
  std::vector<Line> lines;
  ChunkOutput output;
  bool done = false;
  std::exception_ptr failure;

  void Clear() {
    bytes.clear();
    lines.clear();
    output.text.clear();
    output.bad.clear();
    output.results = 0;
    done = false;
    failure = nullptr;
  }
};

// Reads lines as ReadInputLine does, a block of the stream at a time: a byte
// at a time through the stream costs more than converting a short line. Reads
// ahead, so only for an input that is not waited on line by line.
class BlockLineReader {
 public:
  explicit BlockLineReader(std::istream& in) : in_(in) {}

  LineRead Read(std::string& line, size_t maxBytes) {
    line.clear();
    bool tooLong = false;
    if (pos_ == end_ && !Fill()) return LineRead::End;
    for (;;) {
      const char* from = block_.data() + pos_;
      const size_t left = end_ - pos_;
      const char* lf = static_cast<const char*>(std::memchr(from, '\n', left));
      const size_t upToLf = lf != nullptr ? static_cast<size_t>(lf - from) : left;
      const char* cr = static_cast<const char*>(std::memchr(from, '\r', upToLf));
      const char* stop = cr != nullptr ? cr : lf;
      const size_t take = stop != nullptr ? static_cast<size_t>(stop - from) : left;
      const size_t room = maxBytes - line.size();
      line.append(from, std::min(take, room));
      tooLong = tooLong || take > room;
      pos_ += take;
      if (stop == nullptr) {
        if (!Fill()) break;  // the last line has no end
        continue;
      }
      ++pos_;
      // CR LF is one line end, also when the LF starts the next block.
      if (*stop == '\r' && (pos_ < end_ || Fill()) && block_[pos_] == '\n') ++pos_;
      break;
    }
    return tooLong ? LineRead::TooLong : LineRead::Line;
  }

 private:
  bool Fill() {
    pos_ = end_ = 0;
    if (!in_) return false;
    end_ = static_cast<size_t>(in_.rdbuf()->sgetn(block_.data(), kBlockBytes));
    if (end_ == 0) in_.setstate(std::ios::eofbit);
    return end_ > 0;
  }

  static constexpr size_t kBlockBytes = size_t{1} << 16;
  std::istream& in_;
  std::vector<char> block_ = std::vector<char>(kBlockBytes);
  size_t pos_ = 0;
  size_t end_ = 0;
};

// Reads the next lines of in into chunk; false when there were none.
class ChunkReader {
 public:
  ChunkReader(std::istream& in, const ChunkedRunOptions& options)
      : in_(in), options_(options), blocks_(in) {}

  bool Read(Chunk& chunk) {
    const size_t maxLines = options_.lineByLine ? 1 : options_.chunkLines;
    while (!end_ && chunk.lines.size() < maxLines && chunk.bytes.size() < options_.chunkBytes) {
      // Line by line, nothing is read beyond the line's end: the next line
      // may not have been written yet.
      const LineRead read = options_.lineByLine ? ReadInputLine(in_, line_, kMaxLineBytes)
                                                : blocks_.Read(line_, kMaxLineBytes);
      if (read == LineRead::End) {
        end_ = true;
        break;
      }
      ++number_;
      // A byte-order mark at the very start is no part of the text.
      size_t skip = 0;
      if (number_ == 1 && read == LineRead::Line && line_.starts_with("\xEF\xBB\xBF")) skip = 3;
      Chunk::Line line{chunk.bytes.size(), 0, number_, read == LineRead::TooLong};
      if (!line.tooLong) {
        line.size = line_.size() - skip;
        chunk.bytes.append(line_, skip);
      }
      chunk.lines.push_back(line);
    }
    return !chunk.lines.empty();
  }

 private:
  std::istream& in_;
  const ChunkedRunOptions& options_;
  BlockLineReader blocks_;
  std::string line_;
  long number_ = 0;
  bool end_ = false;
};

void ConvertChunk(Chunk& chunk, const LineConverter& convert) {
  try {
    for (const Chunk::Line& line : chunk.lines) {
      if (line.tooLong) {
        chunk.output.bad.push_back({"line " + std::to_string(line.number), kTooLongMessage});
        continue;
      }
      convert(std::string_view(chunk.bytes).substr(line.begin, line.size), line.number,
              chunk.output);
    }
  } catch (...) {
    chunk.failure = std::current_exception();
  }
}

void WriteChunk(Chunk& chunk, const std::function<void(ChunkOutput&)>& write) {
  if (chunk.failure) std::rethrow_exception(chunk.failure);
  write(chunk.output);
}

void ConvertOnThisThread(ChunkReader& reader, const LineConverter& convert,
                         const std::function<void(ChunkOutput&)>& write) {
  Chunk chunk;
  while (reader.Read(chunk)) {
    ConvertChunk(chunk, convert);
    WriteChunk(chunk, write);
    chunk.Clear();
  }
}

// The converting threads and the queue of chunks they take from. The calling
// thread reads chunks, queues them and writes their output in order.
class ChunkWorkers {
 public:
  ChunkWorkers(int jobs, const std::function<LineConverter()>& makeConverter) {
    std::vector<LineConverter> converters;
    for (int i = 0; i < jobs; ++i) converters.push_back(makeConverter());
    for (LineConverter& convert : converters)
      threads_.emplace_back([this, convert = std::move(convert)] { Work(convert); });
  }
  ~ChunkWorkers() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    queued_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  void Queue(Chunk* chunk) {
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(chunk);
    }
    queued_.notify_one();
  }
  void WaitDone(const Chunk& chunk) {
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [&chunk] { return chunk.done; });
  }
  bool IsDone(const Chunk& chunk) {
    std::lock_guard lock(mutex_);
    return chunk.done;
  }

 private:
  void Work(const LineConverter& convert) {
    for (;;) {
      Chunk* chunk = nullptr;
      {
        std::unique_lock lock(mutex_);
        queued_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (queue_.empty()) return;
        chunk = queue_.front();
        queue_.pop_front();
      }
      ConvertChunk(*chunk, convert);
      {
        std::lock_guard lock(mutex_);
        chunk->done = true;
      }
      finished_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable queued_;
  std::condition_variable finished_;
  std::deque<Chunk*> queue_;
  bool stop_ = false;
  std::vector<std::thread> threads_;  // last: started once the rest is made
};

void ConvertOnWorkers(ChunkReader& reader, int jobs,
                      const std::function<LineConverter()>& makeConverter,
                      const std::function<void(ChunkOutput&)>& write) {
  // Chunks read ahead: enough to keep every thread busy while the calling
  // thread writes, few enough to bound memory.
  const size_t maxInFlight = 2 * static_cast<size_t>(jobs) + 1;
  std::deque<std::unique_ptr<Chunk>> inFlight;  // in input order
  std::vector<std::unique_ptr<Chunk>> spare;
  ChunkWorkers workers(jobs, makeConverter);
  auto writeFront = [&] {
    Chunk& front = *inFlight.front();
    WriteChunk(front, write);
    front.Clear();
    spare.push_back(std::move(inFlight.front()));
    inFlight.pop_front();
  };
  bool end = false;
  while (!end || !inFlight.empty()) {
    // The output that is ready goes out first.
    while (!inFlight.empty() && workers.IsDone(*inFlight.front())) writeFront();
    if (!end && inFlight.size() < maxInFlight) {
      std::unique_ptr<Chunk> chunk;
      if (spare.empty()) {
        chunk = std::make_unique<Chunk>();
      } else {
        chunk = std::move(spare.back());
        spare.pop_back();
      }
      if (!reader.Read(*chunk)) {
        end = true;
        continue;
      }
      inFlight.push_back(std::move(chunk));
      workers.Queue(inFlight.back().get());
      continue;
    }
    if (inFlight.empty()) break;
    workers.WaitDone(*inFlight.front());
    writeFront();
  }
}

}  // namespace

void ConvertLinesInChunks(std::istream& in, const ChunkedRunOptions& options,
                          const std::function<LineConverter()>& makeConverter,
                          const std::function<void(ChunkOutput&)>& write) {
  ChunkReader reader(in, options);
  if (options.jobs <= 1 || options.lineByLine) {
    ConvertOnThisThread(reader, makeConverter(), write);
    return;
  }
  ConvertOnWorkers(reader, options.jobs, makeConverter, write);
}

}  // namespace quorvel::cli
