/*
 * Builds the modal about dialog as one column of centred 13-pixel lines: the version, text lines,
 * the program's address as a link, the country, two invitation lines and two contact blocks. All
 * translatable texts are set by retranslate, once during construction and again on each language
 * change. The contacts' telephone and e-mail lines are filled from Addresses only at build time.
 * Clicking the link, or pressing Enter or Space on it, calls Label7Click. That sends the program's
 * address to the opener set with setAddressOpener or, if none is set, to the shared desktop
 * opener.
 */
#include "THakkindaF.h"

#include "ClickableLabel.h"
#include "DesktopAddressOpener.h"
#include "settings/SettingsTexts.h"
#include "teaching/Addresses.h"
#include "teaching/ReferenceTexts.h"
#include "ui/settings/PageColours.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QFont lineFont(const QFont &base, bool bold = false, bool underline = false)
{
    QFont font = base;
    // Every line of the dialog uses this 13-pixel size; only weight and underline differ between
    // lines.
    font.setPixelSize(13);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QLabel *line(const QString &name, const QString &text, const QFont &font)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
    // Selectable with the mouse so numbers and addresses can be copied, though the keyboard cannot
    // give these lines focus.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// A contact: name, telephone and e-mail address, each on a centred line of its own so that none
// is cut by the window's width. `nameLine` is the line of the name.
QWidget *contactRow(const QString &name, const Addresses::Contact &contact, const QFont &font, QLabel *&nameLine)
{
    auto *row = new QWidget;
    row->setObjectName(name);
    auto *layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The name line goes out through nameLine so retranslate can reset it; the telephone and
    // e-mail lines are set here once.
    nameLine = line(QString(), contact.name, font);
    layout->addWidget(nameLine);
    for (const QString &text : {contact.telephone, contact.email})
        layout->addWidget(line(QString(), text, font));
    return row;
}

} // namespace

THakkindaF::THakkindaF(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(u"HakkindaF"_s);
    setModal(true);
    PageColours::whitePage(this);

    const QFont plain = lineFont(font());
    auto *layout = new QVBoxLayout(this);
    Label1 = line(u"Label1"_s, {}, lineFont(font(), true));
    Label2 = line(u"Label2"_s, {}, plain);
    Label3 = line(u"Label3"_s, {}, plain);
    Label4 = line(u"Label4"_s, {}, plain);
    // The link's text is the address itself, so retranslate never touches it.
    Label7 = new ClickableLabel(Addresses::programAddress().toString());
    Label7->setObjectName(u"Label7"_s);
    Label7->setAlignment(Qt::AlignCenter);
    Label7->setFont(lineFont(font(), true));
    PageColours::textColour(Label7, QColor(0x00, 0x33, 0x99));
    connect(Label7, &ClickableLabel::clicked, this, &THakkindaF::Label7Click);
    Label5 = line(u"Label5"_s, {}, plain);
    Label6 = line(u"Label6"_s, {}, plain);
    // The order widgets are added is their order on screen: the country line follows the link,
    // then Label5 and Label6.
    for (QWidget *w : std::initializer_list<QWidget *>{Label1, Label2, Label3, Label4, Label7})
        layout->addWidget(w);
    m_country = line(u"country"_s, {}, plain);
    layout->addWidget(m_country);
    layout->addWidget(Label5);
    layout->addWidget(Label6);
    layout->addWidget(contactRow(u"contact"_s, Addresses::programContact(), plain, m_contactName));
    m_supportHeading = line(u"supportHeading"_s, {}, lineFont(font(), false, true));
    layout->addWidget(m_supportHeading);
    layout->addWidget(contactRow(u"supportContact"_s, Addresses::technicalSupport(), plain, m_supportName));
    layout->addStretch();
    // Texts must be in place before the height is measured, because the layout's sizeHint depends
    // on them.
    retranslate();
    // The designed width; the height grows with the rows it must show whole.
    setFixedWidth(396);
    // For example, rows needing 420 pixels make the dialog 420 high, while rows needing 300 leave
    // it at 339.
    setFixedHeight(qMax(339, layout->sizeHint().height()));
}

void THakkindaF::retranslate()
{
    setWindowTitle(ReferenceTexts::aboutCaption());
    Label1->setText(SettingsTexts::aboutVersionLine());
    Label4->setText(tr("Programımızı internet sitemizden indirebilirsiniz."));
    Label5->setText(tr("Miras bölüşümü dahil programla alakalı görüş"));
    Label6->setText(tr("ve önerileriniz için bize ulaşabilirsiniz."));
    m_country->setText(ReferenceTexts::aboutCountry());
    m_contactName->setText(Addresses::programContact().name);
    m_supportHeading->setText(ReferenceTexts::technicalSupportHeading());
    m_supportName->setText(Addresses::technicalSupport().name);
}

void THakkindaF::changeEvent(QEvent *event)
{
    // The texts are rebuilt in the new language before the base class handles the event.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void THakkindaF::Label7Click()
{
    // With no opener set, the shared DesktopAddressOpener is used, so tests can inject their own
    // without touching the browser.
    IAddressOpener &opener = m_opener ? *m_opener : DesktopAddressOpener::instance();
    opener.openAddress(Addresses::programAddress());
}
