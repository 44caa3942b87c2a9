/*
 * Builds and runs a small notice window that reports one outcome to its host. setupDialog() has to
 * run first, because it creates the label and button row that text() and showCentered() read. A
 * button or Return leads to answer(), while the title bar's close button reaches closeEvent()
 * directly; both end in finish(). Three flags tie these paths together: m_notifyOnClose keeps
 * customDialogClosed() from being sent twice, m_filtering records whether the application-wide
 * filter is installed, and m_finished makes later attempts to answer do nothing.
 */
#include "shell/dialogs/custom_dialog.h"

#include "shell/dialogs/dialog_band.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace karvotether {

CustomDialog::CustomDialog(CustomDialogHost* host, QWidget* parent)
    : QWidget(parent), m_host(host) {}

CustomDialog::~CustomDialog() {
    // finish() normally removes the filter and clears the flag; this covers a dialog destroyed
    // while still open.
    if (m_filtering)
        qApp->removeEventFilter(this);
}

void CustomDialog::setupDialog(int dlgType, int icon, bool isNoBtnFocus) {
    m_noButtonFocus = isNoBtnFocus;
    QFont font(QApplication::font().family());
    font.setPixelSize(13);
    setFont(font);
    QPalette pal = palette();
    // The window takes the Base colour, so the grey band added by showCentered() stands out behind
    // the buttons.
    pal.setColor(QPalette::Window, pal.color(QPalette::Base));
    setPalette(pal);

    QString text;
    switch (dlgType) {
        case PowerSaving_ConfirmationDialog:
        case FirmwareUpdate_ConfirmationDialog: {
            m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No);
            QPushButton* yes = m_buttonBox->button(QDialogButtonBox::Yes);
            QPushButton* no = m_buttonBox->button(QDialogButtonBox::No);
            yes->setText(tr("Yes"));
            no->setText(tr("No"));
            (isNoBtnFocus ? no : yes)->setDefault(true);
            (isNoBtnFocus ? no : yes)->setFocus();
            connect(yes, &QPushButton::released, this, &CustomDialog::onClickYes);
            connect(no, &QPushButton::released, this, &CustomDialog::onClickNoOrOK);
            text = dlgType == PowerSaving_ConfirmationDialog ? tr("power_mode_change_warning")
                                                             : tr("firmware_update_confirmation");
            break;
        }
        case Success_NotificationDialog:
        case Failed_NotificationDialog:
            m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok);
            connect(m_buttonBox->button(QDialogButtonBox::Ok), &QPushButton::released, this,
                    &CustomDialog::onClickNoOrOK);
            text = dlgType == Success_NotificationDialog ? tr("Message_Complete")
                                                         : tr("Message_Failed");
            break;
        default:
            text = tr("No text specified!");
            break;
    }
    // Values outside the four known types are stored as Unknown_Dialog: 3 stays 3, but 7 becomes
    // -1. Such a dialog has no button box and can be closed from the title bar.
    m_dialogType =
        (dlgType >= PowerSaving_ConfirmationDialog && dlgType <= Failed_NotificationDialog)
            ? dlgType
            : Unknown_Dialog;

    m_label = new QLabel(text);
    m_label->setFont(font);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(25);
    // SP_CustomBase stands for "no icon" here. No_Icon and unknown values leave it unchanged, and
    // the text then takes column 0 instead of starting at column 1.
    QStyle::StandardPixmap standard = QStyle::SP_CustomBase;
    switch (icon) {
        case Question_Icon:
            standard = QStyle::SP_MessageBoxQuestion;
            break;
        case Warning_Icon:
            standard = QStyle::SP_MessageBoxWarning;
            break;
        case Critical_Icon:
            standard = QStyle::SP_MessageBoxCritical;
            break;
        case Information_Icon:
            standard = QStyle::SP_MessageBoxInformation;
            break;
        default:
            break;
    }
    if (standard != QStyle::SP_CustomBase) {
        const QIcon qicon = style()->standardIcon(standard, nullptr, this);
        auto* iconLabel = new QLabel;
        iconLabel->setObjectName(QStringLiteral("iconLabel"));
        iconLabel->setMargin(5);
        // actualSize() may return less than 40x40 but not more, so a small icon isn't stretched.
        iconLabel->setPixmap(qicon.pixmap(qicon.actualSize(QSize(40, 40))));
        grid->addWidget(iconLabel, 0, 0);
        grid->addWidget(m_label, 0, 1, 1, 3);
    } else {
        grid->addWidget(m_label, 0, 0);
    }

    m_buttonRow = new QHBoxLayout;
    if (m_buttonBox) {
        m_buttonBox->setFont(font);
        m_buttonRow->addWidget(m_buttonBox);
    }
    // The labels and button box were made without a parent; adding their layouts to this one makes
    // them children of the dialog, which then owns them.
    m_outer = new QVBoxLayout(this);
    m_outer->setSpacing(20);
    m_outer->addLayout(grid);
    m_outer->addLayout(m_buttonRow);
    // The window always follows the layout's size hint, so a longer translation widens it and the
    // user can't resize it.
    m_outer->setSizeConstraint(QLayout::SetFixedSize);

    setWindowTitle(tr("KARVO Zareru"));
    setAutoFillBackground(true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFocusPolicy(Qt::StrongFocus);
    setWindowModality(Qt::ApplicationModal);
}

