/*
 * Keeps one worksheet's slot texts and column lines inside its page layout. The layout is either
 * given at construction or built from the stored factory on first access. Writers look up an
 * element by name and kind and do nothing when none matches. Readers return an empty value for an
 * unknown name.
 */
#include "report.h"

LayoutElement *PageLayout::find(const QString &elementName)
{
    for (LayoutElement &element : elements) {
        if (element.name == elementName)
            return &element;
    }
    return nullptr;
}

const LayoutElement *PageLayout::find(const QString &elementName) const
{
    // Reuses the non-const lookup, which only reads, so the const_cast modifies nothing.
    return const_cast<PageLayout *>(this)->find(elementName);
}

const PageLayout &Report::layout() const
{
    return made();
}

PageLayout &Report::made() const
{
    // Built at most once; later calls reuse it. m_layout is mutable, so the const layout() can
    // trigger the build too.
    if (!m_layout)
        m_layout = m_makeLayout();
    return *m_layout;
}

LayoutElement *Report::element(const QString &name, ElementKind kind)
{
    LayoutElement *found = made().find(name);
    // Debug builds stop here; otherwise null is returned and the writers skip the change.
    Q_ASSERT_X(found && found->kind == kind, "Report", "no such element on this page");
    return found && found->kind == kind ? found : nullptr;
}

void Report::setText(const QString &name, const QString &text)
{
    if (LayoutElement *box = element(name, ElementKind::TextBox))
        box->text = text;
}

void Report::setTitle(const QString &title)
{
    made().title = title;
}

QString Report::text(const QString &name) const
{
    const LayoutElement *found = layout().find(name);
    return found ? found->text : QString();
}

void Report::appendLine(const QString &column, const QString &line)
{
    if (LayoutElement *box = element(column, ElementKind::Column))
        box->lines.append(line);
}

void Report::clearColumn(const QString &column)
{
    if (LayoutElement *box = element(column, ElementKind::Column))
        box->lines.clear();
}

QStringList Report::lines(const QString &column) const
{
    const LayoutElement *found = layout().find(column);
    return found ? found->lines : QStringList();
}
