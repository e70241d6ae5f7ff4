#include "platform/desktop/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "text/UiText.h"

namespace {

// The program's translations are built into the program file.
constexpr const char* ProgramTranslations = ":/i18n";

QTranslator& programTranslator() {
    static QTranslator translator;
    return translator;
}

QTranslator& toolkitTranslator() {
    static QTranslator translator;
    return translator;
}

std::string translateLogicText(const char* context, const char* source) {
    return programTranslator().translate(context, source).toStdString();
}

}  // namespace

void loadTranslations() {
    const QLocale locale = QLocale::system();
    if (programTranslator().load(locale, QStringLiteral("tervalo"), QStringLiteral("_"),
                                 QString::fromLatin1(ProgramTranslations))) {
        installTextTranslator(translateLogicText);
    }
    // The toolkit's translations are used only with the program's: a window half in English and
    // half in the locale's language reads worse than one wholly in English.
    if (!programTranslator().isEmpty()) {
        static_cast<void>(
            toolkitTranslator().load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    }
}

void installTranslations() {
    for (QTranslator* translator : {&programTranslator(), &toolkitTranslator()}) {
        if (!translator->isEmpty()) {
            QCoreApplication::installTranslator(translator);
        }
    }
}
