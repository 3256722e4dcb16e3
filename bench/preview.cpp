// Benchmark of `arcdim-cli preview`.
//
// Runs the console program as a user would, each run a fresh process, and prints its wall time,
// processor time and peak resident memory (from wait4's rusage):
//
// 1. Many files against one: K host files of M line segments each, read into one drawing, against
//    one file holding the same K x M segments. Reading a file must not copy what the files before
//    it left in the tables, so both take about the same time.
// 2. Preview against dump on the same large file: 1,000,000 tiny circles (each smaller than a
//    pixel in the fitted picture), and the same number of mixed entities (segments, polylines,
//    circles, arcs, texts, points, markers, solids, dimensions). `dump` reads the file and writes
//    each entity as JSON; `preview` reads it and writes the SVG document.
// 3. Memory beyond the store: the same runs at a quarter of the size. The SVG is written to its
//    file as it is drawn, so preview's peak exceeds dump's by an amount that does not grow with
//    the number of entities.
//
// Usage: bench_preview [K M N]   (defaults 1000 files of 1000 segments, N = 1,000,000 entities)
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchPaths.h"
#include "ChildProcess.h"

namespace {

namespace fs = std::filesystem;

constexpr double kMiB = 1024.0 * 1024.0;

// Runs the console program with args, its standard output into outFile; one fresh process.
ChildFigures Run(const std::vector<std::string>& args, const fs::path& outFile) {
  std::vector<std::string> command{BenchConsoleProgram()};
  command.insert(command.end(), args.begin(), args.end());
  return RunChild(command, outFile.string());
}

// The best of three runs by processor time (the machine is shared); the peak is the highest.
ChildFigures Best(const std::vector<std::string>& args, const fs::path& outFile) {
  ChildFigures best;
  best.cpu = 1e300;
  double peak = 0.0;
  for (int i = 0; i < 3; ++i) {
    const ChildFigures f = Run(args, outFile);
    if (!f.ok) {
      std::printf("  run failed: %s %s\n", BenchConsoleProgram(), args.front().c_str());
      std::exit(1);
    }
    peak = std::max(peak, f.peakBytes);
    if (f.cpu < best.cpu) best = f;
  }
  best.peakBytes = peak;
  return best;
}

void Print(const char* what, const ChildFigures& f) {
  std::printf("  %-44s wall %7.3f s  cpu %7.3f s  peak %8.1f MiB\n", what, f.wall, f.cpu,
              f.peakBytes / kMiB);
}

class Writer {
 public:
  explicit Writer(const fs::path& path) : out_(path, std::ios::binary) {}
  ~Writer() { out_ << buffer_; }
  void Line(const std::string& s) {
    buffer_ += s;
    buffer_ += "\r\n";
    if (buffer_.size() > (1 << 20)) {
      out_ << buffer_;
      buffer_.clear();
    }
  }

 private:
  std::ofstream out_;
  std::string buffer_;
};

// A deterministic coordinate with three decimals.
struct Numbers {
  uint64_t state = 7;
  int Next(int n) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((state >> 33) % static_cast<uint64_t>(n));
  }
  std::string Coord() {
    const int v = Next(20000000);
    return std::to_string(v / 1000) + "." + std::to_string(1000 + v % 1000).substr(1);
  }
};

void Header(Writer& w) {
  w.Line("hs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1");
  w.Line("lg0");
  w.Line("ly0");
  w.Line("lc2");
  w.Line("lt1");
}

void Segments(Writer& w, Numbers& n, int count) {
  for (int i = 0; i < count; ++i) {
    w.Line(n.Coord() + " " + n.Coord() + " " + n.Coord() + " " + n.Coord());
  }
}

void TinyCircles(const fs::path& path, int count) {
  Writer w(path);
  Header(w);
  Numbers n;
  for (int i = 0; i < count; ++i) w.Line("ci " + n.Coord() + " " + n.Coord() + " 0.5");
}

