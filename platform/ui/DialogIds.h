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

// A Windows message-box type: buttons, icon and default button combined with "|". A type of its own, so
// that a toolkit flag (wxOK is 4, which here would be MB_YESNO) cannot be passed where a type is expected.
enum MessageBoxType : long
{
    // Buttons (the low four bits of a message-box type).
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_ABORTRETRYIGNORE = 0x2,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_RETRYCANCEL = 0x5,
    MB_TYPEMASK = 0xF,

    // Icons.
    MB_ICONHAND = 0x10,
    MB_ICONERROR = 0x10,
    MB_ICONSTOP = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONWARNING = 0x30,
    MB_ICONASTERISK = 0x40,
    MB_ICONINFORMATION = 0x40,
    MB_ICONMASK = 0xF0,

    // Default button.
    MB_DEFBUTTON1 = 0x000,
    MB_DEFBUTTON2 = 0x100,
    MB_DEFBUTTON3 = 0x200,
    MB_DEFMASK = 0xF00,

    // Style bits of the message-box kit above the Windows ones, set by the EV window's positioned boxes;
    // the box ignores them.
    MB_KIT_POSITIONED = 0x05000000,
};

constexpr MessageBoxType operator|(MessageBoxType a, MessageBoxType b)
{
    return static_cast<MessageBoxType>(static_cast<long>(a) | static_cast<long>(b));
}
