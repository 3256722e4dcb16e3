// Benchmark of the exchange file reader.
//
// Generates a host file of 1,000,000 entity lines (segments, polylines, circles, arcs, texts with
// Japanese and blanks, points, markers, corner and circular solids, dimensions, with attribute
// lines between them; UTF-8 with its byte-order mark) in a temporary folder. Then, five rounds,
// each of three fresh processes one after the other, so that all three meet the same machine:
//   - the reader: TJGdata::OpenTempFile on the file; the process reports its time and its peak
//     resident memory (getrusage ru_maxrss at the end of the read, which covers the piece of the
//     file being read and the filled tables, plus the process's own start-up memory, reported
//     separately);
//   - the whole run: `arcdim-cli run DIR` on a fresh copy of the file (copied before the clock
//     starts), which reads it, runs the dialog with OK, draws the dimension and saves; its time
//     and its peak resident memory (wait4);
//   - the yardstick: mawk splitting every line of the file into fields and summing the second.
// It prints each round and the medians, with the targets: the reader at least 400 MB/s, the whole
// run at most 1.0 x mawk's time and at most 2 x the file in peak memory.
//
// Usage: bench_read_exchange_file [ENTITY_LINES] [--reader BENCH_PROGRAM] [--cli ARCDIM_CLI]
//                                 [--beside BENCH_PROGRAM ARCDIM_CLI]
//        (--reader and --cli measure another build's reader and console program instead;
//        --beside measures another build's as well, in every round right after this build's)
//        bench_read_exchange_file --generate FILE ENTITY_LINES   (only writes the file)
//        bench_read_exchange_file --read FILE                    (one read, as each run does)
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "BenchPaths.h"
#include "ChildProcess.h"
#include "exchange/JwwGaibu.h"

namespace {

namespace fs = std::filesystem;

long PeakRssKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// User plus system time of this process so far, in seconds: on a shared machine the wall time
// also counts the time other programs held the processor.
double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A small deterministic generator, so that every run reads the same file.
class Numbers {
 public:
  uint32_t Next() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<uint32_t>(state_ >> 33);
  }
  int Pick(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }
  // A coordinate with three decimals, as the host writes them.
  std::string Coord() {
    const int v = static_cast<int>(Next() % 20000000) - 10000000;
    std::string s =
        std::to_string(v / 1000) + "." + std::to_string(1000 + std::abs(v % 1000)).substr(1);
    if (v < 0 && v > -1000) s = "-" + s;
    return s;
  }

 private:
  uint64_t state_ = 42;
};

class HostFileWriter {
 public:
  explicit HostFileWriter(const fs::path& path) : out_(path, std::ios::binary) {
    buffer_ = "\xEF\xBB\xBF";
    Line("hzs 841 594");
    Line("hs 1 50 100 1 1 1 1 1 1 1 1 1 1 1 1 1");
    Line("hcw 2 2.5 3 4 5 6 7 8 9 10");
    Line("hch 2 2.5 3 4 5 6 7 8 9 10");
    Line("hcd 0 0 0 0 0 0 0 0 0 0");
    Line("hcc 1 2 3 4 5 6 7 8 9 10");
    Line("hp1 0 0");
    Line("hp2 1000 0");
    Line("hp3 2000 0");
    Line("hp4ln 1500 800");
  }
  ~HostFileWriter() { Flush(); }

  void Line(const std::string& s) {
    buffer_ += s;
    buffer_ += "\r\n";
    if (buffer_.size() > (1 << 20)) Flush();
  }

