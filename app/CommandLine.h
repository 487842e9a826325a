#pragma once

#include <QString>
#include <QStringList>

// The window program's command line, read before any window or display exists: --help and
// --version answer on a machine without a display (over SSH, in a package build).
struct AppCommandLine {
    enum Action { Start, Help, Version, Error };
    Action action = Start;
    QString error; // why the command line is wrong, in Russian; set for Error
};

// Reads the arguments after the program's name. Qt's own options (-platform, -style and the
// like) are left for QApplication.
AppCommandLine ParseAppCommandLine(const QStringList& arguments);

// The Russian usage that --help prints.
QString AppUsageText();

// Prints the help, the version or the error for anything but Start and gives the exit status.
int AnswerAppCommandLine(const AppCommandLine& commandLine);
