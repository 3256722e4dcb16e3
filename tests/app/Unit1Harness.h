// A scratch folder that stands for the executable's folder, with helpers to write the host's
// exchange file and the settings file into it and to run the window headless.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Form1Access.h"
#include "app/Unit1.h"
#include "dialogrun/RunFlow.h"
#include "support/ScratchFolder.h"
#include "ui/headless/HeadlessBackend.h"

// A host file with the four indicated points of a plain dimension, text style 5 current and the
// numbered styles 1 to 10 of widths 1..10, heights 2..20 and spacing 0..0.9.
inline constexpr char kHostFile[] =
    "hs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\n"
    "hcw 1 2 3 4 5 6 7 8 9 10\r\n"
    "hch 2 4 6 8 10 12 14 16 18 20\r\n"
    "hcd 0 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9\r\n"
    "lg0\r\n"
    "ly0\r\n"
    "lc1\r\n"
    "lt1\r\n"
    "cn5\r\n"
    "hp1 0 0\r\n"
    "hp2 100 0\r\n"
    "hp3 150 0\r\n"
    "hp4 0 100\r\n";

class DialogFolder : public ScratchFolder {
 public:
  std::u16string ExePath() const { return Name("ArcDim.exe"); }

  void WriteHostFile(const std::string& text = kHostFile) const { Write("JWC_TEMP.TXT", text); }
  // The settings file as UTF-8 with its mark, each line ended by CR LF.
  void WriteSettings(std::initializer_list<std::string> lines) const {
    std::string bytes = "\xEF\xBB\xBF";
    for (const std::string& line : lines) bytes += line + "\r\n";
    Write("ArcDim.dat", bytes);
  }
};

// The window of one run, attached to a headless backend.
struct HeadlessDialog {
  explicit HeadlessDialog(const DialogFolder& folder)
      : form(std::make_unique<TForm1>(folder.ExePath())) {}

  // Shows the window (FormShow).
  void Show() {
    form->Attach(backend);
    form->Show();
  }
  DialogResult Run(const DialogScript& script) { return RunDialog(*form, backend, script); }

  ui::HeadlessBackend backend;
  std::unique_ptr<TForm1> form;
};
