/*
 * Keeps the sound state the whole run shares and sends its messages and questions through window
 * links that may be empty. CurrentSequence holds the entries in memory. m_standIns remembers
 * entries found unplayable, so soundPath sends them to the default sound even after the sequence
 * is reloaded from its file. canOpen, repairEntries and playToEnd all drive the sequence player
 * MP2 by setting a file name, opening and closing. message, confirm and setSoundButtonOn do
 * nothing, or answer No, when their link is empty.
 */
#include "soundcontext.h"

#include "apperror.h"
#include "soundfiles.h"

#include <QFileInfo>

// Titles and event names start from the built-in lists, so title() has text before any file is
// read.
SoundContext::SoundContext(ProgramState &state, SoundDevices devices)
    : state(state), SequenceTitles(SoundFiles::builtinTitles()), EventNames(SoundFiles::builtinEventNames()),
      m_devices(std::move(devices))
{
}

void SoundContext::takeCurrentSequenceFile(int n)
{
    // Other numbers, such as 0 for silence, keep the previous file.
    if (n >= 1 && n <= SoundFiles::kSequenceCount)
        m_currentFile = SoundFiles::currentSequenceFileName(n);
}

void SoundContext::loadCurrentSequence()
{
    // With no current file yet, CurrentSequence stays as it is.
    if (m_currentFile.isEmpty())
        return;
    CurrentSequence = SoundFiles::loadUserSequence(folders(), m_currentFile);
}

void SoundContext::saveCurrentSequence()
{
    if (!m_currentFile.isEmpty())
        SoundFiles::saveUserLines(folders(), m_currentFile, CurrentSequence);
}

std::optional<QString> SoundContext::entryPath(int event) const
{
    // A sequence file with fewer than eight lines gives a shorter list, so later events have no
    // entry.
    if (event < 0 || event >= CurrentSequence.size())
        return std::nullopt;
    return SoundFiles::ResolveSoundEntry(CurrentSequence.at(event), folders());
}

std::optional<QString> SoundContext::soundPath(int event) const
{
    if (event < 0 || event >= CurrentSequence.size())
        return std::nullopt;
    const QString &entry = CurrentSequence.at(event);
    // CurrentSequence may hold the original entry again after a reload, while m_standIns still
    // redirects it.
    if (m_standIns.contains(entry))
        return SoundFiles::defaultEntry(folders());
    return SoundFiles::ResolveSoundEntry(entry, folders());
}

void SoundContext::standInFor(const QString &entry)
{
    // The default entry is never recorded, because redirecting it to itself would change nothing.
    if (entry != SoundFiles::defaultEntry(folders()))
        m_standIns.insert(entry);
}

bool SoundContext::canOpen(const QString &path)
{
    MediaPlayer &player = MP2();
    player.setFileName(path);
    try {
        // Only an AppError counts as a failed open; any other exception reaches the caller.
        player.open();
    } catch (const AppError &) {
        return false;
    }
    player.close();
    return true;
}

int SoundContext::repairEntries(const std::function<void()> &progress)
{
    int repaired = 0;
    for (qsizetype k = 0; k < CurrentSequence.size(); ++k) {
        // This is a copy, because the slot may be overwritten below while the old entry is still
        // needed.
        const QString entry = CurrentSequence.at(k);
        if (canOpen(SoundFiles::ResolveSoundEntry(entry, folders()))) {
            m_standIns.remove(entry); // back again, e.g. its stick plugged in
        } else {
            standInFor(entry);
            CurrentSequence[k] = SoundFiles::defaultEntry(folders());
            ++repaired;
        }
        // The progress callback runs once per entry, repaired or not, so a full sequence gives
        // eight calls.
        if (progress)
            progress();
    }
    return repaired;
}

void SoundContext::playToEnd(const QString &path)
{
    MediaPlayer &player = MP2();
    player.setFileName(path);
    // The open is outside the try, so its AppError reaches the caller unchanged. Callers can then
    // tell a file that cannot be opened from an OutputFailure.
    player.open();
    player.setWait(true);
    try {
        player.play();
    } catch (const AppError &error) {
        player.close();
        throw OutputFailure(error.text());
    } catch (...) {
        player.close();
        throw;
    }
    player.close();
}

QString SoundContext::filesNotFound(int n) const
{
    return QStringLiteral("Problem: file(s) not found! Please edit sequence \"%1\" now.").arg(title(n));
}

bool SoundContext::tellRepairs(int n, const QString &problem)
{
    // A sequence number outside 1 to 5 also counts as no file.
    const bool fileThere = n >= 1 && n <= SoundFiles::kSequenceCount
                           && QFileInfo::exists(SoundFiles::userPath(folders(), SoundFiles::sequenceFileName(n)));
    // A file that is not there holds nothing to lose; one that is, is the user's to give up.
    if (!fileThere) {
        message(problem);
        // Without a file, only a valid sequence number may be written.
        return n >= 1 && n <= SoundFiles::kSequenceCount;
    }
    return confirm(problem + QStringLiteral("\r\nWrite the default sound into the sequence file too? "
                                            "No keeps the file as it is."));
}

void SoundContext::closePlayers()
{
    MP2().close();
    MP3().close();
}

QString SoundContext::title(int n) const
{
    return n >= 0 && n < SequenceTitles.size() ? SequenceTitles.at(n) : QString();
}

void SoundContext::TestAudio()
{
    if (audio().outputDeviceCount() > 0)
        return;
    if (links.disableSoundButton)
        links.disableSoundButton();
    message(QStringLiteral("No audio device on this system !"));
    // Bouton 0 selects silence.
    Bouton() = 0;
}

void SoundContext::message(const QString &text) const
{
    if (links.message)
        links.message(text);
}

bool SoundContext::confirm(const QString &question) const
{
    return links.confirm && links.confirm(question);
}

void SoundContext::setSoundButtonOn(bool on) const
{
    if (links.setSoundButtonOn)
        links.setSoundButtonOn(on);
}
