#include <QtTest>

#include <dlfcn.h>

#include "platform/desktop/posix/CanberraLibrary.h"

namespace {

bool soundLibraryIsLoaded() {
    void* handle = dlopen("libcanberra.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (handle != nullptr) {
        dlclose(handle);
    }
    return handle != nullptr;
}

}  // namespace

// The window program does not load the sound library until a sound is asked for; then every
// function the alerts call is found (one missing would leave the alerts silent without a word).
class CanberraLibraryTest : public QObject {
    Q_OBJECT
private slots:
    void isLoadedAtTheFirstSoundWithEveryFunction() {
        QVERIFY(!soundLibraryIsLoaded());
        const CanberraLibrary* library = canberraLibrary();
        QVERIFY(library != nullptr);
        QVERIFY(soundLibraryIsLoaded());
        QCOMPARE(canberraLibrary(), library);
    }
};

QTEST_MAIN(CanberraLibraryTest)
#include "CanberraLibrary_qtest.moc"
