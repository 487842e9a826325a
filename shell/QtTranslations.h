#pragma once

// Qt's own texts (file dialogs and their questions, the page setup dialog, standard buttons,
// the context menus of text fields) in Russian, whatever the system's language: the program
// speaks only Russian. Call once, after the QApplication exists and before any window is made.
void loadQtTranslations();
