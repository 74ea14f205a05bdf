#include "app/PageTools.h"

#include "app/CommandRouter.h"
#include "editing/FindDialog.h"
#include "editing/FindNextRunner.h"
#include "export/ExportCommand.h"
#include "pages/PageController.h"
#include "pages/RichTextEdit.h"
#include "pages/TextWindow.h"
#include "pages/ZoomControl.h"

PageTools::PageTools(TextWindow *first, CommandRouter *commands, PageController *pages,
                     const QString &programFolder, Messages *messages, QObject *parent)
    : QObject(parent), m_findNext(new FindNextRunner(first->text(), this)),
      m_zoom(new ZoomControl(first->text(), programFolder, this)),
      m_export(new ExportCommand(
          first->text(), [pages] { return pages->currentPagePath(); }, programFolder, messages,
          this))
{
    m_export->setLoadingQuery([pages] { return pages->loading(); });
    connect(commands, &CommandRouter::toolCommand, this, &PageTools::run);
    connect(commands, &CommandRouter::findDialogShown, m_findNext, &FindNextRunner::follow);
    connect(m_findNext, &FindNextRunner::dialogWanted, commands,
            [commands] { commands->run(EditCommand::Find); });
}

void PageTools::run(EditCommand command)
{
    switch (command) {
    case EditCommand::FindNext:
        m_findNext->step(false);
        break;
    case EditCommand::FindPrevious:
        m_findNext->step(true);
        break;
    case EditCommand::ZoomIn:
        m_zoom->zoomIn();
        break;
    case EditCommand::ZoomOut:
        m_zoom->zoomOut();
        break;
    case EditCommand::ZoomReset:
        m_zoom->reset();
        break;
    case EditCommand::Export:
        m_export->run();
        break;
    default:
        break;
    }
}
