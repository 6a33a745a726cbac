#pragma once

#include <QDialog>

class ClickableLabel;
class IAddressOpener;
class QLabel;

// The about window: version line, the program's web address as a link, and the contact rows.
class THakkindaF : public QDialog
{
    Q_OBJECT
public:
    explicit THakkindaF(QWidget *parent = nullptr);

    // Where the link opens; by default the system's browser.
    void setAddressOpener(IAddressOpener *opener) { m_opener = opener; }
    void Label7Click();

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr;
    ClickableLabel *Label7 = nullptr;

protected:
    void changeEvent(QEvent *event) override;

private:
    // Sets every text of the window in the current language.
    void retranslate();

    IAddressOpener *m_opener = nullptr;
    QLabel *m_country = nullptr;
    QLabel *m_supportHeading = nullptr;
    // The first line of each contact row: the contact's name.
    QLabel *m_contactName = nullptr;
    QLabel *m_supportName = nullptr;
};
