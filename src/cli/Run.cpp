// arcdim-cli run: the dialog's whole run without a screen, in the folder DIR that stands for the
// executable's folder (DIR/JWC_TEMP.TXT, DIR/ArcDim.dat).
#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "cli/Command.h"
#include "dialogrun/RunFlow.h"
#include "dialogrun/RunPictures.h"
#include "platform/Paths.h"
#include "preview/Png.h"
#include "preview/font/SystemFont.h"
#include "util/Utf.h"

namespace {

// The window closed after OK, but a file could not be saved.
constexpr int kExitNotWritten = 1;
// OK refused the input: the window stayed open and nothing was written.
constexpr int kExitRefused = 3;
// Added to the dialog's own status when OUT.svg or OUT.png could not be written: 4 after a
// window that closed as asked, 5 after a file it could not save, 7 after a refusal.
constexpr int kExitPictureNotWritten = 4;

constexpr char kUsage[] =
    "run DIR [--set NAME=VALUE]... [--drag FROM:TO[:shift][:esc]]... [--double-click AT]...\n"
    "    [--pane-key [shift+]KEY]... [--move X,Y] [--size W,H] [--cancel | --close]\n"
    "    [--preview OUT.svg] [--raster OUT.png]";

int UsageError(std::ostream& err, const std::string& why) {
  err << "arcdim-cli run: " << why << "\n"
      << "usage: arcdim-cli " << kUsage << "\n"
      << "  NAME: Edit1..Edit8 (text), ComboBox1..ComboBox4 (entry index), CheckBox1,\n"
      << "        CheckBox2 (0 or 1), RadioButton1, RadioButton2 (1), Preview (0 or 1)\n"
      << "  the pane's steps: see arcdim-cli --help\n";
  return kExitUsage;
}

std::optional<int32_t> ParseInt(const std::string& text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<std::pair<int32_t, int32_t>> ParseIntPair(const std::string& text) {
  const size_t comma = text.find(',');
  if (comma == std::string::npos) return std::nullopt;
  const std::optional<int32_t> x = ParseInt(text.substr(0, comma));
  const std::optional<int32_t> y = ParseInt(text.substr(comma + 1));
  if (!x || !y) return std::nullopt;
  return std::make_pair(*x, *y);
}

// The pane step an option stands for (HeadlessPane.h), or null.
const char16_t* PaneStepOf(const std::string& option) {
  if (option == "--drag") return u"PaneDrag";
  if (option == "--double-click") return u"PaneDoubleClick";
  if (option == "--pane-key") return u"PaneKey";
  return nullptr;
}

// Writes, as SVG, what the window's pane shows as it now stands (RunPictures.h).
bool WritePreview(const std::string& path, TForm1& form, const preview::PaneView* paneView) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  return file && WritePaneSvg(file, form, paneView);
}

// Writes, as PNG, the same picture drawn by the program's own renderer, as the window's pane
// draws it.
bool WriteRaster(const std::string& path, TForm1& form, const preview::PaneView* paneView) {
  preview::GlyphCache glyphs(preview::OpenJapaneseFont());
  const preview::Image image = RenderPane(form, glyphs, paneView);
  std::ofstream file(std::filesystem::path(Utf8ToUtf16(path)), std::ios::binary | std::ios::trunc);
  return file && preview::WritePng(file, image);
}

// Prints how the window ended, as the window showed it, and returns the dialog's own status.
int ReportOutcome(const DialogResult& result, std::ostream& out, std::ostream& err) {
  switch (result.outcome) {
    case DialogOutcome::Closed:
      // The window's message box, then each file it names on a line of its own.
      if (!result.detail.empty()) out << "message " << Utf16ToUtf8(result.detail) << "\n";
      for (const std::u16string& file : result.unwritten) {
        err << "arcdim-cli run: cannot write " << Utf16ToUtf8(file) << "\n";
      }
      return result.unwritten.empty() ? kExitOk : kExitNotWritten;
    case DialogOutcome::FocusMoved:
      // The field, then the balloon tip at it, its further lines each on a line of its own.
      out << "focus " << Utf16ToUtf8(result.detail) << "\n";
      if (!result.tip.empty()) out << "tip " << Utf16ToUtf8(result.tip) << "\n";
      return kExitRefused;
    case DialogOutcome::MessageShown:
      out << "message " << Utf16ToUtf8(result.detail) << "\n";
      return kExitRefused;
    case DialogOutcome::BadInput:
      break;
  }
  return kExitUsage;
}

// The executable's path that makes DIR its folder, joined by the system's own rules: on POSIX a
// backslash at the end of DIR belongs to the folder's name.
std::u16string ExecutableIn(const std::string& dir) {
  return platform::JoinPath(Utf8ToUtf16(dir), u"ArcDim.exe");
}

int Run(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  std::optional<std::string> dir;
  DialogScript script;
  bool endingGiven = false;
  std::optional<std::string> previewFile;
  std::optional<std::string> rasterFile;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--set") {
      if (!hasValue) return UsageError(err, "--set needs NAME=VALUE");
      const std::string& setting = args[++i];
      const size_t equals = setting.find('=');
      if (equals == std::string::npos) return UsageError(err, "--set needs NAME=VALUE");
      script.inputs.push_back(
          {Utf8ToUtf16(setting.substr(0, equals)), Utf8ToUtf16(setting.substr(equals + 1))});
    } else if (const auto pane = PaneStepOf(arg)) {
      if (!hasValue) return UsageError(err, arg + " needs a value");
      script.inputs.push_back({pane, Utf8ToUtf16(args[++i])});
    } else if (arg == "--move") {
      if (!hasValue) return UsageError(err, "--move needs X,Y");
      script.moveTo = ParseIntPair(args[++i]);
      if (!script.moveTo) return UsageError(err, "--move needs X,Y as two integers");
    } else if (arg == "--size") {
      if (!hasValue) return UsageError(err, "--size needs W,H");
      script.resizeTo = ParseIntPair(args[++i]);
      if (!script.resizeTo) return UsageError(err, "--size needs W,H as two integers");
    } else if (arg == "--cancel" || arg == "--close") {
      if (endingGiven) return UsageError(err, "give at most one of --cancel and --close");
      endingGiven = true;
      script.ending = arg == "--cancel" ? DialogEnding::Cancel : DialogEnding::CloseBox;
    } else if (arg == "--preview") {
      // An empty name is no file: refused before anything is pressed or written.
      if (!hasValue || args[i + 1].empty()) return UsageError(err, "--preview needs OUT.svg");
      previewFile = args[++i];
    } else if (arg == "--raster") {
      if (!hasValue || args[i + 1].empty()) return UsageError(err, "--raster needs OUT.png");
      rasterFile = args[++i];
    } else if (arg.starts_with("--") || dir) {
      return UsageError(err, "unexpected argument '" + arg + "'");
    } else {
      dir = arg;
    }
  }
  if (!dir) return UsageError(err, "DIR is missing");

  TForm1 form(ExecutableIn(*dir));
  ui::HeadlessBackend backend;
  std::vector<std::string> unwrittenPictures;
  if (previewFile || rasterFile) {
    // What the pane shows when the ending is pressed: the values entered, the window moved. Once
    // the window was sized with the pane shown, the pane itself: its size and its view.
    const bool sized = script.resizeTo.has_value();
    script.beforeEnding = [&, sized](TForm1& shown, const HeadlessPane& pane) {
      const bool paneSized = sized && shown.PreviewOpen && pane.View();
      const preview::PaneView* paneView = paneSized ? &*pane.View() : nullptr;
      if (previewFile && !WritePreview(*previewFile, shown, paneView))
        unwrittenPictures.push_back(*previewFile);
      if (rasterFile && !WriteRaster(*rasterFile, shown, paneView))
        unwrittenPictures.push_back(*rasterFile);
    };
  }
  const DialogResult result = RunDialog(form, backend, script);
  if (result.outcome == DialogOutcome::BadInput) {
    return UsageError(err, Utf16ToUtf8(result.detail));
  }
  // The dialog's outcome first, whatever became of the pictures.
  const int dialogStatus = ReportOutcome(result, out, err);
  out.flush();
  if (unwrittenPictures.empty()) return dialogStatus;
  for (const std::string& picture : unwrittenPictures) {
    err << "arcdim-cli run: cannot write " << picture << "\n";
  }
  return dialogStatus + kExitPictureNotWritten;
}

