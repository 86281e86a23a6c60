#pragma once

#include "mediaplayer.h"
#include "programstate.h"

#include "apperror.h"

#include <QSet>
#include <QStringList>
#include <functional>
#include <optional>

// A sound whose file opened but could not be played: the audio output failed (no server, a sink
// that went away, a format the server refuses). The file itself is not at fault.
class OutputFailure : public AppError
{
public:
    using AppError::AppError;
};

// The "Testing..." window of the start-up file check.
class SoundTestView
{
public:
    virtual ~SoundTestView() = default;
    virtual void showTesting() = 0; // shown without blocking, progress 0
    virtual void setTestingProgress(int value) = 0;
    virtual void closeTesting() = 0;
    virtual bool testingShown() const = 0;
};

// What the sound steps do to the windows around them. Any link may be left empty.
struct SoundLinks
{
    std::function<void(const QString &text)> message; // a plain message box
    std::function<void(bool on)> setSoundButtonOn;     // the drill window's loudspeaker picture
    std::function<void()> disableSoundButton;          // the drill window's sound button
    std::function<void()> repaintStartWindow;
    std::function<void()> processEvents;               // lets waiting window events be handled
    SoundTestView *testWindow = nullptr;
    std::function<bool(const QString &question)> confirm; // Yes or No; without it the answer is No
};

// What every sound step shares for the whole run: the two players, the in-memory sequence, the
// titles and event names, and the links to the windows.
class SoundContext
{
public:
    SoundContext(ProgramState &state, SoundDevices devices);

    ProgramState &state;
    QStringList CurrentSequence;
    QStringList SequenceTitles;
    QStringList EventNames;
    QString browserFile; // the file selected in the editor's file browser
    SoundLinks links;

    MediaPlayer &MP2() { return *m_devices.MP2; }
    MediaPlayer &MP3() { return *m_devices.MP3; }
    AudioSystem &audio() { return *m_devices.audio; }
    const DataFolders &folders() const { return state.folders; }
    qint8 &Bouton() { return state.settings.Bouton; }

    // The current sequence file: taken from a sequence number 1 to 5; other numbers keep it.
    void takeCurrentSequenceFile(int n);
    QString currentSequenceFile() const { return m_currentFile; }
    // Loads CurrentSequence from the current sequence file, or writes it there.
    void loadCurrentSequence();
    void saveCurrentSequence();

    // The file of entry 'event' of CurrentSequence; none when the sequence is shorter.
    std::optional<QString> entryPath(int event) const;
    // The file that plays for entry 'event': the entry's own, or the default sound when a check
    // of this run found the entry's file unplayable. The sequence file keeps the entry, so a
    // repair the user did not save still holds after the sequence is loaded again.
    std::optional<QString> soundPath(int event) const;
    // From now on the entry plays the default sound, until a check finds its file playable.
    void standInFor(const QString &entry);
    // Sequence player: set the file name, open, close. False when the open fails.
    bool canOpen(const QString &path);
    // Replaces every entry whose file the sequence player cannot open by the default sound;
    // 'progress' runs after each entry. Returns how many were replaced.
    int repairEntries(const std::function<void()> &progress);
    // Sequence player: set the file name, open, wait mode, play, close. Throws AppError when the
    // file cannot be opened, OutputFailure when it opened but could not be played.
    void playToEnd(const QString &path);
    // The sequence player, then the preview player.
    void closePlayers();

    // The title of sequence n, empty when the titles do not reach it.
    QString title(int n) const;
    // The first line of every message about the files of sequence n.
    QString filesNotFound(int n) const;
    // Tells the user of a 'problem' that put the default sound into sequence n, and whether that
    // sequence may now be written to its file: yes when the file is not there (nothing to lose),
    // otherwise only when the user agrees to give up the file's own sounds.
    bool tellRepairs(int n, const QString &problem);

    // The audio device check: without an output, the sound button is disabled, the user is told
    // and sound goes off (Bouton 0).
    void TestAudio();

    void message(const QString &text) const;
    // A Yes/No question; false (keep things as they are) when nobody can answer.
    bool confirm(const QString &question) const;
    void setSoundButtonOn(bool on) const;

private:
    SoundDevices m_devices;
    QString m_currentFile;
    QSet<QString> m_standIns; // entries found unplayable in this run
};
