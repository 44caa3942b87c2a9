#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractButton>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

namespace karvotether {

// Button values of KT.MessageBox, published to the QML as KT.StandardButton. The numbers are
// QMessageBox's own, so a value goes to the box unchanged.
class CStandardButton : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(StandardButton)
    QML_UNCREATABLE("Uncreatable")
public:
    enum StandardButton {
        NoButton = 0,
        Ok = 1024,
        Save = 2048,
        SaveAll = 4096,
        Open = 8192,
        Yes = 16384,
        YesToAll = 32768,
        No = 65536,
        NoToAll = 131072,
        Abort = 262144,
        Retry = 524288,
        Ignore = 1048576,
        Close = 2097152,
        Cancel = 4194304,
        Discard = 8388608,
        Help = 16777216,
        Apply = 33554432,
        Reset = 67108864,
        RestoreDefaults = 134217728,
        NButtons = 134217729,
    };
    Q_ENUM(StandardButton)
};

// Icon values of KT.MessageBox (KT.StandardIcon), QMessageBox's own numbers.
class CStandardIcon : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(StandardIcon)
    QML_UNCREATABLE("Uncreatable")
public:
    enum Icon { NoIcon = 0, Information = 1, Warning = 2, Critical = 3, Question = 4 };
    Q_ENUM(Icon)
};

// KT.MessageBox: a message box that the QML declares like an item and shows by setting
// `visible`. Showing builds a new QMessageBox and runs its modal loop inside the property write;
// the values set while it is on screen are used at the next showing.
//
// Re-entrancy: while exec() runs, the QML may hide the box (visible = false) or destroy this
// object. Both take the QMessageBox down with done() and deleteLater(); the frame that called
// exec() touches nothing afterwards, and the queued click slot looks at the clicked button only
// when it belongs to the box still shown.
class CustomMessageBox : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(MessageBox)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibilityChanged)
    Q_PROPERTY(Qt::WindowModality modality READ modality WRITE setModality NOTIFY modalityChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString informativeText READ informativeText WRITE setInformativeText NOTIFY
                   informativeTextChanged)
    Q_PROPERTY(
        QString detailedText READ detailedText WRITE setDetailedText NOTIFY detailedTextChanged)
    Q_PROPERTY(int icon READ icon WRITE setIcon NOTIFY iconChanged)
    Q_PROPERTY(int standardButtons READ standardButtons WRITE setStandardButtons NOTIFY
                   standardButtonsChanged)
    Q_PROPERTY(
        int defaultButton READ defaultButton WRITE setDefaultButton NOTIFY defaultButtonChanged)
    Q_PROPERTY(int clickedButton READ clickedButton NOTIFY buttonClicked)

public:
    explicit CustomMessageBox(QObject* parent = nullptr);
    ~CustomMessageBox() override;

    bool visible() const { return m_visible; }
    Qt::WindowModality modality() const { return m_modality; }
    QString title() const { return m_title; }
    QString text() const { return m_text; }
    QString informativeText() const { return m_informativeText; }
    QString detailedText() const { return m_detailedText; }
    int icon() const { return m_icon; }
    int standardButtons() const { return m_standardButtons; }
    int defaultButton() const { return m_defaultButton; }
    int clickedButton() const { return m_clickedButton; }

    // The box on screen, or null; for tests and diagnostics.
    QMessageBox* messageBox() const { return m_box; }

    Q_INVOKABLE void open() { setVisible(true); }
    Q_INVOKABLE void close() { setVisible(false); }

signals:
    void visibilityChanged();
    void modalityChanged();
    void titleChanged();
    void textChanged();
    void informativeTextChanged();
    void detailedTextChanged();
    void iconChanged();
    void standardButtonsChanged();
    void defaultButtonChanged();
    void buttonClicked();
    void accepted();
    void apply();
    void discard();
    void help();
    void no();
    void rejected();
    void reset();
    void yes();

public slots:
    // Runs the box's modal loop when v is true: returns only when the box has closed. Once the
    // quit has hidden the windows, a box stays hidden (visible stays false).
    void setVisible(bool v);
    void setModality(Qt::WindowModality m);
    void setTitle(QString arg);
    void setText(QString arg);
    void setInformativeText(QString arg);
    void setDetailedText(QString arg);
    void setIcon(int icon);
    void setStandardButtons(int buttons);
    void setDefaultButton(int button);
    void msgBox_clickedButton(QAbstractButton* button);
    void msgBox_rejected();

private:
    void showBox();
    void takeDownBox();
    bool fromShownBox(QAbstractButton* button) const;

    bool m_visible = false;
    Qt::WindowModality m_modality = Qt::ApplicationModal;
    QString m_title;
    QString m_text;
    QString m_informativeText;
    QString m_detailedText;
    int m_icon = 0;
    int m_standardButtons = 0;
    int m_defaultButton = 0;
    int m_clickedButton = 0;
    QPointer<QMessageBox> m_box;  // owned; exists only while shown
};

// Whether the quit has hidden every window (Utilities::hideEveryWindow): from then on no box
// opens, neither a KT.MessageBox nor a box of the desktop services. Alone on an emptied desktop,
// its modal loop would hold the quit until someone answered it. Cleared by a new Utilities (the
// next program of a test process).
void setWindowsHiddenForQuit(bool hidden);
bool windowsHiddenForQuit();

// Makes a box at least as wide as the window manager's title bar needs for the whole title
// beside its buttons: a box with a short text is otherwise narrower than its title.
void keepTitleWhole(QMessageBox& box);

}  // namespace karvotether
