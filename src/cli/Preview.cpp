// arcdim-cli preview: draws host command files as SVG (and PNG through rsvg-convert, or through
// the program's own renderer).
#include "preview/Preview.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/Command.h"
#include "exchange/JwwGaibu.h"
#include "platform/Platform.h"
#include "preview/Png.h"
#include "preview/font/SystemFont.h"
#include "util/Utf.h"

namespace {

struct PreviewArgs {
  std::vector<std::string> files;
  std::string svgOut;
  std::string pngOut;
  std::string rasterOut;
};

bool ParseArgs(std::span<const std::string> args, PreviewArgs& parsed) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "-o" || a == "--png" || a == "--raster") {
      // An empty name is no file: it would otherwise read as the option not given.
      if (i + 1 >= args.size() || args[i + 1].empty()) return false;
      (a == "-o" ? parsed.svgOut : a == "--png" ? parsed.pngOut : parsed.rasterOut) = args[++i];
    } else if (!a.empty() && a[0] == '-') {
      return false;
    } else {
      parsed.files.push_back(a);
    }
  }
  return !parsed.files.empty();
}

// The drawing's picture, written to the stream as it is drawn.
bool WriteSvg(std::ostream& out, const TJGdata& jg) {
  return preview::WriteSvg(out, [&jg](preview::SceneSink& sink) { preview::VisitScene(jg, sink); });
}

bool WriteSvgFile(const std::filesystem::path& path, const TJGdata& jg) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  return file && WriteSvg(file, jg);
}

// A file name as a program's argument: a relative name that begins with "-" is given as
// "./NAME", the same file, which no program can take for an option.
std::string AsFileArgument(const std::string& name) {
  return name.starts_with('-') ? "./" + name : name;
}

// Runs rsvg-convert directly (no shell), so that no file name can change what runs; its standard
// input is empty, so it never waits for one.
bool ConvertToPng(const std::string& svgPath, const std::string& pngPath) {
  return platform::RunProgram("rsvg-convert", {"--background-color=white", "-o",
                                               AsFileArgument(pngPath), AsFileArgument(svgPath)}) ==
         0;
}

// Converts the SVG file to the PNG file: the exit status, 1 with a message when that failed.
int ConvertedToPng(const std::string& svgPath, const std::string& pngPath, std::ostream& err) {
  if (ConvertToPng(svgPath, pngPath)) return kExitOk;
  err << "arcdim-cli preview: rsvg-convert could not write " << pngPath << "\n";
  return 1;
}

// The picture as PNG alone: the SVG goes through a file of a fresh name beside the PNG, created
// for this run only and removed after, so that no file of the user's is overwritten.
int ConvertedThroughFreshSvg(const TJGdata& jg, const std::string& pngPath, std::ostream& err) {
  const std::u16string svgPath = platform::CreateFreshFile(Utf8ToUtf16(pngPath), u".svg");
  if (svgPath.empty()) {
    err << "arcdim-cli preview: cannot create a temporary file beside " << pngPath << "\n";
    return 1;
  }
  const std::string svgName = Utf16ToUtf8(svgPath);
  int status = 1;
  if (!WriteSvgFile(std::filesystem::path(svgPath), jg)) {
    err << "arcdim-cli preview: cannot write " << svgName << "\n";
  } else {
    status = ConvertedToPng(svgName, pngPath, err);
  }
  RemoveFile(svgPath);
  return status;
}

// The picture as the program's own renderer draws it (as the dialog's pane does), in the SVG's
// view and size, as PNG.
bool WriteRasterFile(const std::string& path, const TJGdata& jg) {
  preview::GlyphCache glyphs(preview::OpenJapaneseFont());
  const preview::Image image = preview::RenderImage(
      [&jg](preview::SceneSink& sink) { preview::VisitScene(jg, sink); }, glyphs);
  std::ofstream file(std::filesystem::path(Utf8ToUtf16(path)), std::ios::binary | std::ios::trunc);
  return file && preview::WritePng(file, image);
}

int RunPreview(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  PreviewArgs parsed;
  if (!ParseArgs(args, parsed)) {
    err << "usage: arcdim-cli preview FILE [FILE...] [-o OUT.svg] [--png OUT.png] "
           "[--raster OUT.png]\n";
    return kExitUsage;
  }
  // Later files are read into the same drawing, as the host would add them.
  TJGdata jg;
  for (const std::string& file : parsed.files) {
    const std::u16string path = Utf8ToUtf16(file);
    if (!FileThere(path)) {
      err << "arcdim-cli preview: no such file: " << file << "\n";
      return 1;
    }
    if (!jg.OpenTempFile(path)) {
      err << "arcdim-cli preview: cannot read " << file << "\n";
      return 1;
    }
  }
  if (!parsed.rasterOut.empty() && !WriteRasterFile(parsed.rasterOut, jg)) {
    err << "arcdim-cli preview: cannot write " << parsed.rasterOut << "\n";
    return 1;
  }
  if (parsed.svgOut.empty() && parsed.pngOut.empty()) {
    if (!parsed.rasterOut.empty() || WriteSvg(out, jg)) return kExitOk;
    err << "arcdim-cli preview: cannot write standard output\n";
    return 1;
  }
  if (!parsed.svgOut.empty() && !WriteSvgFile(parsed.svgOut, jg)) {
    err << "arcdim-cli preview: cannot write " << parsed.svgOut << "\n";
    return 1;
  }
  if (parsed.pngOut.empty()) return kExitOk;
  if (!parsed.svgOut.empty()) return ConvertedToPng(parsed.svgOut, parsed.pngOut, err);
  return ConvertedThroughFreshSvg(jg, parsed.pngOut, err);
}

const ArcdimCommand kPreview(
    "preview", "preview FILE [FILE...] [-o OUT.svg] [--png OUT.png] [--raster OUT.png]",
    RunPreview);

}  // namespace
