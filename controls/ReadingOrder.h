#pragma once

class QWidget;

// Screen readers read this container's children as the screen shows them: in rows from the
// top, each row from the left, whatever order raise() and lower() left them in (a tab strip
// raises the page it shows). Call it before anything asks for the container's accessibility.
void readInScreenOrder(QWidget* container);
