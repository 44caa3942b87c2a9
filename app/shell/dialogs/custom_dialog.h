#pragma once

#include <QWidget>

class QDialogButtonBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace karvotether {

// What the notice dialog tells the camera side. DeviceAdapter implements it; the dialog borrows
// the host, which must outlive it. Called on the GUI thread.
class CustomDialogHost {
public:
    virtual ~CustomDialogHost() = default;
    // The user agreed; called while the host still holds the dialog (its type is readable).
    virtual void customDialogAccepted() = 0;
    // The dialog has closed; the host forgets it.
    virtual void customDialogClosed() = 0;
};

// A small Yes/No or OK notice dialog opened by the camera side. While it is shown it watches
// the key presses of the whole application: Return or Enter answers it. Released with
// deleteLater() once closed.
class CustomDialog : public QWidget {
    Q_OBJECT
public:
    // The values of Utilities::DialogType and Utilities::IconType.
    enum DialogType {
        Unknown_Dialog = -1,
        PowerSaving_ConfirmationDialog = 0,
        FirmwareUpdate_ConfirmationDialog = 1,
        Success_NotificationDialog = 2,
        Failed_NotificationDialog = 3,
    };
    enum IconType {
        No_Icon = 0,
        Question_Icon = 1,
        Warning_Icon = 2,
        Critical_Icon = 3,
        Information_Icon = 4
    };

    explicit CustomDialog(CustomDialogHost* host, QWidget* parent = nullptr);
    ~CustomDialog() override;

    // dlgType and icon take Utilities::DialogType and Utilities::IconType values.
    void setupDialog(int dlgType, int icon, bool isNoBtnFocus);
    void showCentered();

    // The type given to setupDialog, -1 when it was none of the four.
    int dialogType() const { return m_dialogType; }
    QString text() const;
    QDialogButtonBox* buttonBox() const { return m_buttonBox; }

public slots:
    void onClickYes();
    void onClickNoOrOK();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void answer(bool accepted);
    void finish();

    CustomDialogHost* m_host;  // borrowed
    QDialogButtonBox* m_buttonBox = nullptr;
    int m_dialogType = Unknown_Dialog;
    QLabel* m_label = nullptr;
    QVBoxLayout* m_outer = nullptr;
    QHBoxLayout* m_buttonRow = nullptr;
    QWidget* m_band = nullptr;
    bool m_notifyOnClose = true;
    bool m_noButtonFocus = false;
    bool m_filtering = false;
    bool m_finished = false;
};

}  // namespace karvotether
