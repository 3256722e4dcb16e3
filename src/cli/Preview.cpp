// arcdim-cli preview: draws host command files as SVG, and as PNG through the program's own
// renderer (the picture the dialog's pane shows).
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
  std::vector<std::string> pngOuts;  // --png and --raster: the same picture, each file written
};

bool ParseArgs(std::span<const std::string> args, PreviewArgs& parsed) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "-o" || a == "--png" || a == "--raster") {
      // An empty name is no file: it would otherwise read as the option not given.
      if (i + 1 >= args.size() || args[i + 1].empty()) return false;
      if (a == "-o") {
        parsed.svgOut = args[++i];
      } else {
        parsed.pngOuts.push_back(args[++i]);
      }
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

// The picture as the program's own renderer draws it (as the dialog's pane does), in the SVG's
// view and size.
preview::Image RenderPicture(const TJGdata& jg) {
  preview::GlyphCache glyphs(preview::OpenJapaneseFont());
  return preview::RenderImage([&jg](preview::SceneSink& sink) { preview::VisitScene(jg, sink); },
                              glyphs);
}

bool WritePngFile(const std::string& path, const preview::Image& image) {
  std::ofstream file(std::filesystem::path(Utf8ToUtf16(path)), std::ios::binary | std::ios::trunc);
  return file && preview::WritePng(file, image);
}

constexpr char kUsage[] =
    "preview FILE [FILE...] [-o OUT.svg] [--png OUT.png] [--raster OUT.png]\n"
    "    --png and --raster write the same PNG: the picture as the dialog's pane draws it, in\n"
    "    the SVG's view and size";

int RunPreview(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  PreviewArgs parsed;
  if (!ParseArgs(args, parsed)) {
    err << "usage: arcdim-cli " << kUsage << "\n";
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
  const preview::Image picture = parsed.pngOuts.empty() ? preview::Image{} : RenderPicture(jg);
  for (const std::string& pngOut : parsed.pngOuts) {
    if (!WritePngFile(pngOut, picture)) {
      err << "arcdim-cli preview: cannot write " << pngOut << "\n";
      return 1;
    }
  }
  if (parsed.svgOut.empty()) {
    if (!parsed.pngOuts.empty() || WriteSvg(out, jg)) return kExitOk;
    err << "arcdim-cli preview: cannot write standard output\n";
    return 1;
  }
  if (!WriteSvgFile(parsed.svgOut, jg)) {
    err << "arcdim-cli preview: cannot write " << parsed.svgOut << "\n";
    return 1;
  }
  return kExitOk;
}

const ArcdimCommand kPreview("preview", kUsage, RunPreview);

}  // namespace
