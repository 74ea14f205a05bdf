#include "platform/MessageBoxes.h"

#include "platform/BoxTitle.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

// QMessageBox fixes its own size when shown; the title is given room after that.
class TitledMessageBox : public QMessageBox
{
protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        BoxTitle::widen(this);
    }
};

} // namespace

std::unique_ptr<QMessageBox> MessageBoxes::create(Icon icon, const QString &title,
                                                  const QString &text)
{
    std::unique_ptr<QMessageBox> box = std::make_unique<TitledMessageBox>();
    box->setObjectName(QStringLiteral("MessageBox"));
    box->setWindowTitle(title);
    box->setText(text);
    switch (icon) {
    case Warning:
        box->setIcon(QMessageBox::Warning);
        break;
    case Information:
        box->setIcon(QMessageBox::Information);
        break;
    case Stop:
        box->setIcon(QMessageBox::Critical);
        break;
    case Question:
        box->setIcon(QMessageBox::Question);
        break;
    case NoIcon:
        box->setIcon(QMessageBox::NoIcon);
        break;
    }
    box->addButton(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    return box;
}

void MessageBoxes::show(Icon icon, const QString &title, const QString &text)
{
    create(icon, title, text)->exec();
}

bool MessageBoxes::ask(const QString &title, const QString &text)
{
    TitledMessageBox box;
    box.setWindowTitle(title);
    box.setText(text);
    box.setIcon(QMessageBox::Question);
    QPushButton *yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
    box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.exec();
    return box.clickedButton() == yes;
}
