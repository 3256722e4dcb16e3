// ArcDim.exe: the host starts it from the folder where it wrote the exchange file. It shows the
// dialog and ends when the dialog closes; the exchange file and the settings file lie beside it.
#include <windows.h>

#include "app/DimensionPreview.h"
#include "app/PaneGrips.h"
#include "app/Unit1.h"
#include "platform/Platform.h"
#include "ui/win32/PreviewPane.h"
#include "ui/win32/Win32Backend.h"
#include "win/resource.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  TForm1 form(platform::ExecutablePath());
  DimensionPreview preview(form);
  // The grips on the dimension take the pane's mouse and arrow keys first.
  PaneGrips grips(form);
  ui::PreviewPane pane(
      instance,
      [&preview] {
        ui::PaneContent content;
        content.host = preview.HostEntities();
        content.hostVersion = preview.HostVersion();
        DimensionPicture picture = preview.Current();
        content.overlay = std::move(picture.dimension);
        content.note = std::move(picture.refusal);
        content.fit = picture.fit;
        return content;
      },
      &grips);
  // Every change of a value redraws the pane at once.
  form.OnChange = [&pane] { pane.Refresh(); };
  // The pane's worker reads the exchange object: it stops before the close lets the object go.
  form.OnClose = [&pane, close = form.OnClose] {
    pane.StopDrawing();
    close();
  };
  ui::Win32Backend backend(instance, IDI_ARCDIM);
  backend.SetPreviewPane(&pane);
  form.Attach(backend);
  // A close after OK that could not write its files ends with a failure status, as well as the
  // message box that named them.
  const int status = backend.Run(form);
  return status != 0 ? status : form.ExitStatus();
}
