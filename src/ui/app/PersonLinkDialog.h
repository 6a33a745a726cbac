#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QComboBox;
class QLabel;

// Asks whether a new heir of a dead heir's division is a person already in the case (the first
// deceased's daughter may be the dead son's sister), so that one person's shares from several
// divisions are added together.
class PersonLinkDialog : public QDialog
{
    Q_OBJECT
public:
    // What the user answered: a new person, one of the persons already in the case, or "Vazgeç".
    struct Answer
    {
        enum class Choice
        {
            NewPerson,
            Linked,
            Cancelled
        };
        Choice choice = Choice::Cancelled;
        int person = 0; // for Linked: the person's number in the case
    };
    // A person the new heir may be.
    struct Candidate
    {
        int person = 0;
        QString name;
    };

    explicit PersonLinkDialog(QWidget *parent = nullptr);

    // `heir` names the new heir; `candidates` are the persons he may be.
    Answer ask(const QString &heir, const QList<Candidate> &candidates);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *m_question = nullptr;
    QComboBox *m_person = nullptr;
    QLabel *m_personLabel = nullptr;
};
