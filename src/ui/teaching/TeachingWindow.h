#pragma once

#include <QDialog>
#include <QList>

class IAddressOpener;
class IUserPrompt;
class QLabel;
class QPushButton;
struct TeachingWindowText;

// A teaching window of one fixed-share heir: title, cases, two or three worked examples with their
// "Çözüm" buttons, and "Video İzle". The eleven windows differ only in their content.
class TeachingWindow : public QDialog
{
    Q_OBJECT
public:
    // Where solutions are shown and addresses opened; by default message boxes and the browser.
    void setServices(IUserPrompt *prompt, IAddressOpener *opener);

    void Button1Click(); // "Video İzle"
    void Button4Click(); // "Çözüm" of example 1
    void Button5Click(); // example 2
    void Button6Click(); // example 3

    QPushButton *Button1 = nullptr;
    QPushButton *Button4 = nullptr, *Button5 = nullptr, *Button6 = nullptr; // nullptr beyond the examples

protected:
    // objectName names the window and its content ("BabaF").
    TeachingWindow(const QString &objectName, QWidget *parent);
    // Whether Escape closes the window right now.
    virtual bool escapeCloses() const { return true; }
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The texts of one example's block.
    struct ExampleTexts
    {
        QLabel *heading = nullptr;
        QLabel *total = nullptr, *middle = nullptr, *fixed = nullptr;
        QList<QLabel *> names, shares;
        QLabel *note = nullptr;
        QPushButton *solution = nullptr;
    };

    void showSolution(int example);
    QWidget *buildExample(int index);
    // Sets every text of the window in the current language, from the window's content in it.
    void retranslate();
    // The size the window opens with: its own, or more where the texts need it.
    void fitToTexts();
    static constexpr QSize defaultSize{846, 524};


    const TeachingWindowText *m_text;
    QLabel *m_title = nullptr;
    QLabel *m_caseCount = nullptr;
    QList<QLabel *> m_cases;
    QList<ExampleTexts> m_examples;
    IUserPrompt *m_prompt = nullptr;
    IAddressOpener *m_opener = nullptr;
};
