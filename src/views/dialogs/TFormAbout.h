#pragma once

#include <QDialog>
#include <string>

class QLabel;

// The About box: the title with the program file's version, the maker's credit and three links.
// A click on the picture, the background or most labels closes it; the links leave it open.
class TFormAbout : public QDialog {
    Q_OBJECT
public:
    // The caption shows the program file's version text, as read when the program started.
    TFormAbout(const std::string& version, QWidget* owner);

    void FormClick();
    void Label7Click();
    void Label8Click();
    void Label10Click();

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;

protected:
    // The picture is decoded when the box is first shown, not at every start of the program.
    void showEvent(QShowEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildDesign();
    QLabel* label(const QRect& bounds, const QString& text);
    QLabel* link(const QRect& bounds, const QString& text);
    void FormCreate(const std::string& version);
};