QString CustomDialog::text() const {
    return m_label ? m_label->text() : QString();
}

void CustomDialog::showCentered() {
    // The band is twice the row's height: a 24-pixel row gives 48 pixels. Without setupDialog()
    // the height is 0.
    const int buttonRowHeight = m_buttonRow ? m_buttonRow->sizeHint().height() : 0;
    showCenteredWithBand(this, m_band, 2 * buttonRowHeight);
    if (!m_filtering && !m_finished) {
        qApp->installEventFilter(this);
        m_filtering = true;
    }
}

bool CustomDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && !m_finished && isVisible()) {
        // The filter sits on the application, so one press can pass here several times, first for
        // the window and then for the focused widget. m_finished lets only the first one answer.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            answer(!m_noButtonFocus);
    }
    // The key press goes on to its receiver.
    return QWidget::eventFilter(watched, event);
}

void CustomDialog::onClickYes() {
    answer(true);
}

void CustomDialog::onClickNoOrOK() {
    answer(false);
}

void CustomDialog::answer(bool accepted) {
    if (m_finished)
        return;
    // Cleared before close(), since closeEvent() runs inside that call and would otherwise report
    // the closing ahead of customDialogAccepted().
    m_notifyOnClose = false;
    // The host may delete the dialog in its callbacks, so members are touched afterwards only if
    // this pointer is still set.
    QPointer<CustomDialog> self(this);
    close();
    // Accepted first, while the host still holds the dialog and can read its type.
    if (accepted)
        m_host->customDialogAccepted();
    m_host->customDialogClosed();
    if (self)
        finish();
}

void CustomDialog::closeEvent(QCloseEvent* event) {
    event->accept();
    if (m_finished)
        return;
    // True only when the close did not come from answer(). The host then hears
    // customDialogClosed() alone, which means the user did not agree.
    if (m_notifyOnClose) {
        m_notifyOnClose = false;
        QPointer<CustomDialog> self(this);
        m_host->customDialogClosed();
        if (!self)
            return;
    }
    finish();
}

void CustomDialog::finish() {
    if (m_finished)
        return;
    m_finished = true;
    // Removed now rather than in the destructor, because deleteLater() leaves the object alive
    // until the event loop gets to it.
    if (m_filtering) {
        qApp->removeEventFilter(this);
        m_filtering = false;
    }
    hide();
    deleteLater();
}

}  // namespace karvotether
