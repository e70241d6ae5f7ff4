// The yardstick of the program's own start: a bare Qt window with a table that quits the moment
// it is first shown, as a check-and-exit start of the program does.
#include <QApplication>
#include <QMainWindow>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>

namespace {

class BareWindow : public QMainWindow {
public:
    BareWindow() {
        auto* table = new QTableView(this);
        table->setModel(new QStandardItemModel(1, 3, table));
        setCentralWidget(table);
    }

protected:
    void showEvent(QShowEvent* event) override {
        QMainWindow::showEvent(event);
        QTimer::singleShot(0, this, [this] { close(); });
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    BareWindow window;
    window.show();
    return QApplication::exec();
}
