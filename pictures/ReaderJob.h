#pragma once

#include "pictures/Protocol.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class QProcess;
class QTimer;

// Running the picture reader (marquetrix-reader, Protocol.h) for the window and the command
// line: pictures from outside are decoded there, apart from the program, so that a picture
// that crashes a decoder, eats memory or takes forever costs only that process.
namespace pictures {

// A picture for the reader: a file, the bytes of one when there is no file, or a file already
// open (the command line's, opened by its name's bytes, or its standard input), which becomes
// the reader's standard input. The descriptor stays the caller's.
struct PictureSource {
    QString path;
    QByteArray bytes;
    int descriptor = -1;
    bool isEmpty() const { return path.isEmpty() && bytes.isEmpty() && descriptor < 0; }
};

// Wall time a reading may take before the reader is stopped.
inline constexpr int DefaultTimeLimitMs = 20'000;

// The reader program: installed beside the program (libexec/marquetrix), and found there in
// the build tree too.
QString ReaderProgram();
// Tests name the reader they built and may shorten its time; empty or 0 gives back the default.
void SetReaderProgram(const QString& path);
void SetTimeLimit(int milliseconds);
int TimeLimit();

// One reading at a time, waited for without blocking: finished() comes once per start(),
// unless cancelled. Deleting the job stops the reader.
class ReaderJob : public QObject {
    Q_OBJECT
public:
    explicit ReaderJob(QObject* parent = nullptr);
    ~ReaderJob() override;

    // Starts the reader on the picture; a reading still under way is cancelled first.
    void start(const char* request, const PictureSource& source);
    // Stops the reader; no finished() follows.
    void cancel();
    bool isRunning() const;

Q_SIGNALS:
    void finished(const pictures::Answer& answer);

private:
    void onFinished();
    void onTimeOut();
    void end(Answer answer);

    QProcess* m_process = nullptr;
    QTimer* m_timer = nullptr;
    qint64 m_maxOutput = 0;
};

// The same reading, waited for; for the command line.
Answer ReadPicture(const char* request, const PictureSource& source);

} // namespace pictures
