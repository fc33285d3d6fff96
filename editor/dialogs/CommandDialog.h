#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QDialog>
#include <QString>

#include "editor/core/CommandValues.h"

class QAbstractButton;
class QLineEdit;
class QPushButton;

namespace editor {

// The shared behaviour of the ten command dialogs. Each is a modeless pop-up, created once
// and hidden, that owns its command's values as public fields. Whenever it wants the main
// window to act it sets `request` and emits notify(), which the main window takes on a
// direct connection: the main window has read the fields and done its work when emit
// returns. OK and "ｷｬﾝｾﾙ" only hide the dialog.
class CommandDialog : public QDialog {
    Q_OBJECT

public:
    // The values of `request`.
    static constexpr std::int32_t kValuesChanged = kRequestChanged;
    static constexpr std::int32_t kIgnore = kRequestIgnore;  // controls are being filled
    static constexpr std::int32_t kPreparePreview = kRequestKeepPrevious;  // "前の画面を表示"
    static constexpr std::int32_t kPresetPicked = kRequestPicturePicked;   // an overlay preset
    static constexpr std::int32_t kOk = kRequestOk;
    static constexpr std::int32_t kCancel = kRequestCancel;
    // The ids of the two buttons that every command dialog has.
    static constexpr int kOkId = 1;
    static constexpr int kCancelId = 2;

    std::int32_t request = kValuesChanged;

    // The dialog's resource number (111 to 120) and its notification (WM_USER + 2 to + 11).
    int resourceId() const { return resourceId_; }
    int message() const { return message_; }

    QPushButton& okButton() { return *ok_; }
    QPushButton& cancelButton() { return *cancel_; }

    // OK: takes every bound edit into its field; an edit that holds no integer is reported,
    // gets the focus and the dialog stays open without telling the main window. Otherwise
    // request = 1001, notify, hide.
    void accept() override;
    // "ｷｬﾝｾﾙ" (and Esc): request = 1002, notify, hide.
    void reject() override;

signals:
    // The notification; the main window reads `request` and the fields.
    void notify();

protected:
    // `width` x `height` in dialog units of the 9-point dialog font; OK and "ｷｬﾝｾﾙ" start in
    // the bottom right corner, and the derived dialog may move them with placeButtons.
    CommandDialog(int resourceId, int message, const QString& title, int width, int height,
                  QWidget* parent);

    // How change events raised while the show handler fills the controls are reported:
    // 0 (the preview follows) by default; the text, choice and overlay dialogs say 99.
    virtual std::int32_t fillingRequest() const { return kValuesChanged; }
    // The derived dialog's part of showing: rebuild the lists that depend on the project and
    // set the controls that are not bound. Bound controls are set by the base.
    virtual void fillControls() {}

    // Binds an edit to an integer field: the field follows every change of the text (a text
    // that is no integer reads as 0, a clamped value as its nearest bound), the edit is set
    // from the field on show, and OK refuses a text that is no integer. `notifies`: a change
    // tells the main window with the current request.
    void bindInteger(QLineEdit& edit, std::int32_t& field, bool notifies, std::int32_t minimum,
                     std::int32_t maximum);
    void bindInteger(QLineEdit& edit, std::int32_t& field, bool notifies);
    // Binds a check box to a 0/1 field in the same way.
    void bindCheck(QAbstractButton& box, std::int32_t& field, bool notifies);
    // Places OK and "ｷｬﾝｾﾙ" (rectangles in dialog units).
    void placeButtons(const QRect& ok, const QRect& cancel);
    // A rectangle in the dialog's units.
    QRect unitsRect(int left, int top, int width, int height) const;
    // Sets request and notifies.
    void notifyWith(std::int32_t code);

    void showEvent(QShowEvent* event) override;

private:
    struct IntegerBinding {
        QLineEdit* edit;
        std::int32_t* field;
        std::int32_t minimum;
        std::int32_t maximum;
    };
    struct CheckBinding {
        QAbstractButton* box;
        std::int32_t* field;
    };

    void fill();

    int resourceId_;
    int message_;
    QPushButton* ok_;
    QPushButton* cancel_;
    std::vector<IntegerBinding> integers_;
    std::vector<CheckBinding> checks_;
};

// Reads a dialog's integer edit: the signed decimal number it holds, or nothing.
std::optional<std::int32_t> integerOf(const QString& text);

// Shows the dialogs' message that an edit holds no integer, and puts the focus on it.
void refuseNonInteger(QLineEdit& edit);

}  // namespace editor
