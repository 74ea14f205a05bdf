#pragma once

#include "editing/EditCommand.h"

#include <QObject>

class CommandRouter;
class ExportCommand;
class FindNextRunner;
class Messages;
class PageController;
class TextWindow;
class ZoomControl;

// The page tools of the text window, wired in one place: find next and previous (F3,
// Shift+F3), the zoom (Ctrl+plus, Ctrl+minus, Ctrl+0, Ctrl+wheel) and «Экспорт...».
class PageTools : public QObject
{
    Q_OBJECT
public:
    PageTools(TextWindow *first, CommandRouter *commands, PageController *pages,
              const QString &programFolder, Messages *messages, QObject *parent = nullptr);

    FindNextRunner *findNext() const { return m_findNext; }
    ZoomControl *zoom() const { return m_zoom; }
    ExportCommand *exporter() const { return m_export; }

    void run(EditCommand command);

private:
    FindNextRunner *m_findNext;
    ZoomControl *m_zoom;
    ExportCommand *m_export;
};
