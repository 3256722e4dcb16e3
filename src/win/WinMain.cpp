// ArcDim.exe: the host starts it from the folder where it wrote the exchange file. It shows the
// dialog and ends when the dialog closes; the exchange file and the settings file lie beside it.
#include <windows.h>

#include "app/Unit1.h"
#include "platform/Platform.h"
#include "ui/win32/Win32Backend.h"
#include "win/resource.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  TForm1 form(platform::ExecutablePath());
  ui::Win32Backend backend(instance, IDI_ARCDIM);
  form.Attach(backend);
  return backend.Run(form);
}
