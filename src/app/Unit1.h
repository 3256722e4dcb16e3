// Unit1: the main window TForm1. Its controls, their design and the handlers that show the
// window, check the user's input, cancel, and build the output on close; the settings file's
// loading and saving, with the defaults of every value it keeps (Settings.cpp). The window reads
// and writes the control model only; a ui::WindowBackend shows it (a real window, or headless for
// tests and the console companion).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/ArcDimension.h"
#include "app/Form1Layout.h"
#include "app/PaneSize.h"
#include "exchange/JwwGaibu.h"
#include "ui/Controls.h"

// The exchange file's name inside the executable's folder.
inline constexpr char16_t kExchangeFileName[] = u"JWC_TEMP.TXT";

// A control's designed place from the layout table; a name missing from the table does not
// compile.
consteval ui::Rect DesignedPlace(std::u16string_view name) {
  const form1_layout::Place* place = form1_layout::FindPlace(name);
  return {place->left, place->top, place->width, place->height};
}

// The number of lines of the settings file: the rows of its table (Settings.cpp).
size_t SettingsFileLineCount();

// What the window found of the host's exchange file when it was shown.
enum class ExchangeFileState {
  Read,        // read (it may still lack indicated points)
  Missing,     // no file of that name beside the program
  Unreadable,  // there, but it could not be read
};

// Why OK would refuse the dialog's values: the field it would move the focus to, or null when it
// shows a message instead; and the text the user is shown, a line each: for a field, what it
// accepts (the balloon tip at the field and the preview pane's note), otherwise the message.
struct InputFault {
  ui::Control* field = nullptr;
  std::u16string text;
};

class TForm1 : public ui::Form {
 public:
  // exePath is the executable's full path: the exchange file and the settings file lie beside
  // it. The real program passes platform::ExecutablePath(); tests and the console companion
  // pass a path inside the folder they work in.
  explicit TForm1(std::u16string exePath);
  ~TForm1() override;

  // ---- Controls, in the order of the window's field list -------------------------------------
  ui::Panel Panel2{*this, u"Panel2", DesignedPlace(u"Panel2"), 1};
  ui::PushButton Button1{Panel2, u"Button1", DesignedPlace(u"Button1"), 0};
  ui::PushButton Button2{Panel2, u"Button2", DesignedPlace(u"Button2"), 1};
  ui::PushButton Button3{Panel2, u"Button3", DesignedPlace(u"Button3"), 2};  // the preview pane
  ui::Panel Panel1{*this, u"Panel1", DesignedPlace(u"Panel1"), 0};
  ui::Label LabelM{Panel1, u"LabelM", DesignedPlace(u"LabelM")};
  ui::Label Label6{Panel1, u"Label6", DesignedPlace(u"Label6")};
  ui::Label Label7{Panel1, u"Label7", DesignedPlace(u"Label7")};
  ui::Label Label2{Panel1, u"Label2", DesignedPlace(u"Label2")};
  ui::Label Label1{Panel1, u"Label1", DesignedPlace(u"Label1")};
  ui::Label Label11{Panel1, u"Label11", DesignedPlace(u"Label11")};
  ui::Label Label12{Panel1, u"Label12", DesignedPlace(u"Label12")};
  ui::Label Label3{Panel1, u"Label3", DesignedPlace(u"Label3")};
  ui::Label Label5{Panel1, u"Label5", DesignedPlace(u"Label5")};
  ui::Label Label9{Panel1, u"Label9", DesignedPlace(u"Label9")};
  ui::Label Label4{Panel1, u"Label4", DesignedPlace(u"Label4")};
  ui::Label Label8{Panel1, u"Label8", DesignedPlace(u"Label8")};
  ui::Label Label10{Panel1, u"Label10", DesignedPlace(u"Label10")};
  ui::Label Label13{Panel1, u"Label13", DesignedPlace(u"Label13")};
  ui::Label Label14{Panel1, u"Label14", DesignedPlace(u"Label14")};
  ui::Label Label15{Panel1, u"Label15", DesignedPlace(u"Label15")};
  ui::Label Label16{Panel1, u"Label16", DesignedPlace(u"Label16")};
  ui::Label Label17{Panel1, u"Label17", DesignedPlace(u"Label17")};
  ui::Label Label18{Panel1, u"Label18", DesignedPlace(u"Label18")};
  ui::Label Label19{Panel1, u"Label19", DesignedPlace(u"Label19")};
  ui::Label Label20{Panel1, u"Label20", DesignedPlace(u"Label20")};
  ui::DropDown ComboBox1{Panel1, u"ComboBox1", DesignedPlace(u"ComboBox1"), 0};
  ui::DropDown ComboBox2{Panel1, u"ComboBox2", DesignedPlace(u"ComboBox2"), 1};
  ui::DropDown ComboBox3{Panel1, u"ComboBox3", DesignedPlace(u"ComboBox3"), 2};
  ui::Edit Edit1{Panel1, u"Edit1", DesignedPlace(u"Edit1"), 3};
  ui::Edit Edit2{Panel1, u"Edit2", DesignedPlace(u"Edit2"), 4};
  ui::Edit Edit3{Panel1, u"Edit3", DesignedPlace(u"Edit3"), 5};
  ui::Edit Edit4{Panel1, u"Edit4", DesignedPlace(u"Edit4"), 6};
  ui::Edit Edit5{Panel1, u"Edit5", DesignedPlace(u"Edit5"), 7};
  ui::Edit Edit6{Panel1, u"Edit6", DesignedPlace(u"Edit6"), 8};
  ui::DropDown ComboBox4{Panel1, u"ComboBox4", DesignedPlace(u"ComboBox4"), 9};
  ui::RadioButton RadioButton1{Panel1, u"RadioButton1", DesignedPlace(u"RadioButton1"), 10};
  ui::RadioButton RadioButton2{Panel1, u"RadioButton2", DesignedPlace(u"RadioButton2"), 11};
  ui::Edit Edit7{Panel1, u"Edit7", DesignedPlace(u"Edit7"), 12};
  ui::Edit Edit8{Panel1, u"Edit8", DesignedPlace(u"Edit8"), 13};
  ui::CheckBox CheckBox1{Panel1, u"CheckBox1", DesignedPlace(u"CheckBox1"), 14};
  ui::CheckBox CheckBox2{Panel1, u"CheckBox2", DesignedPlace(u"CheckBox2"), 15};
  ui::Pane PreviewPane{*this, u"PreviewPane", DesignedPlace(u"PreviewPane")};

