#include "shell/dialogs/custom_message_box.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>

#include <atomic>

#include "shell/text/whole_words.h"

namespace karvotether {

namespace {
// Set and read on the GUI thread; atomic for the reader of another thread that may ask.
std::atomic<bool> gWindowsHiddenForQuit{false};
}  // namespace

void setWindowsHiddenForQuit(bool hidden) {
    gWindowsHiddenForQuit = hidden;
}

bool windowsHiddenForQuit() {
    return gWindowsHiddenForQuit.load();
}

CustomMessageBox::CustomMessageBox(QObject* parent) : QObject(parent) {}

CustomMessageBox::~CustomMessageBox() {
    if (m_visible) {
        m_visible = false;
        emit visibilityChanged();
        takeDownBox();
    } else if (m_box) {
        takeDownBox();
    }
}

void CustomMessageBox::setVisible(bool v) {
    if (v == m_visible || (v && windowsHiddenForQuit()))
        return;
    m_visible = v;
    emit visibilityChanged();
    // A handler of the signal may have changed `visible` again; act on its value now.
    if (m_visible)
        showBox();
    else
        takeDownBox();
}

void CustomMessageBox::showBox() {
    if (m_box)
        return;
    // The texts wrap; the title is the window's name, as written.
    auto* box = new QMessageBox(static_cast<QMessageBox::Icon>(m_icon), m_title,
                                keepWordsWhole(m_text),
                                QMessageBox::StandardButtons(m_standardButtons));
    m_box = box;
    box->setWindowModality(m_modality);
    box->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    if (!m_informativeText.isEmpty())
        box->setInformativeText(keepWordsWhole(m_informativeText));
    if (!m_detailedText.isEmpty())
        box->setDetailedText(keepWordsWhole(m_detailedText));
    if (m_defaultButton != 0)
        box->setDefaultButton(static_cast<QMessageBox::StandardButton>(m_defaultButton));
    keepTitleWhole(*box);

    // Queued: the answer is handled after the box has finished its own handling and its loop.
    const auto kind = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
    connect(box, &QMessageBox::buttonClicked, this, &CustomMessageBox::msgBox_clickedButton, kind);
    connect(box, &QMessageBox::rejected, this, &CustomMessageBox::msgBox_rejected, kind);

    // The loop may hide the box or destroy this object; neither is touched once it returns.
    box->exec();
}

void CustomMessageBox::takeDownBox() {
    QMessageBox* box = m_box;
    m_box = nullptr;
    if (!box)
        return;
    // An answer still queued from this box must not arrive after it was taken down.
    disconnect(box, nullptr, this, nullptr);
    box->done(QDialog::Rejected);
    box->deleteLater();
}

bool CustomMessageBox::fromShownBox(QAbstractButton* button) const {
    if (!m_box || sender() != m_box)
        return false;
    // Compared by address only: the button of a box already gone is never dereferenced.
    return m_box->buttons().contains(button);
}

void CustomMessageBox::msgBox_clickedButton(QAbstractButton* button) {
    if (!button || !fromShownBox(button))
        return;
    QPointer<CustomMessageBox> self(this);
    const QMessageBox::ButtonRole role = m_box->buttonRole(button);
    m_clickedButton = int(m_box->standardButton(button));
    emit buttonClicked();
    if (!self)
        return;
    switch (role) {
        case QMessageBox::AcceptRole:
            emit accepted();
            break;
        case QMessageBox::RejectRole:
            emit rejected();
            break;
        case QMessageBox::DestructiveRole:
            emit discard();
            break;
        case QMessageBox::HelpRole:
            emit help();
            break;
        case QMessageBox::YesRole:
            emit yes();
            break;
        case QMessageBox::NoRole:
            emit no();
            break;
        case QMessageBox::ResetRole:
            emit reset();
            break;
        case QMessageBox::ApplyRole:
            emit apply();
            break;
        default:
            break;
    }
    if (self)
        setVisible(false);
}

// The box's own rejection, queued behind a click (a No button gives no(), then rejected()) or
// alone (Escape, the close button). A box taken down by setVisible(false) was disconnected
// before it was closed, so it sends none.
void CustomMessageBox::msgBox_rejected() {
    QPointer<CustomMessageBox> self(this);
    emit rejected();
    if (self)
        setVisible(false);
}

void CustomMessageBox::setModality(Qt::WindowModality m) {
    if (m == m_modality)
        return;
    m_modality = m;
    emit modalityChanged();
}

void CustomMessageBox::setTitle(QString arg) {
    if (arg == m_title)
        return;
    m_title = arg;
    emit titleChanged();
}

void CustomMessageBox::setText(QString arg) {
    if (arg == m_text)
        return;
    m_text = arg;
    emit textChanged();
}

void CustomMessageBox::setInformativeText(QString arg) {
    if (arg == m_informativeText)
        return;
    m_informativeText = arg;
    emit informativeTextChanged();
}

void CustomMessageBox::setDetailedText(QString arg) {
    if (arg == m_detailedText)
        return;
    m_detailedText = arg;
    emit detailedTextChanged();
}

void CustomMessageBox::setIcon(int icon) {
    if (icon == m_icon)
        return;
    m_icon = icon;
    emit iconChanged();
}

void CustomMessageBox::setStandardButtons(int buttons) {
    if (buttons == m_standardButtons)
        return;
    m_standardButtons = buttons;
    emit standardButtonsChanged();
}

void CustomMessageBox::setDefaultButton(int button) {
    if (button == m_defaultButton)
        return;
    m_defaultButton = button;
    emit defaultButtonChanged();
}

void keepTitleWhole(QMessageBox& box) {
    // The title bar's font is the window manager's own, often bold: a fifth more than the
    // box's font, and room for the window's icon and three buttons.
    const int wanted = box.fontMetrics().horizontalAdvance(box.windowTitle()) * 6 / 5 + 120;
    // A message box sizes itself from its layout; a minimum width of its own is not kept.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

}  // namespace karvotether
