/*
 * Gives out three proxies, two players and an audio system, that share one SoundOutputModule. The
 * first call on any of them loads the sound output shared library beside the executable and takes
 * the devices it makes. Every later call forwards to the module's MP2, MP3 or audio. When the
 * library or its entry point cannot be found, silent players and an audio system with no devices
 * take their place, and sound errors surface as AppError at open or play.
 */
#include "mediaplayer.h"

#include "apperror.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace {

// The players and the audio system of the sound output module, loaded at the first use of any
// of them: libsndfile, libpulse and their codecs then load after the start window is drawn.
class SoundOutputModule
{
public:
    SoundDevices &devices()
    {
        // The flag is set before loading, so the module is loaded at most once.
        if (!m_loaded) {
            m_loaded = true;
            load();
        }
        return m_devices;
    }

private:
    void load()
    {
        QLibrary module(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(QUORVEL_SOUND_MODULE)));
        using Make = SoundDevices *(*)();
        // resolve loads the library itself, and a null result covers both a missing file and a
        // missing symbol.
        if (const auto make = reinterpret_cast<Make>(module.resolve("quorvelSoundDevices"))) {
            // The module hands over a heap-allocated SoundDevices. Its three members are moved
            // out, and then the empty shell is deleted.
            const std::unique_ptr<SoundDevices> made(make());
            m_devices = std::move(*made);
            return; // the module stays loaded for the run
        }
        m_devices = {std::make_unique<Silent>(), std::make_unique<Silent>(), std::make_unique<NoOutput>()};
    }

    // A program installed without its module has no audio output, as a machine without a server.
    class Silent : public MediaPlayer
    {
    public:
        void setFileName(const QString &path) override { m_name = path; }
        QString fileName() const override { return m_name; }
        // The stored name goes into the error text, so the message names the file that could not
        // play.
        void open() override { throw AppError(QStringLiteral("Cannot play %1: there is no audio output.").arg(m_name)); }
        void setWait(bool) override {}
        void play() override { throw AppError(QStringLiteral("Cannot play %1: the file is not open.").arg(m_name)); }
        void stop() override {}
        void close() override {}

    private:
        QString m_name;
    };
    class NoOutput : public AudioSystem
    {
    public:
        // Reports zero devices, matching a machine without an audio server.
        int outputDeviceCount() override { return 0; }
        void playInBackground(const QString &) override {}
    };

    bool m_loaded = false;
    SoundDevices m_devices;
};

class LazyPlayer : public MediaPlayer
{
public:
    LazyPlayer(std::shared_ptr<SoundOutputModule> module, bool preview) : m_module(std::move(module)), m_preview(preview) {}

    void setFileName(const QString &path) override { player().setFileName(path); }
    QString fileName() const override { return player().fileName(); }
    void open() override { player().open(); }
    void setWait(bool wait) override { player().setWait(wait); }
    void play() override { player().play(); }
    void stop() override { player().stop(); }
    void close() override { player().close(); }

private:
    // Even fileName() goes through here, so any call at all, reads included, triggers the load.
    MediaPlayer &player() const { return m_preview ? *m_module->devices().MP3 : *m_module->devices().MP2; }

    std::shared_ptr<SoundOutputModule> m_module;
    bool m_preview;
};

class LazyAudio : public AudioSystem
{
public:
    explicit LazyAudio(std::shared_ptr<SoundOutputModule> module) : m_module(std::move(module)) {}

    int outputDeviceCount() override { return m_module->devices().audio->outputDeviceCount(); }
    void playInBackground(const QString &path) override { m_module->devices().audio->playInBackground(path); }

private:
    std::shared_ptr<SoundOutputModule> m_module;
};

} // namespace

SoundDevices SoundDevices::loadedAtFirstUse()
{
    // A single shared module means the three proxies trigger a single load, and it lives for as
    // long as any proxy holds it.
    const auto module = std::make_shared<SoundOutputModule>();
    return {std::make_unique<LazyPlayer>(module, false), std::make_unique<LazyPlayer>(module, true),
            std::make_unique<LazyAudio>(module)};
}
