#include "pictures/ReadingProblem.h"

#include "pictures/PictureLimits.h"
#include "pictures/ReaderJob.h"

namespace pictures {
namespace {

QString timeLimitText() {
    return QStringLiteral("Чтение картинки остановлено: оно заняло больше отведённых %1 секунд.")
        .arg(DefaultTimeLimitMs / 1000);
}

QString noneText(const QString& reason) {
    if (reason == QLatin1String(TooLarge))
        return QStringLiteral("Картинка слишком велика: читаются картинки до %1 мегапикселей "
                              "и %2 МБ.")
            .arg(MaxPicturePixels / 1'000'000)
            .arg(MaxPictureBytes / 1'000'000);
    if (reason == QLatin1String(Vector))
        return QStringLiteral("Это векторный рисунок (SVG): читаются только растровые картинки "
                              "и фотографии.");
    if (reason == QLatin1String(Unreadable))
        return QStringLiteral("Картинку не удалось прочитать: это не картинка, или файл "
                              "повреждён.");
    if (reason == QLatin1String(OutOfTime))
        return timeLimitText();
    if (reason == QLatin1String(OutOfMemory))
        return QStringLiteral("Картинку не удалось прочитать: ей не хватило отведённой памяти "
                              "(%1 ГБ).")
            .arg(ReaderMemoryBytes >> 30);
    return QString();
}

} // namespace

QString ReadingProblem(const Answer& answer) {
    switch (answer.failed) {
    case Failure::NotStarted:
        return QStringLiteral("Не удаётся запустить программу чтения картинок.");
    case Failure::TimedOut:
        return timeLimitText();
    case Failure::Crashed:
        return QStringLiteral("Программа чтения картинок завершилась аварийно.");
    case Failure::NoAnswer:
        return QStringLiteral("Программа чтения картинок не дала ответа.");
    case Failure::None:
        break;
    }
    if (!answer.answered)
        return QStringLiteral("Программа чтения картинок не дала ответа.");
    if (answer.kind != u"none")
        return QString();
    const QString reason = answer.words.value(0);
    // A "none" without a reason is the intake's own answer for nothing that could be a picture.
    if (reason.isEmpty() || reason == QLatin1String(NoCode) || reason == QLatin1String(NoText))
        return QString();
    const QString text = noneText(reason);
    // A reason this program does not know: the reader is newer; nothing was read.
    return text.isEmpty() ? QStringLiteral("Программа чтения картинок не дала ответа.") : text;
}

} // namespace pictures