// Printed under the usage by --help: the pane's steps, and what the exit statuses mean.
constexpr char kHelpNotes[] =
    "    --drag, --double-click, --pane-key act in the preview pane (Preview=1 before them), in\n"
    "    their order among the --set inputs. FROM and AT: a pixel X,Y of the pane (400 x 334,\n"
    "    or its stored size; its view fitted when first shown, as the window's) or a grip where\n"
    "    the pane shows it: direction, text, overshoot, gap. TO: a pixel X,Y. shift holds Shift;\n"
    "    esc presses Esc before the button goes up. A drag off every grip pans, a double-click\n"
    "    off them fits. KEY: left, right, up, down (1 degree; with shift+, 15)\n"
    "    OUT.svg, OUT.png: the pane's picture fitted to the points and the dimension; after\n"
    "    --size with the pane shown, the pane itself, at its size and in its view\n"
    "    exit status: 0 the window closed (after OK, both files saved); 1 after OK, JWC_TEMP.TXT\n"
    "    or ArcDim.dat could not be saved; 2 bad arguments; 3 OK refused the input; 4 more when\n"
    "    OUT.svg or OUT.png could not be written (4, 5 or 7)";

const ArcdimCommand kRunCommand("run", kUsage, Run, kHelpNotes);

}  // namespace
