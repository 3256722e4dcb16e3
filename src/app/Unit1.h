// Unit1: the main window TForm1. Its controls, their designed defaults and the handlers that
// show the window, check the user's input, cancel, and build the output on close; the settings
// file's loading and saving (Settings.cpp). The window reads and writes the control model only;
// a ui::WindowBackend shows it (a real window, or headless for tests and the console companion).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "exchange/JwwGaibu.h"
#include "ui/Controls.h"

// The window's title, which is also the application's title.
inline constexpr char16_t kArcDimTitle[] = u"Tavu－円弧引出寸法の作図２";

// The exchange file's name inside the executable's folder.
inline constexpr char16_t kExchangeFileName[] = u"JWC_TEMP.TXT";

class TForm1 : public ui::Form {
 public:
  // exePath is the executable's full path: the exchange file and the settings file lie beside
  // it. The real program passes platform::ExecutablePath(); tests and the console companion
  // pass a path inside the folder they work in.
  explicit TForm1(std::u16string exePath);
  ~TForm1() override;

  // ---- Controls, in the order of the window's field list -------------------------------------
  ui::Panel Panel2{*this, u"Panel2", {0, 293, 315, 41}, 1};
  ui::PushButton Button1{Panel2, u"Button1", {4, 4, 85, 35}, 0};
  ui::PushButton Button2{Panel2, u"Button2", {100, 4, 130, 35}, 1};
  ui::Panel Panel1{*this, u"Panel1", {0, 0, 315, 293}, 0};
  ui::Label LabelM{Panel1, u"LabelM", {1, 276, 313, 16}};
  ui::Label Label6{Panel1, u"Label6", {8, 8, 30, 16}};
  ui::Label Label7{Panel1, u"Label7", {8, 32, 30, 16}};
  ui::Label Label2{Panel1, u"Label2", {136, 8, 102, 16}};
  ui::Label Label1{Panel1, u"Label1", {8, 116, 60, 16}};
  ui::Label Label11{Panel1, u"Label11", {136, 60, 60, 16}};
  ui::Label Label12{Panel1, u"Label12", {136, 84, 60, 16}};
  ui::Label Label3{Panel1, u"Label3", {8, 208, 150, 16}};
  ui::Label Label5{Panel1, u"Label5", {8, 232, 171, 16}};
  ui::Label Label9{Panel1, u"Label9", {8, 256, 169, 16}};
  ui::Label Label4{Panel1, u"Label4", {258, 207, 52, 16}};
  ui::Label Label8{Panel1, u"Label8", {258, 232, 52, 16}};
  ui::Label Label10{Panel1, u"Label10", {258, 256, 52, 16}};
  ui::Label Label13{Panel1, u"Label13", {8, 140, 163, 16}};
  ui::Label Label14{Panel1, u"Label14", {8, 160, 87, 16}};
  ui::Label Label15{Panel1, u"Label15", {8, 54, 60, 11}};
  ui::Label Label16{Panel1, u"Label16", {8, 92, 30, 16}};
  ui::Label Label17{Panel1, u"Label17", {8, 68, 25, 16}};
  ui::Label Label18{Panel1, u"Label18", {82, 68, 52, 16}};
  ui::Label Label19{Panel1, u"Label19", {88, 92, 6, 16}};
  ui::Label Label20{Panel1, u"Label20", {128, 116, 154, 16}};
  ui::DropDown ComboBox1{Panel1, u"ComboBox1", {48, 4, 81, 24}, 0};
  ui::DropDown ComboBox2{Panel1, u"ComboBox2", {48, 28, 81, 24}, 1};
  ui::DropDown ComboBox3{Panel1, u"ComboBox3", {136, 28, 169, 24}, 2};
  ui::Edit Edit1{Panel1, u"Edit1", {72, 112, 57, 24}, 3};
  ui::Edit Edit2{Panel1, u"Edit2", {200, 56, 105, 24}, 4};
  ui::Edit Edit3{Panel1, u"Edit3", {200, 80, 105, 24}, 5};
  ui::Edit Edit4{Panel1, u"Edit4", {200, 204, 57, 24}, 6};
  ui::Edit Edit5{Panel1, u"Edit5", {200, 228, 57, 24}, 7};
  ui::Edit Edit6{Panel1, u"Edit6", {200, 252, 57, 24}, 8};
  ui::DropDown ComboBox4{Panel1, u"ComboBox4", {200, 136, 105, 24}, 9};
  ui::RadioButton RadioButton1{Panel1, u"RadioButton1", {200, 160, 49, 17}, 10};
  ui::RadioButton RadioButton2{Panel1, u"RadioButton2", {256, 160, 49, 17}, 11};
  ui::Edit Edit7{Panel1, u"Edit7", {48, 64, 33, 24}, 12};
  ui::Edit Edit8{Panel1, u"Edit8", {48, 88, 33, 24}, 13};
  ui::CheckBox CheckBox1{Panel1, u"CheckBox1", {8, 184, 153, 17}, 14};
  ui::CheckBox CheckBox2{Panel1, u"CheckBox2", {200, 184, 97, 17}, 15};

  // ---- The window's own fields ----------------------------------------------------------------
  std::u16string ExePath;  // the executable's full path, given at construction
  std::u16string ExeDir;   // its folder with the trailing delimiter, set by FormShow
  std::u16string DatFile;  // the settings file: ExePath with the extension ".dat"
  bool OKflag = false;     // OK passed every check: FormClose builds and saves the output
  int32_t Fmx = 50;        // window position stored in the settings file
  int32_t Fmy = 50;
  int32_t cb1 = 0;  // entry indexes for ComboBox1..ComboBox4 from the settings file
  int32_t cb2 = 0;
  int32_t cb3 = 0;
  int32_t cb4 = 0;
  std::unique_ptr<TJGdata> JG;  // the exchange object, from FormShow to FormClose

  // ---- Handlers
  // ----------------------------------------------------------------------------------
  void FormShow();
  void FormClose();
  void Button1Click();  // OK, also fired by Enter
  void Button2Click();  // Cancel, also fired by Esc

  // Builds the dimension from the controls and JG and saves it over the exchange file.
  void RunGaibuProc();

  // The settings file (Settings.cpp).
  void OpenDatFile();
  void SaveDatFile();

 private:
  void DesignControls();
  void RebuildTextStyleList();
  // The indicated point n of JG, or a point at (0, 0) when there is none.
  TJwwIndPoint IndicatedPoint(int n) const;
};

// The folder part of a path, with its trailing delimiter ("" when the path has no folder).
std::u16string FolderOf(const std::u16string& path);

// The path with its last extension replaced by ext (appended when the name has none).
std::u16string WithExtension(const std::u16string& path, const std::u16string& ext);