void MixedEntities(const fs::path& path, int count) {
  Writer w(path);
  Header(w);
  w.Line("hp1 0 0");
  w.Line("hp2 1000 0");
  Numbers n;
  for (int i = 0; i < count;) {
    w.Line("lc" + std::to_string(1 + n.Next(9)));
    switch (n.Next(8)) {
      case 0:
        Segments(w, n, 10);
        break;
      case 1:
        w.Line("pl");
        Segments(w, n, 10);
        w.Line("#");
        break;
      case 2:
        for (int k = 0; k < 10; ++k) {
          w.Line("ci " + n.Coord() + " " + n.Coord() + " " + std::to_string(n.Next(5000)) + " " +
                 std::to_string(n.Next(360)) + " " + std::to_string(n.Next(360)) + " 0.5 30");
        }
        break;
      case 3:
        for (int k = 0; k < 10; ++k) {
          w.Line("ch " + n.Coord() + " " + n.Coord() + " 1 0 \"\xE9\x80\x9A\xE3\x82\x8A X" +
                 std::to_string(k));
        }
        break;
      case 4:
        for (int k = 0; k < 10; ++k) {
          w.Line("pt " + n.Coord() + " " + n.Coord() + " 1 " + std::to_string(n.Next(360)) + " " +
                 std::to_string(1 + n.Next(11)));
        }
        break;
      case 5:
        w.Line("lc10 " + std::to_string(n.Next(16777216)));
        for (int k = 0; k < 5; ++k) {
          w.Line("sl " + n.Coord() + " " + n.Coord() + " " + n.Coord() + " " + n.Coord() + " " +
                 n.Coord() + " " + n.Coord());
          w.Line("so " + n.Coord() + " " + n.Coord() + " 300 1 0 0 270 100");
        }
        break;
      case 6:
        for (int k = 0; k < 10; ++k) w.Line("ci " + n.Coord() + " " + n.Coord() + " 0.5");
        break;
      default:
        for (int k = 0; k < 5; ++k) {
          w.Line("msg");
          w.Line(n.Coord() + " " + n.Coord() + " " + n.Coord() + " " + n.Coord());
          w.Line("cs " + n.Coord() + " " + n.Coord() + " 1 0 \"1500");
        }
        i -= 5;  // five dimensions for ten lines
        break;
    }
    i += 10;
  }
}

void PreviewAgainstDump(const char* title, const fs::path& file, const fs::path& dir) {
  std::printf("%s (%.1f MB)\n", title, fs::file_size(file) / 1e6);
  const ChildFigures dump = Best({"dump", file.string()}, dir / "dump.json");
  const ChildFigures preview =
      Best({"preview", file.string(), "-o", (dir / "p.svg").string()}, dir / "stdout.txt");
  Print("dump (JSON)", dump);
  Print("preview (SVG)", preview);
  std::printf(
      "  preview / dump: %.2f x (cpu), %.2f x (wall); SVG %.1f MB, JSON %.1f MB;"
      " peak memory beyond dump %+.1f MiB\n",
      preview.cpu / dump.cpu, preview.wall / dump.wall, fs::file_size(dir / "p.svg") / 1e6,
      fs::file_size(dir / "dump.json") / 1e6, (preview.peakBytes - dump.peakBytes) / kMiB);
}

}  // namespace

int main(int argc, char** argv) {
  const int files = argc > 1 ? std::atoi(argv[1]) : 1000;
  const int perFile = argc > 2 ? std::atoi(argv[2]) : 1000;
  const int entities = argc > 3 ? std::atoi(argv[3]) : 1000000;
  const fs::path dir =
      fs::temp_directory_path() / ("arcdim-bench-preview-" + std::to_string(getpid()));
  fs::create_directories(dir);

  // 1. Many files against one.
  std::vector<std::string> manyArgs = {"preview"};
  {
    Numbers n;
    Writer all(dir / "all.txt");
    Header(all);
    for (int f = 0; f < files; ++f) {
      const fs::path part = dir / ("part" + std::to_string(f) + ".txt");
      Writer w(part);
      Header(w);
      Numbers copy = n;
      Segments(w, n, perFile);
      Segments(all, copy, perFile);
      manyArgs.push_back(part.string());
    }
  }
  manyArgs.insert(manyArgs.end(), {"-o", (dir / "many.svg").string()});
  std::printf("%d files of %d segments against one file of %d\n", files, perFile, files * perFile);
  const ChildFigures many = Best(manyArgs, dir / "stdout.txt");
  const ChildFigures one =
      Best({"preview", (dir / "all.txt").string(), "-o", (dir / "one.svg").string()},
           dir / "stdout.txt");
  Print("preview of the files together", many);
  Print("preview of the one file", one);
  std::printf("  files / one file: %.2f x (cpu), %.2f x (wall)\n", many.cpu / one.cpu,
              many.wall / one.wall);
  for (int f = 0; f < files; ++f) fs::remove(dir / ("part" + std::to_string(f) + ".txt"));

  // 2 and 3. Preview against dump, at full and at a quarter size.
  for (const int count : {entities, entities / 4}) {
    const std::string size = std::to_string(count);
    TinyCircles(dir / "circles.txt", count);
    PreviewAgainstDump((size + " tiny circles").c_str(), dir / "circles.txt", dir);
    MixedEntities(dir / "mixed.txt", count);
    PreviewAgainstDump((size + " mixed entities").c_str(), dir / "mixed.txt", dir);
  }
  fs::remove_all(dir);
  return 0;
}
