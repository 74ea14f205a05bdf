#include "platform/InputBox.h"

#include "platform/BoxTitle.h"

#include <QCoreApplication>
#include <QInputDialog>

std::unique_ptr<QInputDialog> InputBox::create(QWidget *owner, const QString &title,
                                               const QString &prompt, const QString &text)
{
    auto box =
        std::make_unique<QInputDialog>(owner, Qt::Dialog | Qt::CustomizeWindowHint |
                                                  Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    box->setObjectName(QStringLiteral("InputBox"));
    box->setWindowTitle(title);
    box->setLabelText(prompt);
    box->setTextValue(text);
    box->setOkButtonText(QStringLiteral("OK"));
    box->setCancelButtonText(QCoreApplication::translate("InputBox", "Отмена"));
    box->setMinimumWidth(BoxTitle::widthFor(box.get(), title));
    return box;
}
