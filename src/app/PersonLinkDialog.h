#pragma once

#include "succession/SuccessiveDeaths.h"

#include <QDialog>
#include <QList>

#include <optional>

class QComboBox;
class QLabel;

// Asks whether a new heir of a dead heir's division is a person already in the case (the first
// deceased's daughter may be the dead son's sister), so that one person's shares from several
// divisions are added together.
class PersonLinkDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PersonLinkDialog(QWidget *parent = nullptr);

    // `heir` names the new heir; `candidates` are the persons he may be. The person chosen, or
    // nothing for a new person (also when cancelled).
    std::optional<PersonRef> ask(const QString &heir, const QList<SuccessiveDeaths::Person> &candidates);

private:
    QLabel *m_question = nullptr;
    QComboBox *m_person = nullptr;
};