  // ---- What others read of the window ---------------------------------------------------------
  std::u16string DatFile;  // the settings file: ExePath with the extension ".dat"
  // The values the settings file keeps start at their defaults, which its table gives
  // (Settings.cpp), and take the file's when the window is shown.
  bool PreviewOpen{};  // the preview pane is shown; saved as the settings file's 18th line
  // The pane's size while it is open, in units of 96 DPI: the room the user sized the window to,
  // kept while the pane is closed; saved as the settings file's 19th and 20th lines.
  PaneSize PreviewSize{};
  std::unique_ptr<TJGdata> JG;  // the exchange object, from FormShow to FormClose
  // Counts the exchange objects made so far: a picture drawn from one is known for another's by
  // it, even where a new object comes to lie at a freed one's address.
  int32_t JGGeneration = 0;
  // The files that the close after OK could not write (the exchange file, the settings file), in
  // that order. The close shows one message box that names them.
  std::vector<std::u16string> UnwrittenFiles;

  // The direction the user turned the dimension line to in the preview pane, degrees in
  // [0, 360): a point on this ray from the centre stands in for the direction point in this run.
  // Empty: the direction point's own. It belongs to the drawing and is not stored.
  std::optional<double> DimensionDirection;
  // Each edit's text as the window was shown (the settings file's or the designed one): a
  // double-click on a grip in the pane puts its field back to it.
  std::unordered_map<const ui::Edit*, std::u16string> ShownTexts;

  // The dialog's values as the dimension reads them, from the controls as they now stand.
  ArcDimensionSettings DimensionSettings() const;
  // The first check of OK that the values as they now stand fail, or nothing when OK would pass.
  std::optional<InputFault> FirstInputFault();

  // The program's exit status once the window is closed: 0, or 1 when the close after OK could
  // not write a file (UnwrittenFiles).
  int ExitStatus() const { return UnwrittenFiles.empty() ? 0 : 1; }

  // Writes the settings file (Settings.cpp).
  void SaveDatFile();

 private:
  // Tests read the stored position and OK's flag through this accessor.
  friend struct TForm1TestAccess;
  // The settings file's lines, each read and written beside the other (Settings.cpp).
  friend struct SettingsFileTable;

  // ---- The window's own fields ----------------------------------------------------------------
  std::u16string ExePath;  // the executable's full path, given at construction
  std::u16string ExeDir;   // its folder with the trailing delimiter, set by FormShow
  bool OKflag = false;     // OK passed every check: FormClose builds and saves the output
  // Kept in the settings file, their defaults from its table (Settings.cpp): the window position
  // and the entries of ComboBox1..ComboBox4, selected once the lists are filled.
  int32_t Fmx{};
  int32_t Fmy{};
  int32_t cb1{};
  int32_t cb2{};
  int32_t cb3{};
  int32_t cb4{};
  ExchangeFileState ExchangeFile = ExchangeFileState::Missing;  // set by FormShow

  // ---- Handlers -------------------------------------------------------------------------------
  void FormShow();
  void FormClose();
  void Button1Click();  // OK, also fired by Enter
  void Button2Click();  // Cancel, also fired by Esc
  // A number field's text as the user changed it: full-width digits and signs become ASCII.
  void NumberEditChange(ui::Edit& edit);
  void Button3Click();  // opens or closes the preview pane

  // Builds the dimension from the controls and JG and saves it over the exchange file.
  void RunGaibuProc();
  // Sets every value the settings file keeps to its default (Settings.cpp).
  void SetDefaultSettings();
  // Reads the settings file into the controls' stored values, each line the file lacks at its
  // default (Settings.cpp).
  void OpenDatFile();

  void DesignControls();
  void RebuildTextStyleList();
  // Shows or hides the pane as PreviewOpen says: open, the window is sizable and holds the pane
  // at PreviewSize right of the settings; closed, it is the designed fixed window.
  void ApplyPreviewOpen();
  // Takes PreviewSize from the window's client area as the user sized it, while the pane is open.
  void KeepPreviewSize();
  // OK's refusal when the exchange file is missing, unreadable or short of indicated points.
  std::optional<InputFault> ExchangeFileFault() const;
  // Tells the user which files the close after OK could not write.
  void ReportUnwrittenFiles();
};
