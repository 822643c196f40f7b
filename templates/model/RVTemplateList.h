#pragma once

#include <QList>

class RVTemplate;

/// Template pointers in order; the list does not own them.
class RVTemplateList : public QList<RVTemplate *>
{
public:
    RVTemplateList() = default;
    RVTemplateList(const QList<RVTemplate *> &theTemplates)
        : QList<RVTemplate *>(theTemplates)
    {
    }
    virtual ~RVTemplateList() = default;
};
