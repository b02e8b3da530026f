/* The table window of x_table_window as a Win32 program, run by Wine in the tests: title,
 * place and size from the arguments (the title as UTF-16, so that any character stays whole),
 * "window" printed once it is shown, then "click <x> <y>" for every left-button press.
 * Usage: win_table_window TITLE X Y WIDTH HEIGHT */

#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>
#include <windows.h>

#include <shellapi.h>

static LRESULT CALLBACK on_message(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_LBUTTONDOWN) {
    printf("click %d %d\n", (int)(short)LOWORD(l), (int)(short)HIWORD(l));
    fflush(stdout);
    return 0;
  }
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, w, l);
}

int main(void) {
  int argc = 0;
  LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argv == NULL || argc < 6) {
    fprintf(stderr, "usage: win_table_window TITLE X Y WIDTH HEIGHT\n");
    return 2;
  }
  WNDCLASSW kind;
  ZeroMemory(&kind, sizeof kind);
  kind.lpfnWndProc = on_message;
  kind.hInstance = GetModuleHandleW(NULL);
  kind.lpszClassName = L"TarvoTestTable";
  kind.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
  RegisterClassW(&kind);
  HWND window = CreateWindowExW(0, L"TarvoTestTable", argv[1], WS_OVERLAPPEDWINDOW,
                                _wtoi(argv[2]), _wtoi(argv[3]), _wtoi(argv[4]), _wtoi(argv[5]),
                                NULL, NULL, kind.hInstance, NULL);
  if (window == NULL) return 1;
  ShowWindow(window, SW_SHOWNORMAL);
  UpdateWindow(window);
  printf("window\n");
  fflush(stdout);
  MSG message;
  while (GetMessageW(&message, NULL, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
