#pragma once

#include "phonecodes/TelState.h"

#include <span>

class QWidget;
class SectionWindow;

// What outlives the section windows: the window objects' own variables, kept by the main
// window for the whole run.
struct SectionMemory {
    phonecodes::TelState telephone;
};

// One section of the main window. Its number is its row in the table and the index of its
// menu button.
struct SectionRow {
    const char* caption; // menu button caption; the caption label shows it without blanks
    const char* toolTip; // menu button tool tip
    const char* picture; // menu button picture (24 x 24), a resource of the shell
    int menuTop;         // top of the menu button in twips: the buttons stand in order of it
    SectionWindow* (*create)(SectionMemory& memory, QWidget* parent);
};

// The five sections, by number.
std::span<const SectionRow> Sections();