  // One group of entity lines with attribute lines before it; returns the entity lines written.
  int Group(Numbers& n) {
    Line("lg" + std::string(1, "0123456789ABCDEF"[n.Pick(16)]));
    Line("ly" + std::to_string(n.Pick(10)));
    Line("lc" + std::to_string(1 + n.Pick(9)));
    if (n.Pick(4) == 0) Line("lt" + std::to_string(1 + n.Pick(9)));
    if (n.Pick(8) == 0) Line("hhp" + std::to_string(1 + n.Pick(4)) + "ci");
    if (n.Pick(8) == 0) Line("z1");
    switch (n.Pick(11)) {
      case 0:
      case 1:
        for (int i = 0; i < 5; ++i) Segment(n);
        return 5;
      case 2:
        Line("pl");
        for (int i = 0; i < 5; ++i) Segment(n);
        Line("#");
        return 5;
      case 3:
        for (int i = 0; i < 3; ++i) Line("ci " + n.Coord() + " " + n.Coord() + " " + n.Coord());
        for (int i = 0; i < 2; ++i) {
          Line("ci " + n.Coord() + " " + n.Coord() + " " + n.Coord() + " " + n.Coord() + " " +
               n.Coord() + " 1 0");
        }
        return 5;
      case 4:
      case 5: {
        Line("cn" + std::to_string(1 + n.Pick(10)));
        if (n.Pick(2)) Line("cn\"$\xE6\x98\x8E\xE6\x9C\x9D \xE5\xA4\xAA\xE5\xAD\x97");
        static const char* const kTexts[] = {
            "\xE9\x80\x9A\xE3\x82\x8A\xE8\x8A\xAF X1",                   // 通り芯 X1
            "\xE5\xB1\x85\xE9\x96\x93 12.5\xE7\x95\xB3 (\xE5\x8D\x97)",  // 居間 12.5畳 (南)
            "W=1,200 H=2,000",
            "\xE9\x89\x84\xE7\xAD\x8B\xE3\x82\xB3\xE3\x83\xB3\xE3\x82\xAF\xE3\x83\xAA\xE3\x83\xBC"
            "\xE3\x83\x88\xE9\x80\xA0 \xE5\x9C\xB0\xE4\xB8\x8A 3 \xE9\x9A\x8E"};
        for (int i = 0; i < 5; ++i) {
          Line("ch " + n.Coord() + " " + n.Coord() + " 1 0 \"" + kTexts[n.Pick(4)]);
        }
        return 5;
      }
      case 6:
        Line("pn" + std::to_string(1 + n.Pick(9)));
        for (int i = 0; i < 3; ++i) Line("pt " + n.Coord() + " " + n.Coord());
        for (int i = 0; i < 2; ++i) {
          Line("pt " + n.Coord() + " " + n.Coord() + " 1 " + std::to_string(n.Pick(360)) + " " +
               std::to_string(1 + n.Pick(11)));
        }
        return 5;
      case 7:
        Line("lc10 " + std::to_string(n.Next() & 0xFFFFFF));
        for (int i = 0; i < 4; ++i) {
          const std::string x = n.Coord(), y = n.Coord();
          Line("sl " + x + " " + y + " " + n.Coord() + " " + n.Coord() + " " + n.Coord() + " " +
               n.Coord() + " " + (i == 3 ? x + " " + y : n.Coord() + " " + n.Coord()));
        }
        Line("sc " + n.Coord() + " " + n.Coord() + " " + n.Coord() + " 1 0 0 360 100");
        return 5;
      default:
        for (int i = 0; i < 5; ++i) {
          Line("msg");
          const std::string x = n.Coord(), y = n.Coord();
          Line(x + " " + y + " " + n.Coord() + " " + y);
          Line("cs " + x + " " + y + " 1 0 \"" + std::to_string(n.Pick(100000)) + "." +
               std::to_string(n.Pick(10)));
        }
        return 5;
    }
  }

 private:
  void Segment(Numbers& n) {
    Line(n.Coord() + " " + n.Coord() + " " + n.Coord() + " " + n.Coord());
  }
  void Flush() {
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
  }

  std::ofstream out_;
  std::string buffer_;
};

// Read mode, in a fresh process: "seconds cpu_seconds entities rss_start_kib rss_peak_kib".
int ReadOnce(const char* path) {
  const long rssStart = PeakRssKiB();
  const double cpu0 = CpuSeconds();
  const auto t0 = std::chrono::steady_clock::now();
  int32_t entities = 0;
  {
    TJGdata jg;
    if (!jg.OpenTempFile(fs::path(path).u16string())) return 1;
    entities = jg.EntN;
  }
  const auto t1 = std::chrono::steady_clock::now();
  const double cpu = CpuSeconds() - cpu0;
  const long rssPeak = PeakRssKiB();
  std::printf("%.6f %.6f %d %ld %ld\n", std::chrono::duration<double>(t1 - t0).count(), cpu,
              entities, rssStart, rssPeak);
  return 0;
}

