// Replays inputs through a fuzz target without libFuzzer: every file named,
// and every file in every folder named. A finding ends the program as it
// ended the fuzzer.
//   fuzz_NAME_replay FILE_OR_FOLDER...

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

bool replay(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return false;
    }
    const QByteArray input = file.readAll();
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size()));
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    int replayed = 0;
    bool readable = true;
    for (int i = 1; i < argc; ++i) {
        const QString path = QFile::decodeName(argv[i]);
        // A target without seeds or findings yet has no folder for them.
        if (!QFileInfo::exists(path))
            continue;
        if (QFileInfo(path).isDir()) {
            for (const QFileInfo& entry : QDir(path).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name))
                if (entry.fileName() != QLatin1String(".gitkeep"))
                    readable &= replay(entry.filePath()), ++replayed;
        } else {
            readable &= replay(path), ++replayed;
        }
    }
    std::printf("%d inputs replayed\n", replayed);
    return readable ? 0 : 1;
}
