#pragma once

#include "case/IUserPrompt.h"

class QWidget;

// The windows' answer to the questions: plain message boxes with OK (the engine's text, where there
// is one, under "Ayrıntılar"), Yes/No, and Kaydet/Kaydetme/Vazgeç.
class MessageBoxPrompt : public IUserPrompt
{
public:
    explicit MessageBoxPrompt(QWidget *parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget *parent) { m_parent = parent; }
    void showMessage(const QString &text) override;
    bool askYesNo(const QString &caption, const QString &text) override;
    SaveChoice askSaveChanges(const QString &text) override;
    void showDetailedMessage(const QString &text, const QString &details) override;

private:
    QWidget *m_parent;
};