// Rounds of fresh processes; on a shared machine single runs vary, so the best and the median
// are both reported.
constexpr int kRounds = 5;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// True when the program can be found in PATH.
bool Installed(const std::string& program) {
  return RunChild({"sh", "-c", "command -v " + program + " >/dev/null"}).ok;
}

// Writes the host file of at least `target` entity lines; returns the number written.
long Generate(const fs::path& file, long target) {
  long written = 0;
  HostFileWriter writer(file);
  Numbers numbers;
  while (written < target) written += writer.Group(numbers);
  return written;
}

// One build's reader (the --read of its benchmark program) and console program, and what they
// measured round by round.
struct Build {
  std::string label;
  std::string reader;
  std::string cli;
  std::vector<double> seconds, cpuSeconds, peakRatios, runSeconds, runPeakRatios, copySeconds;
};

// One read by the build's reader in a fresh process, then its whole run on a fresh copy of the
// file (OK replaces the file with the drawing commands).
void MeasureRound(Build& b, int round, const fs::path& file, const fs::path& runFolder,
                  double megabytes) {
  const std::string command = "'" + b.reader + "' --read '" + file.string() + "'";
  std::fflush(stdout);
  FILE* child = popen(command.c_str(), "r");
  double s = 0, cpu = 0;
  int entities = 0;
  long rssStart = 0, rssPeak = 0;
  const bool ok = child && std::fscanf(child, "%lf %lf %d %ld %ld", &s, &cpu, &entities, &rssStart,
                                       &rssPeak) == 5;
  if (child) pclose(child);
  if (!ok) {
    std::printf("%sround %d: the read failed\n", b.label.c_str(), round);
    return;
  }
  b.seconds.push_back(s);
  b.cpuSeconds.push_back(cpu);
  const double peakMegabytes = rssPeak * 1024.0 / 1e6;
  b.peakRatios.push_back(peakMegabytes / megabytes);
  std::printf(
      "%sread %d: %.3f s (%.0f MB/s), processor time %.3f s (%.0f MB/s), %d entities; peak memory "
      "%.1f MB = %.2f x the file (the process starts at %.1f MB)\n",
      b.label.c_str(), round, s, megabytes / s, cpu, megabytes / cpu, entities, peakMegabytes,
      peakMegabytes / megabytes, rssStart * 1024.0 / 1e6);

  const auto copyStart = std::chrono::steady_clock::now();
  fs::copy_file(file, runFolder / "JWC_TEMP.TXT", fs::copy_options::overwrite_existing);
  b.copySeconds.push_back(
      std::chrono::duration<double>(std::chrono::steady_clock::now() - copyStart).count());
  const ChildFigures run = RunChild({b.cli, "run", runFolder.string()});
  if (!run.ok) {
    std::printf("%sround %d: arcdim-cli run failed\n", b.label.c_str(), round);
    return;
  }
  b.runSeconds.push_back(run.wall);
  const double runPeakMegabytes = run.peakBytes / 1e6;
  b.runPeakRatios.push_back(runPeakMegabytes / megabytes);
  std::printf("%srun %d: %.3f s, processor time %.3f s; peak memory %.1f MB = %.2f x the file\n",
              b.label.c_str(), round, run.wall, run.cpu, runPeakMegabytes,
              runPeakMegabytes / megabytes);
}

