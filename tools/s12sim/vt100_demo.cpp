#include "vt100_demo.h"

namespace s12sim {
namespace {

constexpr int kBoxTop = 3;
constexpr int kBoxLeft = 10;
constexpr int kBoxWidth = 50;  // inner width
constexpr int kBoxHeight = 6;  // inner lines

const std::string kEsc = "\x1b";

std::string MoveTo(int row, int column) {
  return kEsc + "[" + std::to_string(row) + ";" + std::to_string(column) + "H";
}

// In the line-drawing set l k m j are the corners, q the horizontal and x
// the vertical line.
std::string BoxLine(char left, char fill, char right) {
  return kEsc + "(0" + left + std::string(kBoxWidth, fill) + right + kEsc + "(B";
}

struct StyledText {
  int Row;          // inside the box, 1-based
  const char* Sgr;  // the parameters of ESC [ ... m
  const char* Text;
};

constexpr StyledText kTexts[] = {
    {1, "1", "BOLD: S12 OPERATOR PORT"},   {2, "7", "REVERSE: ALARM SUMMARY"},
    {3, "31", "RED: MAJOR ALARMS 1"},      {4, "32", "GREEN: LINKS IN SERVICE 12"},
    {5, "1;33;44", "BOLD YELLOW ON BLUE"}, {6, "4", "UNDERLINE: END"},
};

}  // namespace

std::string Vt100Screen(const std::string& exchangeName) {
  std::string out = kEsc + "[0m" + kEsc + "[2J" + MoveTo(1, 1);
  out += kEsc + "[1m" + exchangeName + " VT100 TEST SCREEN" + kEsc + "[0m";
  out += MoveTo(kBoxTop, kBoxLeft) + BoxLine('l', 'q', 'k');
  for (int row = 1; row <= kBoxHeight; ++row) {
    out += MoveTo(kBoxTop + row, kBoxLeft) + kEsc + "(0x" + kEsc + "(B";
    out += MoveTo(kBoxTop + row, kBoxLeft + kBoxWidth + 1) + kEsc + "(0x" + kEsc + "(B";
  }
  for (const StyledText& text : kTexts) {
    out += MoveTo(kBoxTop + text.Row, kBoxLeft + 2) + kEsc + "[" + text.Sgr + "m" + text.Text +
           kEsc + "[0m";
  }
  out += MoveTo(kBoxTop + kBoxHeight + 1, kBoxLeft) + BoxLine('m', 'q', 'j');
  out += MoveTo(kBoxTop + kBoxHeight + 3, 1) + "\r\n";
  return out;
}

}  // namespace s12sim
