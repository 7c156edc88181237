// The console's own command numbers. All lie above 255, so the framework's
// command disabling never applies to them. The video commands are the screen
// mode with bit 15 set; the COM-mode commands are the COM mode word itself.
#pragma once
#include <cstdint>

enum : std::uint16_t {
  cmShowClipboard = 260,
  cmAbout = 270,
  cmAutoLabel = 1000,
  cmLinkMode = 1002,
  cmHistory = 1003,
  cmLogfile = 1004,
  cmPrinter = 1005,
  cmScrollLineDown = 1006,
  cmScrollLineUp = 1007,
  cmScrollPageDown = 1008,
  cmScrollPageUp = 1009,
  cmBatchfile = 1011,
  cmNewFile = 1013,
  cmNoSaver = 1014,
  cmBlankSaver = 1015,
  cmChaoticSaver = 1016,
  cmLifeSaver = 1017,
  cmBatchStatus = 1019,
  cmLoggingOff = 1020,
  cmLogStatus = 1021,
  cmAntSaver = 1022,
  cmRandomSaver = 1023,
  cmDirectories = 1030,
  cmReadme = 1037,
  cmRunShell = 1038,
  cmRelationInfo = 1040,
  cmMmcInfo = 1042,
  cmFmmSsmInfo = 1045,
  cmToggleClock = 1050,
  cmBreak = 1100,
  cmCancelLine = 1101,
  cmCancelVax = 1102,
  cmAutoMode = 1104,
  cmSendMM = 1105,
  cmForce = 1106,
  cmSendPassword = 1107,
  cmSendTypedLine = 1108,
  cmUserdata = 1109,
  cmSendBatchLine = 1110,
  cmUserKeyfile = 1129,
  cmUserKey1 = 1130,  // .. cmUserKey1 + 9
  cmToolsSetup = 1149,
  cmTool1 = 1150,  // .. cmTool1 + 9
  cmColumns80 = 1600,
  cmColumns132 = 1601,
  cmColumns160 = 1602,
  cmVideo25 = 0x8003,
  cmVideo28 = 0x8203,
  cmVideo30 = 0xA003,
  cmVideo34 = 0xA203,
  cmVideo43 = 0x9103,
  cmVideo50 = 0x8103,
};
// The COM-mode commands (cmSwapPort, cmSwapSpeed, cmNextFraming FE00h..FE02h
// and cmComMode + mode byte FF00h..FFFFh) belong to the serial driver's COM
// mode: serial/com_mode.h.

// Event classes of the console besides the framework's: a key passed from the
// screen window to the terminal window, and a command addressed to the
// terminal window. Neither is focused or positional, so every window is
// offered them.
constexpr std::uint16_t evTermKey = 0x0020;
constexpr std::uint16_t evTermCommand = 0x0080;
