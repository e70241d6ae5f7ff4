// The About box: its caption from the program file, its size, its place and its clicks.
#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>
#include <filesystem>

#include "app/Windows.h"
#include "platform/desktop/ProgramIcon.h"
#include "platform/desktop/SystemMetrics.h"
#include "support/ProgramFolder.h"
#include "views/dialogs/TFormAbout.h"
#include "views/main/TForm1.h"

// Checks the About box against the main window and the program file. It is modal when opened by
// SpeedButton9, so its state is then noted from a queued step; other tests show it directly. The
// caption is fixed at start(), so the program file has to be in place before that.
class TFormAboutTest : public QObject {
    Q_OBJECT
private slots:
    void captionShowsTheProgramFilesVersion() {
        ProgramFolder folder;
        // The built program itself is copied in, so the version is read from a real file.
        std::filesystem::copy_file(TERVALO_BINARY, folder.file("tervalo"));
        folder.start();
        // The caption is taken once, at start-up, though the box is built when first used: a
        // replaced program file does not change it.
        std::filesystem::remove(folder.file("tervalo"));
        // ifBuilt() does not create the box; the next line does, at a time when the program file
        // is already gone.
        QVERIFY(FormAbout.ifBuilt() == nullptr);
        QCOMPARE(FormAbout->windowTitle(), QStringLiteral("Tervalo   (v1.1.3.0)"));
        Form1->SpeedButton9->click();
        QCOMPARE(folder.platform.modal.runs, 1);
        QCOMPARE(FormAbout->windowTitle(), QStringLiteral("Tervalo   (v1.1.3.0)"));
    }

    void captionWithoutAVersionHoldsTheLetterV() {
        ProgramFolder folder;  // the program file of the folder does not exist
        folder.start();
        QCOMPARE(FormAbout->windowTitle(), QStringLiteral("Tervalo   (v)"));
        for (const QLabel* label : FormAbout->findChildren<QLabel*>()) {
            QVERIFY(label->x() + label->width() <= FormAbout->width());
        }
        // The box is fitted to its labels: its width ends 4 pixels right of Label6 and its height
        // 3 pixels below Label10. Changed texts or fonts therefore change the box as well.
        QCOMPARE(FormAbout->width(), FormAbout->Label6->x() + FormAbout->Label6->width() + 4);
        // The labels on the right have to start behind the end of their left neighbours, however
        // wide the font makes those.
        QVERIFY(FormAbout->Label8->x() > FormAbout->Label5->x() + FormAbout->Label5->width());
        QVERIFY(FormAbout->Label10->x() > FormAbout->Label9->x() + FormAbout->Label9->width());
        QCOMPARE(FormAbout->height(), FormAbout->Label10->y() + FormAbout->Label10->height() + 3);
    }

    // The picture is the program's icon as the box draws it, there once the box is shown.
    void pictureIsTheProgramIconWhenShown() {
        ProgramFolder folder;
        folder.start();
        FormAbout->show();
        // The pixmap is taken while the box is visible, since the picture is promised only from
        // then on.
        const QImage shown = FormAbout->Image1->pixmap().toImage();
        FormAbout->hide();
        QVERIFY(!shown.isNull());
        QCOMPARE(shown, programIcon().pixmap(QSize(73, 57)).toImage());
    }

    void boxStandsBesideTheMainWindowAtEveryShowing() {
        ProgramFolder folder;
        folder.start();
        QPoint shownAt;
        // The position is noted inside the step because the box is closed again when the click
        // returns.
        const auto notePlace = [&shownAt](QDialog& box) {
            shownAt = box.pos();
            return int(QDialog::Rejected);
        };
        const int caption = systemMetrics::captionHeight(*Form1);
        // Two places show that the position is worked out at each showing and not kept from the
        // first. With the frame's left edge at 10, the box stands at 10 - 25 = -15, partly off the
        // screen.
        for (const QPoint mainAt : {QPoint(300, 200), QPoint(10, 120)}) {
            Form1->move(mainAt);
            folder.platform.modal.steps.push_back(notePlace);
            Form1->SpeedButton9->click();
            const QRect frame = Form1->frameGeometry();
            QCOMPARE(shownAt, QPoint(frame.left() - 25, frame.top() + caption + 18));
        }
        QVERIFY(shownAt.x() < 0);  // no correction near the screen's left edge
    }

    void clicksCloseTheBoxOrOpenALink() {
        ProgramFolder folder;
        folder.start();
        QSignalSpy closed(FormAbout, &QDialog::rejected);
        // A click may have closed the box, so it is shown again each time and the count starts
        // from zero. The result is true only if exactly one rejected signal arrived.
        const auto click = [&](QWidget* control, QPoint at) {
            FormAbout->show();
            closed.clear();
            QTest::mouseClick(control, Qt::LeftButton, {}, at);
            return closed.count() == 1;
        };
        const QPoint centre(3, 3);
        for (QWidget* closing : {FormAbout->Image1, FormAbout->Label2, FormAbout->Label3,
                                 FormAbout->Label4, FormAbout->Label5, FormAbout->Label6}) {
            QVERIFY(click(closing, centre));
        }
        QVERIFY(click(FormAbout, QPoint(110, 30)));  // the background
        for (QWidget* inert : {FormAbout->Label1, FormAbout->Label9, FormAbout->Label11}) {
            QVERIFY(!click(inert, centre));
        }
        // The labels clicked so far must have opened nothing, so the list compared at the end
        // comes from the three link labels alone.
        QVERIFY(folder.platform.links.opened.empty());
        // The loop's order is the order of the expected addresses. A link leaves the box open.
        for (QWidget* link : {FormAbout->Label7, FormAbout->Label8, FormAbout->Label10}) {
            QVERIFY(!click(link, centre));
            QVERIFY(FormAbout->isVisible());
        }
        QCOMPARE(folder.platform.links.opened,
                 (std::vector<std::string>{
                     "mailto:tervalo@example.org?subject=from 'Tervalo' freeware...",
                     "https://tervalo.example.org/software/donation.htm",
                     "https://tervalo.example.org/software/freeware.shtml"}));
        FormAbout->hide();
    }
};

QTEST_MAIN(TFormAboutTest)
#include "TFormAbout_qtest.moc"
