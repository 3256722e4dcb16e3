// Read and write access to the window's own fields that tests check, for tests only.
#pragma once

#include "app/Unit1.h"

struct TForm1TestAccess {
  TForm1& form;
  bool& OKflag() { return form.OKflag; }
  int32_t& Fmx() { return form.Fmx; }
  int32_t& Fmy() { return form.Fmy; }
};
