#pragma once

// The message-box types and the dialog result ids the program uses, with their Windows values:
// dialogs and message boxes return these ids (a Yes answer is IDYES = 6 everywhere).

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Buttons (the low four bits of a message-box type).
constexpr long MB_OK = 0x0;
constexpr long MB_OKCANCEL = 0x1;
constexpr long MB_ABORTRETRYIGNORE = 0x2;
constexpr long MB_YESNOCANCEL = 0x3;
constexpr long MB_YESNO = 0x4;
constexpr long MB_RETRYCANCEL = 0x5;
constexpr long MB_TYPEMASK = 0xF;

// Icons.
constexpr long MB_ICONHAND = 0x10;
constexpr long MB_ICONERROR = 0x10;
constexpr long MB_ICONSTOP = 0x10;
constexpr long MB_ICONQUESTION = 0x20;
constexpr long MB_ICONEXCLAMATION = 0x30;
constexpr long MB_ICONWARNING = 0x30;
constexpr long MB_ICONASTERISK = 0x40;
constexpr long MB_ICONINFORMATION = 0x40;
constexpr long MB_ICONMASK = 0xF0;

// Default button.
constexpr long MB_DEFBUTTON1 = 0x000;
constexpr long MB_DEFBUTTON2 = 0x100;
constexpr long MB_DEFBUTTON3 = 0x200;
constexpr long MB_DEFMASK = 0xF00;
