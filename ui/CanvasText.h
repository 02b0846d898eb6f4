// ui/CanvasText.h: portable helpers on top of the canvas: millimetres, line measuring, word wrap.
#pragma once

#include "ui/Canvas.h"

#include <string>
#include <string_view>
#include <vector>

// Millimetres covered by one device unit at `dpi` dots per inch.
double MmPerDeviceUnit(int dpi);

// The integer part of (mm ÷ mm per device unit + 0.5): how sizes in millimetres reach a device.
int MmToDevice(double mm, double mmPerUnit);
double DeviceToMm(int units, double mmPerUnit);

// Where `text` is cut to show at most `mostChars` characters [bytes]: its whole length, or where
// it has more, the end of its first mostChars - 1. A canvas shows CCanvas::kMostShownChars.
std::size_t ShownLength(std::string_view text, std::size_t mostChars = CCanvas::kMostShownChars);
// The text as shown in `mostChars` characters: whole, or cut there and ended by "…", mostChars in all.
std::string ShownText(std::string_view text, std::size_t mostChars = CCanvas::kMostShownChars);

// The text as it fits `width` in the selected font: whole where it does, else its longest
// beginning that fits with "…" after it (only "…" where none does).
std::string ElideText(CCanvas& canvas, std::string_view text, int width);
// As ElideText, for a text whose first `shared` bytes begin another text too: where the beginning
// that fits ends within them, it shows as much of its beginning as fits with "…" and then the text
// from the word in which it differs on (its last word where it ends within them), itself cut short
// with "…" where it is too long; where that would not reach the letter in which it differs (or its
// end), from the letter before that one: what tells the two apart stays in view, also inside a word.
// However long the text, no more of it is read than a page can show, before its beginning and
// around where it differs.
std::string ElideApart(CCanvas& canvas, std::string_view text, int width, std::size_t shared);
// As ElideText, for a text that ends in a unit in brackets ("Temp. [°C]"): where it is cut, the
// unit stays whole after the "…" where it fits so ("Te… [°C]").
std::string ElideKeepingUnit(CCanvas& canvas, std::string_view text, int width);

// A text cut into lines at every CR or LF; an LF directly after a break is skipped, so CR LF
// (and also LF LF) is one break. An empty text is one empty line.
std::vector<std::string_view> SplitLines(std::string_view text);

// Width of the widest line and the sum of the line heights, in the selected font. Like the lines
// below, of the text as a canvas shows it.
CSize MeasureLines(CCanvas& canvas, std::string_view text);

// The lines that a left-aligned text box of `width` shows: breaks at line breaks and between
// words, a word wider than the box stands alone on its line (it is never cut), the blanks at a
// break are dropped.
std::vector<std::string> WrapText(CCanvas& canvas, std::string_view text, int width);

// The box that the wrapped text needs: the widest line (possibly wider than `width`) and the
// sum of the line heights.
CSize MeasureWrapped(CCanvas& canvas, std::string_view text, int width);

// Draws the wrapped text left-aligned from the top of `box`, clipped to the box; a line wider than
// the box (a word longer than its width) is cut short as ElideText cuts it.
void DrawWrapped(CCanvas& canvas, std::string_view text, const CRect& box);
