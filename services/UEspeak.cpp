/*
 * Wraps the process-wide espeak-ng engine. Each TEspeak holds the global mutex for its lifetime,
 * and the first one initialises espeak-ng once, for synchronous output into a callback. Synthesize
 * passes a TCollector as user data, and CollectSamples appends each piece of samples to it and
 * asks stopRequested whether to end early. Every other method checks available first, so a failed
 * initialisation leaves them returning empty or zero values.
 */
#include "services/UEspeak.h"

#include <espeak-ng/espeak_ng.h>

#include <algorithm>

namespace {

std::mutex espeakMutex;
// Guarded by espeakMutex.
bool initialised = false;
bool available = false;

struct TCollector {
    QList<qint16> samples;
    // A reference: it is valid only during the Synthesize call that built the collector.
    const std::function<bool()> &stopRequested;
};

// espeak-ng hands every synthesis's samples here, in pieces, with the collector as user data
// of the events; a non-zero return ends the synthesis.
int CollectSamples(short *samples, int count, espeak_EVENT *events) {
    // Without a collector the callback keeps nothing and lets the synthesis go on.
    auto *collector = events ? static_cast<TCollector *>(events->user_data) : nullptr;
    if (!collector) return 0;
    if (samples && count > 0) {
        const qsizetype from = collector->samples.size();
        collector->samples.resize(from + count);
        std::copy_n(samples, count, collector->samples.begin() + from);
    }
    return collector->stopRequested() ? 1 : 0;
}

void Initialise() {
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    // Both steps must succeed; in synchronous mode espeak_ng_Synthesize returns only after the
    // callback has seen every sample.
    available = espeak_ng_Initialize(&context) == ENS_OK &&
                espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) == ENS_OK;
    espeak_ng_ClearErrorContext(&context);
    if (!available) return;
    espeak_SetSynthCallback(CollectSamples);
    // espeak-ng's own API starts without a voice.
    espeak_ng_SetVoiceByName(TEspeak::DefaultVoice);
}

}  // namespace

TEspeak::TEspeak() : lock_(espeakMutex) {
    // Checked under the lock, so only the first object across all threads initialises; a failed
    // attempt is not retried.
    if (initialised) return;
    initialised = true;
    Initialise();
}

bool TEspeak::IsAvailable() const {
    return available;
}

QString TEspeak::DataFolder() const {
    const char *folder = nullptr;
    espeak_Info(&folder);
    return folder ? QString::fromLocal8Bit(folder) : QString();
}

QStringList TEspeak::VoiceNames() const {
    QStringList names;
    if (!available) return names;
    for (const espeak_VOICE **voice = espeak_ListVoices(nullptr); voice && *voice; ++voice) {
        const QString name = QString::fromUtf8((*voice)->name);
        const QString path = QString::fromUtf8((*voice)->identifier);
        names << name << path << path.section(QLatin1Char('/'), -1);
    }
    return names;
}

bool TEspeak::SetVoice(const QString &name) {
    return available && !name.isEmpty() &&
           espeak_ng_SetVoiceByName(name.toUtf8().constData()) == ENS_OK;
}

void TEspeak::SetProsody(TProsody prosody) {
    if (!available) return;
    espeak_ng_SetParameter(espeakRATE, prosody.rate, 0);
    espeak_ng_SetParameter(espeakPITCH, prosody.pitch, 0);
    espeak_ng_SetParameter(espeakRANGE, prosody.range, 0);
}

TProsody TEspeak::Prosody() const {
    if (!available) return {};
    // The second argument 1 asks for the values in use rather than the defaults.
    return {espeak_GetParameter(espeakRATE, 1), espeak_GetParameter(espeakPITCH, 1),
            espeak_GetParameter(espeakRANGE, 1)};
}

int TEspeak::SampleRate() const {
    return available ? espeak_ng_GetSampleRate() : 0;
}

QList<qint16> TEspeak::Synthesize(const QString &text, const std::function<bool()> &stopRequested) {
    if (!available) return {};
    TCollector collector{{}, stopRequested};
    const QByteArray utf8 = text.toUtf8();
    // The size counts the terminating zero byte of the UTF-8 text.
    espeak_ng_Synthesize(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                         espeakCHARS_UTF8, nullptr, &collector);
    return collector.samples;
}