// The build's best and median figures, set against the targets and against mawk's median.
void Summarise(const Build& b, double megabytes, const std::vector<double>& mawkSeconds) {
  const char* label = b.label.c_str();
  if (!b.seconds.empty()) {
    const double best = *std::min_element(b.seconds.begin(), b.seconds.end());
    const double bestCpu = *std::min_element(b.cpuSeconds.begin(), b.cpuSeconds.end());
    const double median = Median(b.seconds);
    std::printf(
        "%sbest read: %.3f s (%.0f MB/s); median read %.3f s (%.0f MB/s); best processor "
        "time %.3f s (%.0f MB/s); highest peak memory %.2f x the file\n",
        label, best, megabytes / best, median, megabytes / median, bestCpu, megabytes / bestCpu,
        *std::max_element(b.peakRatios.begin(), b.peakRatios.end()));
    std::printf("%starget: the reader at least 400 MB/s: median %.0f MB/s\n", label,
                megabytes / median);
  }
  if (!b.runSeconds.empty()) {
    const double peak = *std::max_element(b.runPeakRatios.begin(), b.runPeakRatios.end());
    std::printf(
        "%swhole run: best %.3f s, median %.3f s (copying the file in before it: median "
        "%.3f s); highest peak memory %.2f x the file\n",
        label, *std::min_element(b.runSeconds.begin(), b.runSeconds.end()), Median(b.runSeconds),
        Median(b.copySeconds), peak);
    std::printf("%starget: peak memory of the whole run at most 2 x the file: %.2f x\n", label,
                peak);
  }
  if (!b.runSeconds.empty() && !mawkSeconds.empty()) {
    const double run = Median(b.runSeconds), awk = Median(mawkSeconds);
    std::printf("%starget: the whole run at most 1.0 x mawk: median %.3f s / %.3f s = %.2f x\n",
                label, run, awk, run / awk);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (argc == 3 && mode == "--read") return ReadOnce(argv[2]);
  // Only writes the file, for profiling the read on its own.
  if (argc == 4 && mode == "--generate") return Generate(argv[2], std::atol(argv[3])) > 0 ? 0 : 1;
  // Another build's reader (the --read of its benchmark program) and console program may be
  // measured in place of this build's (--reader, --cli), or beside it in every round (--beside),
  // with the same mawk.
  long target = 1000000;
  std::vector<Build> builds(1);
  builds[0].reader = fs::read_symlink("/proc/self/exe").string();
  builds[0].cli = BenchConsoleProgram();
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--reader" && i + 1 < argc) {
      builds[0].reader = argv[++i];
    } else if (arg == "--cli" && i + 1 < argc) {
      builds[0].cli = argv[++i];
    } else if (arg == "--beside" && i + 2 < argc && builds.size() == 1) {
      Build& beside = builds.emplace_back();
      beside.label = "beside: ";
      beside.reader = argv[++i];
      beside.cli = argv[++i];
    } else if (i == 1 && std::atol(argv[i]) > 0) {
      target = std::atol(argv[i]);
    } else {
      std::fprintf(stderr,
                   "usage: %s [ENTITY_LINES] [--reader BENCH_PROGRAM] [--cli ARCDIM_CLI] "
                   "[--beside BENCH_PROGRAM ARCDIM_CLI]\n",
                   argv[0]);
      return 2;
    }
  }
  if (builds.size() > 1) {
    builds[0].label = "this build: ";
    std::printf("beside this build, in every round: %s and %s\n", builds[1].reader.c_str(),
                builds[1].cli.c_str());
  }

  const fs::path folder = fs::temp_directory_path() / ("arcdim_bench_" + std::to_string(getpid()));
  fs::create_directories(folder);
  const fs::path file = folder / "JWC_TEMP.TXT";
  const long written = Generate(file, target);
  const double megabytes = static_cast<double>(fs::file_size(file)) / 1e6;
  std::printf("exchange file: %ld entity lines, %.1f MB (UTF-8 with byte-order mark)\n", written,
              megabytes);

  const fs::path runFolder = folder / "run";
  fs::create_directories(runFolder);
  const bool withMawk = Installed("mawk");
  if (!withMawk) std::printf("mawk is not installed (./scripts/install-deps installs it)\n");

  std::vector<double> mawkSeconds;
  for (int round = 1; round <= kRounds; ++round) {
    for (Build& b : builds) MeasureRound(b, round, file, runFolder, megabytes);
    // The yardstick: every line split into its fields, one field summed.
    if (!withMawk) continue;
    const ChildFigures awk = RunChild({"mawk", "{ s += $2 } END { print s }", file.string()});
    if (!awk.ok) continue;
    mawkSeconds.push_back(awk.wall);
    std::printf("mawk %d: %.3f s, processor time %.3f s\n", round, awk.wall, awk.cpu);
  }
  if (!mawkSeconds.empty()) {
    std::printf("mawk's field pass: best %.3f s, median %.3f s\n",
                *std::min_element(mawkSeconds.begin(), mawkSeconds.end()), Median(mawkSeconds));
  }
  for (const Build& b : builds) Summarise(b, megabytes, mawkSeconds);
  fs::remove_all(folder);
  return builds[0].seconds.empty() || builds[0].runSeconds.empty() ? 1 : 0;
}
